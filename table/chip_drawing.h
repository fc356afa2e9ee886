// The chips of the chip games on the card table: the stacks and flying chips in the table's
// passes, the money labels, the seats' plate and cursor markers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "table/chip_frame.h"

// Draws the chips for one pass: 0 the main scene, 2 the chip games' cards pass, 3 the shadow,
// 4 the reflection; 7 (the main window's overlay call) only the markers and the compaction.
// Nothing outside a chip game.
void drawChipStacks(int32_t pass);

// One chip of the standard set in each of the passes above, whatever the game: the menu's
// warm-up readies the renderer's code for a chip game's first frame with it.
void drawWarmUpChip();

// The fade of a seat's plate marker (2..6) and cursor marker (1..6); 1 outside those seats,
// and the plate's 1 for a seat the tutorial marks.
float seatMarkerOpacity(int32_t seat);
float seatHoverOpacity(int32_t seat);
// The standings dialog's fade while it shows, 0 without it.
float standingsFade();
// A poker card of the best hand of the seat under the pointer: the strength of its light.
float pokerCardHighlight(int32_t stack, int32_t index);

// The window points where chips stand, noted by the last main-scene drawing.
struct TChipWindowPoints {
  std::array<TChipWindowPoint, 16> stacks{};  // the top chip of stacks 1..16 (or the base)
  std::array<TChipWindowPoint, 64> flying{};
  int32_t flyingCount = 0;
  std::array<TChipWindowPoint, 3> markers{};  // the resting markers by kind (0 dealer, 1 and 2 blinds)
  std::array<int32_t, 3> markerStacks{};       // the stack each lies on, 0 for none
};
const TChipWindowPoints& chipWindowPoints();
// A chip's radius and thickness in scene units (its frame: face at height 1, radius 1).
void chipSize(const TChipRecord& c, float& radius, float& thickness);
