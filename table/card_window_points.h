// Where a resting card of a seat lands in the window, worked out from its pose without drawing:
// the table camera, the table's tilt, the stack's pose, the card's anchor, turn and rise, the
// corner the mesh starts from and the bow of the sheet, then the scene's perspective and the
// current viewport (without a GL context the window layout's). The test report aims the pointer of window tests with it, and the pick
// tests read pixels by it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "table/camera.h"
#include "table/stacks.h"

namespace card_window {

struct TPoint {
  double x, y;  // window pixels, y from the top
};
using TQuad = std::array<TPoint, 4>;  // corners (u, v) = (0, 0), (1, 0), (1, 1), (0, 1); v = 1 is the top

// The window's size as the window points count it: the platform's client area, or without a
// GL context (the headless tests) the window layout's view.
void windowBox(int32_t& width, int32_t& height);

// The window point of (x, y, z) under the model-view matrix, through the scene's perspective
// and the current viewport.
TPoint windowPoint(const TMatrix16& modelView, double x, double y, double z);

// The same point through the scene's perspective alone, in normalised device coordinates: x
// from -1 at the window's left edge to 1 at its right, y from -1 at the bottom to 1 at the
// top. Needs no GL context, so the layout can ask where its places land.
TPoint ndcPoint(const TMatrix16& modelView, double x, double y, double z);

// A point of the table in table units (x to the right, y down, z toward the viewer) as the
// table camera sees it, in normalised device coordinates.
TPoint tableNdc(double x, double y, double z);

// The table x at height y and depth z that the camera sees at the normalised device x `ndcX`
// (the camera turns about the table's x axis only, so one x answers for the whole row).
double tableXAtNdc(double y, double z, double ndcX);

// The corners of card `index` of seat `stack` at rest, as cardQuad, in normalised device
// coordinates; no GL context needed.
TQuad cardNdcQuad(int32_t stack, int32_t index);

// The corners of a flat card (no bow) with pose `cardPose` in a stack resting at `stackPose`,
// in normalised device coordinates; `pile` places it as a pile's card.
TQuad ndcQuadAt(const TCardPose& stackPose, const TCardPose& cardPose, bool pile);

// The pose `p` of seat or pile `stack` moved by as little as brings its cards 1..n, as they lie
// in it (a pile's with the pile's lift), inside the window: along the table's x, and with
// `lower` also down (a hand held above the table). p itself while they lie inside, or while
// no table is on the screen.
TCardPose keptInWindow(TCardPose p, int32_t stack, int32_t n, bool pile, bool lower);

// The window point of (u, v) on the face of card `index` of seat `stack` at rest.
TPoint cardPoint(int32_t stack, int32_t index, double u, double v);

TQuad cardQuad(int32_t stack, int32_t index);

// The eye-space point of (u, v) on the face of a card of seat `stack` that would rest at `pose`
// in its stack (the sheet taken flat): where a card not dealt yet will lie.
std::array<double, 3> cardEyePoint(int32_t stack, const TCardPose& pose, double u, double v);

// How far p lies inside the quad (negative: outside), by its nearest edge line.
double depthInside(const TQuad& q, TPoint p);

// The window pixel lying deepest inside every quad of `in`, outside every quad of `out` and
// inside the window; its margin (the least of those distances) goes to `margin`.
TPoint deepestPoint(const std::vector<TQuad>& in, const std::vector<TQuad>& out, double& margin);

}  // namespace card_window
