// Pictures decoded ahead on a loader thread while the main thread makes the window and its GL
// context; the upload then takes the decoded pixels instead of decoding again.
#pragma once

#include <string>
#include <vector>

#include "engine/textures.h"

// Starts decoding the files, in order, on one loader thread (after any earlier list was
// dropped). Each is decoded as loadTextureFile would decode it without an alpha argument.
void decodeAhead(const std::vector<std::string>& fileNames);

// The pixels of a file decoded ahead with the same alpha choice, waiting for them while the
// loader is still at it; false when the file was not on the list, its decode was refused (the
// caller decodes and reports as usual), or the file or its alpha companion changed since.
// Each file is taken once.
bool takeDecodedAhead(const std::string& fileName, bool alpha, const std::string& alphaFileName, TTexture& out);

// Waits until the loader has gone through its list (for tests that change a file after it).
void waitDecodedAhead();

// Stops the loader after its current file and frees what was not taken.
void dropDecodedAhead();

// The files the engine loads at its first paint: the loading screen, the engine's own pictures
// from the folder as loadEngineTextures finds it, and the font pictures.
std::vector<std::string> engineStartPictures(const std::string& folder);
