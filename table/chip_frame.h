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
// A chip's place in that frame: a stack's base (its layout's pose) moved onto the table top,
// plus the offsets within the stack, which keep their size.
TChipPose chipOnTable(const TChipPose& base, const TChipPose& withinStack);
// The place of a chip in a slot of a stack's row, given its pose within its pile.
TChipPose chipSlotOnTable(int32_t stack, int type, int32_t slot, const TChipPose& pose);
// The model-view matrix of a chip at that place (turned by its three angles).
TMatrix16 chipPoseMatrix(const TChipPose& onTable, int32_t pass);
// The window point of a chip's place in a window of width x height under the scene's
// perspective; invalid behind the viewer.
TChipWindowPoint chipWindowPoint(const TChipPose& onTable, int32_t width, int32_t height);
