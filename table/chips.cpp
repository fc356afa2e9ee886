// The chip stacks as counts, the snapshot and the money text; the chip game's own data comes
// through its table of calls.
#include "table/chips.h"

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "engine/engine_switches.h"
#include "engine/engine_services.h"
#include "core/game_callbacks.h"
#include "engine/env_param.h"
#include "core/program_state.h"
#include "table/table_layout.h"

TChipSnapshot chipSnapshot{};

bool isChipGame() { return gameIsChipGame(); }

// Seats outside 1..6, games without a table of calls and tables without a chipSeat entry all share
// one spare record. It is blanked on each such lookup, so a value written to it is gone by the
// next one.
TChipSeat& chipSeat(int32_t seat) {
  static TChipSeat none{};
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  TChipSeat* s = t && t->chipSeat && seat >= 1 && seat <= 6 ? t->chipSeat(seat) : nullptr;
  if (s) return *s;
  none = TChipSeat{};
  return none;
}

void countChipStacks(TChipSnapshot& snapshot) {
  // Queued money is not yet in any chip: planned first, it counts where it is going.
  chipAnimation.planEverything();
  int32_t counts[17][chipTypeCount] = {};
  std::vector<int16_t> markers[17];
  for (int s = 1; s <= 16; s++)
    for (int t = 0; t <= 6; t++) {
      // Rows are walked by the stack a chip's record sits in, and a flying chip still sits in its
      // source row. Placeholders and departed chips are skipped, as the latter already count where
      // they landed.
      const TChipRow& row = chipStacks[s].rows[t];
      for (int32_t k = 0; k < row.count; k++) {
        const TChipRecord* c = row.find(k);
        if (!c || (c->state != chipResting && c->state != chipMoving)) continue;
        // A flying chip is kept where it lands.
        int32_t owner = s;
        // A chip flying from seat 2 to the pot is counted in entry 8, not 2. With a moveIndex
        // outside the current moves it stays with the stack that holds it.
        if (c->state == chipMoving && c->moveIndex >= 0 && c->moveIndex < chipAnimation.moveCount())
          owner = chipAnimation.move(c->moveIndex).toStack;
        counts[owner][t]++;
        if (t == 6) markers[owner].push_back(c->value);
      }
    }
  snapshot = TChipSnapshot{};
  for (int s = 1; s <= 16; s++) {
    TChipSnapshotEntry& e = snapshot.stacks[s];
    for (int t = 0; t <= 6; t++) e.chips[t] = int16_t(std::clamp(counts[s][t], 0, 32767));
    // Only the first two marker kinds are kept, though chips[6] counts every marker.
    e.marker0 = markers[s].size() > 0 ? int8_t(markers[s][0]) : 0;
    e.marker1 = markers[s].size() > 1 ? int8_t(markers[s][1]) : 0;
  }
}

void rebuildChipStacks() {
  // Moves name slots in the rows about to be rewritten, so they are dropped first.
  chipAnimation.reset();
  for (int s = 1; s <= 16; s++) {
    // Left empty even for the bank, whose chips come from its own snapshot entry; a fresh supply
    // would be added on top of them.
    resetChipStack(s, true);
    const TChipSnapshotEntry& e = chipSnapshot.stacks[s];
    // Whole, past the limit of created chips: the snapshot was checked when it was loaded.
    for (int t = 0; t <= 6; t++) writeChips(s, t, std::clamp<int32_t>(e.chips[t], 0, chipSnapshotMaxCount), -1, -1);
    TChipRow& markers = chipStacks[s].rows[6];
    const int8_t kinds[2] = {e.marker0, e.marker1};
    for (int32_t k = 0; k < std::min(markers.count, 2); k++) {
      TChipRecord& c = markers.at(k);
      c.value = std::clamp<int16_t>(kinds[k], 0, 2);
      // The pose depends on the marker kind, so it is worked out again once the value is set.
      c.pose = chipSlotPose(s, 6, k, c.value);
    }
  }
}

std::string checkChipSnapshot(const TChipSnapshot& snapshot) {
  for (int s = 1; s <= 16; s++) {
    const TChipSnapshotEntry& e = snapshot.stacks[s];
    for (int t = 0; t <= 6; t++)
      if (e.chips[t] < 0 || e.chips[t] > chipSnapshotMaxCount) return "Chips in Stapel " + std::to_string(s);
    if (e.marker0 < 0 || e.marker0 > 2 || e.marker1 < 0 || e.marker1 > 2) return "Marke in Stapel " + std::to_string(s);
  }
  return {};
}

// chipSnapshot must be filled beforehand: all sixteen stacks are replaced by what it holds.
void pokerAfterLoad() {
  playerCount = cg.seatCount;
  buildTableLayout(false);
  rebuildChipStacks();
}

