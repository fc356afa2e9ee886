// Seat under the pointer: every seat has a centre on an 80 x 60 grid over the window.
#include "table/seat_cursor.h"

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/env_param.h"
#include "table/chips.h"
#include "engine/window_shape.h"
#include "engine/engine_form.h"
#include "engine/text_width.h"
#include "core/program_state.h"
#include "table/table_game_hooks.h"
#include "table/table_layout.h"

namespace {

struct TGridCell {
  int32_t gx, gy;
};

// Centres of seats 2..6 by the number of seats; seat 1 sits at (30, 32).
constexpr TGridCell seatCentres[7][5] = {
    {}, {},
    {{34, 5}},
    {{14, 8}, {53, 9}},
    {{11, 10}, {34, 5}, {56, 10}},
    {{9, 10}, {26, 5}, {42, 5}, {58, 11}},
    {{9, 10}, {21, 6}, {34, 4}, {46, 6}, {58, 11}},
};
constexpr TGridCell userSeatCentre{30, 32};
// Canasta seen from above: the seats around the meld table, by their layout slot 2..6.
constexpr TGridCell slotCentresFromAbove[7] = {{}, {}, {3, 15}, {12, 3}, {31, 3}, {51, 3}, {61, 15}};

int32_t cachedSeat = 0;

TGridCell seatCentre(int32_t seat, int32_t seats) {
  TGridCell c = seat == 1 ? userSeatCentre : seatCentres[seats][seat - 2];
  if (isChipGame()) return c;
  if (seat != 1 && tableFacts().seatsBySlotFromAbove && isViewFromAbove()) return slotCentresFromAbove[seatSlot(seat)];
  c.gy += tableFacts().meldTable != nullptr ? -1 : 3;
  if (tableFacts().sideSeatsFaceUser) {
    c.gy -= 2;
    if (seat == 3) c.gx -= 2;
    if (isViewFromAbove()) c.gx += seat == 2 ? -2 : 2;
  }
  return c;
}

// Squared grid distance up to which a seat counts as hit.
int32_t hitRadius2(int32_t seats) {
  if (isChipGame()) return 40;
  if (tableFacts().closeSeatsBeyondFour && seats > 4) return 45;
  return seats < 6 ? 75 : 60;
}

}  // namespace

int32_t seatAtGrid(int32_t gx, int32_t gy) {
  int32_t seats = playerCount;
  if (seats < 1) return 0;
  if (seats > 6) seats = 6;
  // The top right corner belongs to the window's buttons.
  if (!isChipGame() && gx >= 62 && gy <= 8) return 0;
  int32_t found = 0;
  for (int32_t seat = 1; seat <= seats; seat++) {
    TGridCell c = seatCentre(seat, seats);
    int32_t dx = gx - c.gx, dy = gy - c.gy;
    if (dx * dx + dy * dy <= hitRadius2(seats)) found = seat;  // the last match wins
  }
  return found;
}

namespace {

// The pointer's cell on the grid; false without a window.
bool pointerCell(int32_t& gx, int32_t& gy) {
  double w = aspectState.windowWidth, h = aspectState.windowHeight;
  if (w <= 0 || h <= 0) return false;
  double px = vtl.pointerX + aspectState.windowLeft;  // the pointer on the desktop
  double py = vtl.pointerY + aspectState.windowTop;
  gx = static_cast<int32_t>(
      std::nearbyint(((px - w / 2) * aspectFactor() + w / 2 - aspectState.windowLeft) / w / 1.25 * 80));
  gy = static_cast<int32_t>(std::nearbyint((py - aspectState.windowTop) / h / 1.33 * 60));
  return true;
}

// The chip games' plates: poker's seats 2..6 by the number of seats.
constexpr TGridCell pokerPlates[7][5] = {
    {}, {},
    {{34, 9}},
    {{16, 13}, {51, 14}},
    {{14, 14}, {34, 9}, {52, 15}},
    {{12, 15}, {26, 10}, {41, 10}, {54, 16}},
    {{12, 15}, {23, 10}, {34, 9}, {44, 11}, {54, 16}},
};

// Blackjack's plate of a seat by its place on the arc; false for a seat without one.
bool arcPlate(int32_t seat, int32_t seats, TGridCell& c) {
  if (seat == blackjackDealerSeat()) {
    c = {35, 8};
  } else {
    const int32_t offset = gameSeatOffset(seat);
    if (seats > 4) {
      static const TGridCell byOffset[5] = {{59, 17}, {54, 26}, {35, 30}, {15, 26}, {8, 17}};
      if (offset < -2 || offset > 2) return false;
      c = byOffset[offset + 2];
    } else if (offset == 1) {
      c = {9, 19};
    } else if (offset == -1) {
      c = {57, 17};
    } else {
      return false;
    }
  }
  c.gx = int32_t(std::lround(35 + (c.gx - 35) * (aspectFactor() * 0.5 + 0.5)));
  return true;
}

}  // namespace

int32_t chipSeatAtGrid(int32_t gx, int32_t gy) {
  const int32_t seats = std::min<int32_t>(playerCount, 6);
  int32_t found = 0;
  for (int32_t seat = 1; seat <= seats; seat++) {
    TGridCell c{};
    if (gameChipArcTable()) {
      if (!arcPlate(seat, seats, c)) continue;
      if (seat == 1 && seats <= 4) continue;
    } else {
      if (seat < 2) continue;
      c = pokerPlates[seats][seat - 2];
    }
    const int32_t dx = gx - c.gx, dy = gy - c.gy;
    if (dx * dx + dy * dy <= 60) found = seat;
  }
  return found;
}

int32_t chipSeatAtCursor() {
  int32_t gx = 0, gy = 0;
  return pointerCell(gx, gy) ? chipSeatAtGrid(gx, gy) : 0;
}

int32_t seatAtCursor(bool useCached) {
  if (useCached) return cachedSeat;
  int32_t gx = 0, gy = 0;
  if (!pointerCell(gx, gy)) return 0;
  int32_t seat = seatAtGrid(gx, gy);
  if (seat) cachedSeat = seat;
  return seat;
}
