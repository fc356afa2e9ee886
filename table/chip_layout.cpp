// Where the chips stand: the stacks' bases, the rows' piles, a chip's place in its pile, and
// the rows filled, emptied and compacted.
#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/text_width.h"
#include "platform/random.h"
#include "table/chip_clearance.h"
#include "table/chip_jitter.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_layout.h"

// Computes where chips stand and keeps the rows of chip records in the shared chipStacks array. A
// place is built in layers: the seat's card pose gives an anchor, the anchor gives the stack's
// base (fixed for bank and pot), each row has offsets for its three piles, and a record's pose
// holds just the place within its pile. chipSlotOnTable adds these up for drawing. resetChipStack
// empties and lays out a stack, addChipsToStack then fills slots, and compactChipStack closes the
// gaps of departed chips, so slot numbers may change with each compaction.
uint8_t fewerChips = 0;
// Nonzero gives uniform chips: no jitter in the piles and one fixed brightness instead of a random
// one.
uint8_t plainChips = 0;
bool chipsDrawnByWindow = false;

namespace {

constexpr float degree = 3.14159265f / 180.0f;

int32_t seatsInUse() { return std::clamp(int(playerCount), 0, 6); }
float chipScale() { return envParam.chipScale > 0 ? envParam.chipScale : 1.0f; }

// Turns the x axis towards the y axis: (100, 0) by 90 degrees becomes (0, 100). Both results are
// computed before either argument is overwritten.
void rotate(float& x, float& y, float degrees) {
  const float c = std::cos(degrees * degree), s = std::sin(degrees * degree);
  const float nx = x * c - y * s, ny = x * s + y * c;
  x = nx;
  y = ny;
}

// The bank and the pot switch piles every 33 chips, other stacks every 66.
int32_t pileSize(int32_t stack) { return stack == chipBank || stack == chipPot ? 33 : 66; }

// Reads the stack's anchorPose except for bank and pot, so setStackAnchor must have run before.
void stackBase(int32_t stack, TChipPose& p) {
  const bool arc = gameChipArcTable();
  p = TChipPose{};
  if (stack == chipBank) {
    p.x = arc ? -210 : -570;
    p.y = arc ? 1250 : -50;
    return;
  }
  if (stack == chipPot) {
    p.x = 40;
    p.y = 520;
    return;
  }
  const TChipPose& a = chipStacks[stack].anchorPose;
  float x = a.x - 582, y = -a.h - 400;
  // Uses x before the next line scales it; swapping the two lines would shift the stacks.
  y = 0.55f * y + 0.16f * x - 200;
  x = 0.77f * x + 60;
  if (stack > 8) {
    float dx = -150, dy = 200;
    rotate(dx, dy, gameSeatAngle(stack - 8));
    x += dx;
    y += dy;
  } else if (stack == 1) {
    x += 520;
    y -= 55;
  } else {
    x = (isWideScreen() ? 1.7f : 1.5f) * x - 50;
    y = 1.95f * (y - 200);
  }
  p.x = x;
  p.y = y;
}

// Pile 0 of the row of ordinal o, and the further piles' offsets from it.
void pileBase(int32_t stack, int32_t o, int pile, TChipPose& p) {
  const bool arc = gameChipArcTable();
  p = TChipPose{};
  if (stack == chipBank) {
    if (o == 10) {
      p.x = 125;
      p.y = arc ? 210 : -190;
    } else if (arc) {
      // On the arc the types stand side by side and further piles come forward; on the other table
      // the types are lined up along y and further piles go to the left.
      p.x = 88.0f * o;
      p.y = -88.0f * pile;
    } else {
      p.x = 5.0f * o - 20 - 90.0f * pile;
      p.y = 90 * (3.5f - o) - (centMoneyMode() && o == 5 ? 15 : 0);
    }
    return;
  }
  if (stack > 8) {
    // Blackjack's bet stack: one pile a type, around the seat's angle.
    const float r = 100;
    switch (o) {
      case 5: p.x = 2 * r; break;
      case 4: p.x = 0.9f * r; break;
      case 3: p.x = -0.5f * r, p.y = 0.75f * r; break;
      case 2: p.x = 0.5f * r, p.y = 0.75f * r; break;
      default: break;
    }
    const int32_t seat = stack - 8;
    // Added before the rotation, so the shift follows the seat's own direction rather than the
    // table's.
    if (seat != blackjackDealerSeat()) p.y += seat == 1 ? 0.2f * r : seat == seatsInUse() ? 0.15f * r : -0.1f * r;
    rotate(p.x, p.y, gameSeatAngle(seat));
    return;
  }
  if (o == 10) {
    if (stack == 1)
      p.x = arc ? -300 : 160, p.y = arc ? 80 : 10;
    else
      p.x = arc ? 0 : -50, p.y = arc ? 0 : -160;
  } else if (o <= 2) {
    p.x = (o - 2) * 90.0f;
    p.y = 45;
  } else {
    p.x = (o - 4.5f) * 90.0f;
    p.y = -45;
  }
  if (pile > 0) {
    static const float further[6][2][2] = {
        {{0, 0}, {0, 0}},        // unused
        {{-95, -24}, {-58, 56}}, // type 0
        {{95, -24}, {58, 56}},   // type 1
        {{33, -74}, {33, -74}},  // type 2
        {{33, -74}, {0, 0}},     // type 3
        {{0, 0}, {0, 0}},        // type 4
    };
    // The table is indexed by ordinal, so markers (10) and ordinal 0 must stay out; their further
    // piles coincide with pile 0.
    if (o >= 1 && o <= 5) {
      p.x += further[o][pile - 1][0];
      p.y += further[o][pile - 1][1];
    }
  }
  // Turning comes last so that the further piles' offsets turn with the row. Stack 1 keeps the
  // table's axes.
  if (stack >= 2 && stack <= 6) rotate(p.x, p.y, chipStacks[stack].anchorPose.a2 + 180);
}

// Corrects a chip's height by type in cent mode; jitter is not touched. Slot 10 of type 3 at scale
// 1: 10 * 0.0123 * 502 = 61.7, times 1.082 is 66.8.
float centHeightFactor(int type) {
  static const float factors[4] = {0.759f, 0.877f, 0.973f, 1.082f};
  return centMoneyMode() && type >= 0 && type <= 3 ? factors[type] : 1.0f;
}

bool validRow(int32_t stack, int type) { return stack >= 1 && stack <= 16 && type >= 0 && type < chipTypeCount; }

}  // namespace

