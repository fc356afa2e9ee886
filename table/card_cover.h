// What lies over a resting card's index corner in the window: the cards drawn over it, the
// chip piles and markers standing on the table, the text plates and player panels the last
// scene drew, and the window's edge. Cards and chips are worked out from their poses, so the
// headless tests can ask too; the plates only exist where a scene was drawn. The window
// tests' report and the layout tests of the chip games read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table/card_window_points.h"

namespace card_cover {

using card_window::TPoint;

// A convex outline in window pixels (y from the top), corners in order.
using TOutline = std::vector<TPoint>;

// The convex hull of the points.
TOutline hull(std::vector<TPoint> points);
// The point lies inside the outline (on its edge counts).
bool inside(const TOutline& outline, TPoint p);
// The two outlines share a point (their boxes overlap and no edge of either parts them).
bool overlap(const TOutline& a, const TOutline& b);

// [SECTION] chips

// One resting pile of chips the main scene draws, or one marker piece (type 6).
struct TChipOutline {
  int32_t stack = 0, type = 0, pile = 0;
  int32_t markerKind = -1;  // 0 dealer, 1 big blind, 2 small blind for a marker; -1 a pile
  TOutline outline;
};
// Every drawn resting pile and marker: the bank, the pot, the bets, seat 1's money and the
// markers on every seat (the computer seats' money is a label, not chips).
std::vector<TChipOutline> chipOutlines();

// [SECTION] text plates

// A plate the last scene drew: a label ("label": card values, chip money, seat names) or a
// seat's panel ("panel": the speech bubble), where it was drawn after keepInWindow moved it.
struct TDrawnPlate {
  std::string kind;
  int32_t seat = 0;  // a panel's seat; 0 for a label
  std::string text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window pixels, y from the top
};
// The window box (pixels from the top-left corner: left, top, right, bottom) of the rectangle
// x0..x1, y0..y1 of the plane z = 0 under the current matrices; false when it does not project.
bool windowBoxOfRect(float x0, float y0, float x1, float y1, double box[4]);
// Called by the plate's drawing with the current matrices at the plate's rectangle (x0, y0) to
// (x1, y1) in its own plane; kept for the main scene and, apart, for a feedback pass (not the
// pick, not the mirror).
void noteDrawnPlate(std::string_view kind, int32_t seat, std::string_view text, float x0, float y0, float x1, float y1);
// A new scene starts drawing its plates; the one before keeps them until it is done.
void beginScenePlates();
void endScenePlates();
// The plates the scene being drawn has drawn so far (in a feedback pass, those it has sent).
const std::vector<TDrawnPlate>& scenePlatesSoFar();
// A feedback pass starts sending its plates.
void beginFeedbackPlates();
// The plates of the last whole scene.
const std::vector<TDrawnPlate>& drawnPlates();
// Forgets the plates (a test's table set up anew).
void clearDrawnPlates();

// [SECTION] index corners

// The window points a card's index corner is read at: the rank and suit in its top left
// corner and, turned, in its bottom right one.
std::vector<TPoint> indexCornerPoints(int32_t stack, int32_t index, bool bottomRight);
// The card's face is turned toward the viewer and drawn.
bool faceShows(int32_t stack, int32_t index);
// What covers the index corners of card `index` of `stack` at rest (at least one of its two
// corners must show whole): "" when one does; else the first thing over the better corner:
// "face down", "window", "card <stack> <slot>", "chips <stack>", "marker <stack>" or
// "plate <text>" (plates only when `withPlates`).
std::string indexCornerCover(int32_t stack, int32_t index, bool withPlates);

}  // namespace card_cover
