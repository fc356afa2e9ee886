// A copy of the viewport's colour in a window-sized texture, drawn back one texel a pixel: the
// still background and the whole still frame are kept this way.
#pragma once

#include <cstdint>

struct TWindowCopy {
  uint32_t texture = 0;
  int32_t textureWidth = 0, textureHeight = 0;
  int32_t viewport[4]{};
  uint32_t context = 0;  // the GL context the texture belongs to
  // Where the GL has framebuffer objects, one that holds the texture: the copy then comes back
  // as a plain copy of its pixels (a blit) instead of a textured quad, which a software
  // renderer shades pixel by pixel.
  uint32_t framebuffer = 0;
};

// Copies the back buffer's viewport into the copy's texture (made or resized as needed); false
// when the GL refused the copy.
bool copyViewport(TWindowCopy& copy);
// Copies the window box (x, y, width, height; window pixels inside the copy's viewport) into
// the copy made by copyViewport, over what it held there.
bool copyViewportBox(TWindowCopy& copy, const int32_t* box);
// The copy over the viewport it was taken from; depth and stencil untouched.
void drawWindowCopy(const TWindowCopy& copy);

// Readies the renderer's code for a copy and its way back (the first of each costs a game's
// first frames some 20 ms on two cores): a corner of the back buffer is copied and put back
// as it was.
void warmWindowCopy();