// Ordinals 1 to 5 stand for types 0 to 4 and 10 for the markers (type 6); anything else gives 0,
// which chipTypeFromOrdinal turns back into type 5.
int32_t chipOrdinal(int type) {
  if (type >= 0 && type <= 4) return type + 1;
  return type == 6 ? 10 : 0;
}

int chipTypeFromOrdinal(int32_t ordinal) {
  if (ordinal >= 1 && ordinal <= 5) return ordinal - 1;
  return ordinal == 10 ? 6 : 5;
}

// Grows the row on demand but leaves count alone. Growth can move the records, so a reference from
// an earlier call must not be kept across a call with a higher slot. A negative slot gives slot 0.
TChipRecord& TChipRow::at(int32_t slot) {
  if (slot < 0) slot = 0;
  if (size_t(slot) >= chips.size()) chips.resize(std::max<size_t>(size_t(slot) + 1, chipRowSlots));
  return chips[size_t(slot)];
}

// Unlike at, never grows the row: a slot beyond the storage gives null.
const TChipRecord* TChipRow::find(int32_t slot) const {
  return slot >= 0 && size_t(slot) < chips.size() ? &chips[size_t(slot)] : nullptr;
}

// Slot -1 means the row's last chip, and an empty row gives pile 0. Slot 70 is in pile 1 of a
// seat's stack (70 / 66); slot 100 of the bank would be pile 3 and stays in pile 2, which simply
// grows higher.
int32_t chipPileIndex(int32_t stack, int type, int32_t slot) {
  if (!validRow(stack, type)) return 0;
  if (slot == -1) slot = chipStacks[stack].rows[type].count - 1;
  if (slot < 0) return 0;
  return std::min(2, slot / pileSize(stack));
}

