// Where the chips stand in the scene: the table top's frame, the stacks' bases mapped onto
// it, and the window point of a chip's place.
#pragma once

#include <cstdint>

#include "table/camera.h"
#include "table/chips.h"

// A point of the window (pixels from the top left).
struct TChipWindowPoint {
  int32_t x = 0, y = 0;
  bool valid = false;
};

// The chips' frame for a pass: the table top (x right, y away from the viewer, height up, in
// scene units); the reflection (pass 4) mirrors heights below the top.
TMatrix16 chipFrameMatrix(int32_t pass);
// The place on the table top (that frame's x and y, in table units; its height dropped) of an
// eye-space point; false for a degenerate frame.
bool tableTopPlace(const std::array<double, 3>& eye, double& x, double& y);
// The same with the height above the table top.
bool tableTopPoint(const std::array<double, 3>& eye, double& x, double& y, double& h);
// The spot of the table top hidden behind the point (x, y, h) of that frame, seen from the eye;
// false when the point does not stand below the eye.
bool tableSpotBehind(double x, double y, double h, double& bx, double& by);
// A chip's place in that frame: a stack's base (its layout's pose) moved onto the table top,
// plus the offsets within the stack, which keep their size. Seen from the side, Blackjack's
// bank stands further back.
TChipPose chipOnTable(int32_t stack, const TChipPose& base, const TChipPose& withinStack);
// The place of a chip in a slot of a stack's row, given its pose within its pile.
TChipPose chipSlotOnTable(int32_t stack, int type, int32_t slot, const TChipPose& pose);
// The model-view matrix of a chip at that place (turned by its three angles).
TMatrix16 chipPoseMatrix(const TChipPose& onTable, int32_t pass);
// The window point of a chip's place in a window of width x height under the scene's
// perspective; invalid behind the viewer.
TChipWindowPoint chipWindowPoint(const TChipPose& onTable, int32_t width, int32_t height);
