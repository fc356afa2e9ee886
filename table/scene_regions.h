// The finished table frame kept as a picture, and what the next frame must draw again.
//
// In a card game most frames change a small part of the table (a card flying or lifting) or
// nothing. A feedback pass (the GL's own window points, no pixels touched) gives every drawn
// primitive of the scene with a stamp over what it was drawn from; comparing two frames' lists
// gives the window box that changed. Anything the comparison cannot bound means a whole redraw.
//
// [SECTION] drawn primitives
// [SECTION] the redraw plan
// [SECTION] kept pictures
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A box in window pixels: GL's origin, x1 and y1 past the last pixel.
struct TSceneBox {
  int32_t x0, y0, x1, y1;
};

// [SECTION] drawn primitives

// One primitive as the feedback pass saw it: a stamp over its window points, depth, colours,
// texture coordinates, the layer and the picture bound, and the box its points span.
struct TScenePrimitive {
  uint64_t stamp;
  TSceneBox box;
};

// Reads a feedback buffer of GL_3D_COLOR_TEXTURE values (RGBA). A negative pass-through value
// names the layer that follows, a value of 0 or more the picture bound for what follows. False
// when it holds something whose pixels it cannot tell (a bitmap or a pixel rectangle).
bool readSceneFeedback(const float* values, size_t count, std::vector<TScenePrimitive>& out);

// [SECTION] the redraw plan

enum class TSceneRedraw { whole, none, box };
struct TScenePlan {
  TSceneRedraw redraw;
  TSceneBox box;  // with redraw == box
};
// The last frame's primitives against this frame's. None when both hold the same in the same
// order; else the box covering every primitive drawn in one frame and not in the other, grown
// by the margin and cut to the viewport. Whole when the unchanged ones were drawn in another
// order (their overlaps may differ anywhere) or the box covers more than half the viewport.
TScenePlan planSceneRedraw(const std::vector<TScenePrimitive>& before, const std::vector<TScenePrimitive>& now,
                           const TSceneBox& viewport, int32_t margin);

// [SECTION] kept pictures

// A window-sized colour picture of the back buffer; GL before 2.0 pads it to powers of two
// and the copy lies in its corner.
struct TKeptPicture {
  uint32_t texture = 0;
  int32_t textureWidth = 0, textureHeight = 0;
  uint32_t context = 0;  // the GL context the texture belongs to
};
// Copies the part of the viewport (x, y, width, height in window pixels; v the viewport) into
// the picture, made or resized first. False when the GL refused the copy.
bool keepPicturePart(TKeptPicture& picture, const int32_t* v, const TSceneBox& part);
// The kept colour, one texel a pixel, over the viewport; depth and stencil untouched.
void drawKeptPicture(const TKeptPicture& picture, const int32_t* v);