// Mode 0 gives the stack's base, computed anew for a first layout and otherwise the stored one;
// modes 1 and 3 give a pile's offset for the ordinal in index; other modes give a chip's pose
// within its pile for the slot in index. An invalid stack gives a zero pose.
void placeChips(int mode, int32_t index, int32_t stack, bool firstLayout, int pile, TChipPose& out) {
  if (stack < 1 || stack > 16) {
    out = TChipPose{};
    return;
  }
  if (mode == 0) {
    if (firstLayout)
      stackBase(stack, out);
    else
      out = chipStacks[stack].basePose;
    return;
  }
  if (mode == 1 || mode == 3) {
    pileBase(stack, index, std::clamp(pile, 0, 2), out);
    return;
  }
  // A chip in a pile: its height by the slot within the pile, a fixed small jitter.
  out = TChipPose{};
  // Slot 70 in pile 1 of a seat's stack is level 4, at height 4 * 0.015 * 502 = 30.1 with scale 1.
  // From pile 3 on, used for markers, index is the level itself.
  const int32_t i = pile >= 3 ? index : index - std::clamp(pile, 0, 2) * pileSize(stack);
  const float s = chipScale();
  const float thickness = pile == 3 ? 0.012f * 1.2f : centMoneyMode() ? 0.0123f : 0.015f;
  out.h = float(i) * s * thickness * 502;
  if (plainChips || i <= 0) return;
  // Level and stack are positive here, so the hash lies in [0, 1): x runs from -2.5 to below 2.5
  // and the turn from -14 to below 14 degrees. Levels 3, 4 and 5 share one shift, as i / 3 is
  // whole, but each has its own turn.
  const auto J = [stack](int32_t a) { return float(hashJitter(a, stack, 0)); };
  out.x = J(i / 3) * 5 - 2.5f;
  out.y = J(i / 3) * 3.5f - 1.5f;
  out.a3 = J(2 * i) * 28 - 14;
}

TChipPose chipSlotPose(int32_t stack, int type, int32_t slot, int32_t markerKind) {
  TChipPose p{};
  if (type == 6) {
    if (stack == chipBank)
      placeChips(2, slot, stack, false, 3, p);
    else
      placeChips(2, seatsInUse() == 2 && markerKind == 1 ? 1 : 0, stack, false, 4, p);
    return p;
  }
  placeChips(2, slot, stack, false, chipPileIndex(stack, type, slot), p);
  p.h *= centHeightFactor(type);
  return p;
}

// Stack 11 takes the pose of seat 3, the same as stack 3. On the arc the new h depends on the x
// already changed in the line before.
void setStackAnchor(int32_t stack) {
  if (stack < 1 || stack > 16) return;
  const int32_t seat = stack > 8 ? stack - 8 : stack;
  const TCardPose& c = sp[seat].restPose;
  TChipPose a{c.x, c.y, c.z, c.rotX, c.rotY, c.rotZ};
  if (gameChipArcTable()) {
    a.x = a.x * 1.6f - 315;
    a.h = a.h * 2.1f + 0.14f * a.x + 320;
  }
  chipStacks[stack].anchorPose = a;
}

