// A dialog kept as a picture. A big dialog full of frames and texts costs the software renderer
// most of a frame, though most frames it looks the same. A dialog that asks for it is drawn
// once over black and once over white, which gives every pixel's colour and how much of the
// ground shows through; while its stamp (what the compositor planned to draw) stays the same it
// is drawn as one quad from that picture. A stamp of 0 means something in it moves: it is drawn
// live every frame.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/element_looks.h"

// Lets dialog d be kept as a picture, or stops it (its picture is dropped).
void keepDialogAsPicture(int32_t d, bool keep);
bool dialogKeptAsPicture(int32_t d);
// Off: every dialog is drawn live (tests compare the two ways).
extern bool dialogPictures;

// The stamp of one element's look plan, added to `stamp`; false when the plan changes with
// time alone (pulsing or turning steps), so no picture may hold it.
bool addLookPlanStamp(const TLookPlan& plan, int32_t font, uint64_t& stamp);
// Adds raw bytes to a stamp.
void addStamp(uint64_t& stamp, const void* bytes, size_t size);

// Draws dialog d, whose live drawing (set-up and elements) `draw` does, from its picture when
// the picture's stamp is `stamp`. When the same stamp was seen the frame before, the picture is
// made first. Otherwise, and for a stamp of 0, `draw` draws it live. Returns true when the
// picture was drawn.
bool drawDialogThroughPicture(int32_t d, uint64_t stamp, const std::function<void()>& draw);
// Whether the last frame drew dialog d from its picture.
bool dialogDrawnFromPicture(int32_t d);
// Drops every picture and every request (the textures go with the context).
void resetDialogPictures();
