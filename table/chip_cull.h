// Chips left out of a frame drawn in part: while the scissor box limits a pass, a chip whose
// window box lies wholly outside it sends no vertex. Its pixels would all fall outside the box,
// so the picture is the same; the software renderer is spared its vertices (a full bank is
// some four hundred chips).
#pragma once

#include <cstdint>

// The scissor box of the pass about to draw the chips, with room for the rasteriser's rounding;
// off without the scissor test (a frame drawn whole), for an empty box (the renderer's
// warm-up), outside the normal render mode (the feedback wants every chip) and while
// chipCulling is.
struct TChipCull {
  bool on = false;
  double box[4]{};  // x0, y0, x1, y1
};
TChipCull chipCullOfPass();

// True when the chip the model-view frame holds (its face at z = 1, its rim reaching down to
// zLow, x and y within -1..1) lies wholly outside the cull's box.
bool chipOutside(const TChipCull& cull, double zLow);

// Set (the default) the chips are culled; off, every chip is drawn (the tests compare).
extern bool chipCulling;
// Chips left out since the start.
extern uint32_t culledChips;