namespace {

void layOutStack(int32_t stack) {
  TChipStack& st = chipStacks[stack];
  // Relies on pileLayout, so resetChipStack sets that before laying out.
  if (st.pileLayout == 1) setStackAnchor(stack);
  placeChips(0, 0, stack, true, 0, st.basePose);
  for (int t = 0; t < chipTypeCount; t++)
    for (int k = 0; k < 3; k++) placeChips(stack == chipBank ? 3 : 1, chipOrdinal(t), stack, true, k, st.rows[t].pilePose[k]);
  keepChipsOffCards(stack);
}

int32_t lastLaidOutStack() { return std::min(16, seatsInUse() + 8); }

}  // namespace

void initChipStackPositions() {
  for (int32_t s = 1; s <= lastLaidOutStack(); s++) {
    setStackAnchor(s);
    layOutStack(s);
  }
}

// Poses depend on seat count, scale, cent mode and plainChips; call this after one of them
// changes, or the records keep their old places.
void relayoutChipStacks() {
  initChipStackPositions();
  for (int32_t s = 1; s <= lastLaidOutStack(); s++)
    for (int t = 0; t < chipTypeCount; t++) {
      TChipRow& row = chipStacks[s].rows[t];
      for (int32_t k = 0; k < row.count; k++) {
        TChipRecord& c = row.at(k);
        c.pose = chipSlotPose(s, t, k, c.value);
      }
    }
}

void writeChips(int32_t stack, int type, int32_t n, int32_t endSlot, int32_t tag) {
  if (!validRow(stack, type) || n <= 0) return;
  TChipRow& row = chipStacks[stack].rows[type];
  // A negative endSlot appends: 3 chips on a row of 5 fill slots 5 to 7. With endSlot 9 they fill
  // 7 to 9 and slots 5 and 6 become placeholders. The lower bound n - 1 keeps the first slot from
  // going negative; occupied slots are overwritten.
  const int32_t end = endSlot < 0 ? row.count + n - 1 : std::max(endSlot, n - 1);
  const int32_t first = end - n + 1;
  for (int32_t k = row.count; k < first; k++) {
    TChipRecord& gap = row.at(k);
    gap = TChipRecord{};
    gap.chipType = gap.homeType = uint8_t(type);
    gap.slot = k;
    gap.stack = stack;
    gap.state = chipPlaceholder;
    gap.moveIndex = -1;
    gap.tag = -1;
  }
  row.count = std::max(row.count, end + 1);
  for (int32_t k = first; k <= end; k++) {
    TChipRecord& c = row.at(k);
    // Read before the record is cleared, so that a marker written over a marker or its placeholder
    // keeps its kind.
    const int16_t keptValue = c.value;
    const bool marker = type == 6;
    const bool wasMarker = marker && (c.state == chipResting || c.state == chipPlaceholder) && c.homeType == 6;
    c = TChipRecord{};
    c.brightness = marker ? 1.0f : plainChips ? 0.95f : 0.8f + 0.2f * float(tableRandomReal());
    c.slot = k;
    c.chipType = c.homeType = uint8_t(type);
    c.value = marker ? (wasMarker ? keptValue : 0) : int16_t(chipValue(type));
    c.stack = stack;
    c.state = chipResting;
    c.moveIndex = -1;
    c.tag = tag;
    c.pose = chipSlotPose(stack, type, k, c.value);
  }
}

bool addChipsToStack(int32_t stack, int type, int32_t n, int32_t endSlot, int32_t tag) {
  if (!validRow(stack, type) || n < 0) return false;
  TChipRow& row = chipStacks[stack].rows[type];
  // The row must stay below chipCreateLimit after the addition; a refused call changes nothing.
  if (row.count >= chipCreateLimit - n) {
    trace("chips: row full, " + std::to_string(n) + " chips refused on stack " + std::to_string(stack));
    return false;
  }
  if (endSlot > chipCreateLimit) endSlot = -1;
  writeChips(stack, type, n, endSlot, tag);
  return true;
}