LArray<TChipStack, 1, 16> chipStacks{};

int32_t chipValue(int type) {
  static const int32_t values[chipTypeCount] = {1, 4, 20, 40, 200, 0, 0};
  return type >= 0 && type < chipTypeCount ? values[type] : 0;
}

int chipTypeOfValue(int32_t value) {
  switch (value) {
    case 1: return 0;
    case 4: return 1;
    case 20: return 2;
    case 40: return 3;
    case 200: return 4;
    case -111: return 6;
    default: return 5;
  }
}

// Chips in flight count for the stack they left until they land, unlike in stackTypeValue, which
// counts resting chips only.
int32_t chipStackValue(int32_t stack) {
  if (stack < 1 || stack > 16) return 0;
  int32_t sum = 0;
  for (int t = 0; t <= 4; t++) {
    const TChipRow& row = chipStacks[stack].rows[t];
    for (int32_t k = 0; k < row.count; k++)
      if (const TChipRecord* c = row.find(k); c && (c->state == chipResting || c->state == chipMoving))
        sum += chipValue(t);
  }
  return sum;
}

namespace {
// An amount appended as chips, largest first.
void addAmountAsChips(int32_t stack, int32_t amount) {
  // 267 becomes one chip each of 200, 40, 20 and 4 and three of 1. Type 0 is worth 1, so nothing
  // is left over.
  for (int t = 4; t >= 0; t--) {
    writeChips(stack, t, amount / chipValue(t), -1, -1);
    amount %= chipValue(t);
  }
}
}  // namespace

int32_t chipTransferNow(int32_t from, int32_t to, int32_t amount) {
  if (from < 1 || from > 16 || to < 1 || to > 16 || amount <= 0) return 0;
  const bool bank = from == chipBank;
  const int32_t held = chipStackValue(from);
  if (!bank && amount > held) {
    trace("chips: " + std::to_string(amount) + " asked of stack " + std::to_string(from) + " holding " +
          std::to_string(held) + "; moving what it holds");
    amount = held;
  }
  // The source is emptied and rewritten with its remainder, so its old mix of chips is lost: 240
  // giving 50 ends as 190, in four 40s, one 20, two 4s and two 1s. The marker row is set aside
  // because the reset would clear it. The bank's own row is not reduced.
  if (!bank) {
    TChipRow markers = chipStacks[from].rows[6];
    resetChipStack(from, true);
    chipStacks[from].rows[6] = markers;
    addAmountAsChips(from, held - amount);
  }
  addAmountAsChips(to, amount);
  return amount;
}

// Types 0..4 answer a number of chips, type 5 an amount in chip units.
int32_t stackTypeValue(int32_t stack, int type) {
  if (stack < 1 || stack > 16) return 0;
  if (type == 5) {
    int32_t sum = 0;
    for (int t = 0; t <= 4; t++) sum += stackTypeValue(stack, t) * chipValue(t);
    return sum;
  }
  if (type < 0 || type > 4) return 0;
  return restingChips(stack, type) - chipAnimation.queuedSingles(stack, chipValue(type));
}

// A type outside 0..4 excludes nothing, so all five are checked.
bool otherChipTypesPresent(int32_t stack, int type) {
  for (int t = 0; t <= 4; t++)
    if (t != type && stackTypeValue(stack, t) > 0) return true;
  return false;
}

bool centMoneyMode() { return gameChipSet() == 1; }

void setSeatSpeech(int32_t seat, const std::string& text) {
  if (seat < 1 || seat > 6) return;
  TChipSeat& s = chipSeat(seat);
  s.speech = text.substr(0, 150);
  s.speechTimer = 0;
}

std::string formatMoney(int32_t amount) { return formatMoneyIn(amount, gameChipSet()); }

std::string formatMoneyIn(int32_t amount, int32_t chipSet) {
  const bool negative = amount < 0;
  // Widened before negating, since the lowest int32_t has no positive counterpart.
  const int64_t m = negative ? -int64_t(amount) : amount;
  std::string text;
  if (chipSet == 3) {
    text = "$" + std::string(1, char(26)) + std::to_string(m * 25);
  } else if (chipSet == 1) {
    // A chip unit is 2 cents here: 3 gives "6 ct", 52 gives "1,04 €", with the cents padded to two
    // digits.
    const int64_t c = 2 * m, e = c / 100, r = c % 100;
    if (e == 0)
      text = std::to_string(r);
    else
      text = std::to_string(e) + "," + (r < 10 ? "0" : "") + std::to_string(r);
    text += e > 0 ? " €" : " ct";
  } else {
    // A unit is 25 euros here, so -2 reads "- 50 €".
    text = std::to_string(m * 25) + " €";
  }
  return negative ? "- " + text : text;
}
