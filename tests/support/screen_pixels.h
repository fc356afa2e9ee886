// What the screen shows of the current GL context's window, read from the X server: after a
// present, not the back buffer.
#pragma once

#include <vector>

// The window's lower left width x height pixels as RGB bytes, bottom row first (as glReadPixels
// gives them); zeros where the window cannot be read.
std::vector<unsigned char> screenPixels(int width, int height);