namespace {

// The bank's supply at a new match, by the game's own numbers.
void fillBank(int32_t pc) {
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  if (!t || !t->bankSupply) return;
  int32_t n[5] = {}, markers = 0;
  t->bankSupply(pc, n, markers);
  if (markers > 0 && addChipsToStack(chipBank, 6, markers)) {
    static const int16_t kinds[3] = {0, 2, 1};
    // Written after the markers are placed, which is harmless: a bank marker's pose depends on its
    // slot, not its kind.
    for (int32_t k = 0; k < std::min(markers, 3); k++) chipStacks[chipBank].rows[6].at(k).value = kinds[k];
  }
  for (int k = 0; k <= 4; k++) addChipsToStack(chipBank, k, n[k]);
  randomizeChipTags(false);
}

}  // namespace

void resetChipStack(int32_t stack, bool keepEmpty) {
  if (stack < 1 || stack > 16) return;
  TChipStack& st = chipStacks[stack];
  for (TChipRow& row : st.rows) {
    row.chips.assign(chipRowSlots, TChipRecord{});
    row.count = 0;
    row.incomingCount = 0;
  }
  st.pileLayout = stack == chipBank ? 0 : stack == chipPot ? 2 : 1;
  st.departedCount = 0;
  layOutStack(stack);
  if (stack == chipBank && !keepEmpty) fillBank(std::max(1, seatsInUse()));
}

void randomizeChipTags(bool allSeats) {
  auto tagStack = [](int32_t s) {
    for (TChipRow& row : chipStacks[s].rows)
      for (int32_t k = 0; k < row.count; k++) row.at(k).tag = tableRandomBelow(2);
  };
  tagStack(chipBank);
  if (!allSeats) return;
  for (int32_t s = 1; s <= seatsInUse(); s++) tagStack(s);
  tagStack(chipPot);
}

// Counts by state, since row.count also includes placeholders and departed chips.
int32_t restingChips(int32_t stack, int type) {
  if (!validRow(stack, type)) return 0;
  const TChipRow& row = chipStacks[stack].rows[type];
  int32_t n = 0;
  for (int32_t k = 0; k < row.count; k++)
    if (const TChipRecord* c = row.find(k); c && c->state == chipResting) n++;
  return n;
}

void compactChipStack(int32_t stack) {
  if (stack < 1 || stack > 16) return;
  TChipStack& st = chipStacks[stack];
  if (st.departedCount <= 0) return;
  for (int t = chipTypeCount - 1; t >= 0; t--) {
    TChipRow& row = st.rows[t];
    for (int32_t k = 0; k < row.count && st.departedCount > 0;) {
      if (row.at(k).state != chipDeparted) {
        k++;
        continue;
      }
      st.departedCount--;
      // A marker's slot outside the bank is kept as a placeholder, so the slots after it do not
      // shift.
      if (t == 6 && stack != chipBank) {
        row.at(k).state = chipPlaceholder;
        k++;
        continue;
      }
      // k stays put because the next chip slides into this slot: with slot 1 of 4 removed, slots 2
      // and 3 become 1 and 2.
      row.chips.erase(row.chips.begin() + k);
      row.count--;
      if (row.chips.size() < size_t(chipRowSlots)) row.chips.resize(chipRowSlots);
      for (int32_t j = k; j < row.count; j++) {
        TChipRecord& c = row.at(j);
        c.slot = j;
        // A chip going from slot 66 to 65 in a seat's stack changes from the bottom of pile 1 to
        // the top of pile 0, so its pose must be computed anew.
        if (c.state != chipPlaceholder) c.pose = chipSlotPose(stack, t, j, c.value);
      }
      // Called after the renumbering, with the slot's old number, once for each removed slot.
      chipAnimation.rowSlotRemoved(stack, t, k);
    }
  }
  st.departedCount = std::max(0, st.departedCount);
}

void compactChipStacks() {
  // Stacks without departed chips return at once, so the pass is cheap when nothing has left.
  for (int32_t s = 1; s <= 16; s++) compactChipStack(s);
}
