// Canasta's turn history, so a turn's lay-downs can be taken back into the hand, and the
// step's short trace of automatic moves.
#include "games/rummy/canasta_history.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/card_names.h"
#include "core/card_order.h"
#include "core/cg.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "games/rummy/canasta_ai.h"
#include "games/rummy/canasta_rules.h"
#include "games/rummy/meld_table.h"
#include "table/move_queue.h"
#include "table/stack_ops.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_layout.h"

namespace {

constexpr int32_t meldStack = 12;

std::array<std::string, 6> traceLines;

std::string num(int32_t v) { return std::to_string(v); }

void protocolMelds() {
  logProtocol("s1count=" + num(k12.ownMeldCount));
  logProtocol("sothercount=" + num(k12.otherMeldCount));
  for (int32_t n = 1; n <= 60; n++) {
    if (!k12.inUse(n)) continue;
    for (int32_t p = 1; p <= handUsed(k12.melds[n]); p++) {
      const int32_t s = k12.melds[n].k[p].hi;
      const TCard c = s >= 1 && s <= slotCapacity ? sp[meldStack].slots[s].card : noCard();
      logProtocol("hi[" + num(n) + "][" + num(p) + "]=" + num(s) + "," + cardShortCode(c));
    }
  }
}

// Two equal wild cards laid off on one meld may trade places; either one is the card that
// goes back, so another slot of the meld with an equal card that stays serves.
int32_t equalCardLeft(int32_t meld, const TCard& card, const bool* leaving) {
  for (int32_t p = 1; p <= handUsed(k12.melds[meld]); p++) {
    const int32_t s = k12.melds[meld].k[p].hi;
    if (s >= 1 && s <= stackUsed(sp[meldStack]) && !leaving[s] && cardsEqual(sp[meldStack].slots[s].card, card)) return s;
  }
  return 0;
}

// The hand takes the order of `restored` at once, each of its cards gliding from where it lay
// to its new place, and the places of the cards coming back stay empty (no card is drawn
// there twice) until each card flies in from its meld-table slot. A hi word below 1000 is the
// hand slot a card comes from, 1000 + i the history entry whose slot slotOfEntry[i] holds it.
// The step waits for the last card from the meld table; its landing leaves the slot empty,
// and the slots close up with the melds once all have landed (TCG::cardDone).
void flyBackIntoHand(int32_t seat, const THand& restored, const std::vector<int32_t>& slotOfEntry) {
  TSpieler& hand = sp[seat];
  TSpieler& lay = spLayout[seat];
  const int32_t n = std::min<int32_t>(handUsed(restored), slotCapacity);
  std::vector<TPlacementBlock> was(size_t(stackUsed(hand)) + 1);
  for (int32_t k = 1; k <= stackUsed(hand); k++) was[size_t(k)] = placementOf(hand.slots[k]);
  lay.stackNo = seat;
  lay.count = n;
  placeSeat(lay, false, float(n));
  for (int32_t p = 1; p <= n; p++) {
    TCard c = restored.k[p];
    const int32_t from = c.hi;
    c.hi = 0;
    lay.slots[p].card = c;
    hand.slots[p].card = from < 1000 ? c : noCard();
    if (from < 1000 && from < int32_t(was.size())) setPlacement(hand.slots[p], was[size_t(from)]);
  }
  hand.count = n;
  syncHandFromSlots(hand);
  int32_t last = 0;
  for (int32_t p = 1; p <= n; p++) {
    const int32_t from = restored.k[p].hi;
    if (from < 1000) {
      movecard(seat, p, -seat, p, 0, 2, moveRelayout, 0.0f, 0, 0.0f);
      continue;
    }
    const size_t entry = size_t(from - 1000);
    const int32_t s = entry < slotOfEntry.size() ? slotOfEntry[entry] : 0;
    logProtocol("movecard 12," + num(s) + " -> " + num(-seat) + "," + num(p));
    if (s >= 1 && movecard(meldStack, s, -seat, p, 1, 2, moveDeal, 0.0f, 0, 0.0f)) {
      sp[meldStack].slots[s].moveMark = 4;  // its landing empties the slot
      last = s;
    }
  }
  if (last != 0) noteCoreMove(meldStack, last);
}

}  // namespace

void canastaAddHistory(int32_t meld, int32_t position) {
  TCanastaArea& can = canastaArea();
  if (can.hcount >= 166 || meld < 1 || meld > 60 || position < 1 || position > 127) return;
  can.history[++can.hcount] = TCard{static_cast<int8_t>(meld), static_cast<int8_t>(position), 0};
}

void canastaShiftHistory(int32_t meld, int32_t fromEntry) {
  TCanastaArea& can = canastaArea();
  for (int32_t i = 1; i <= std::min(fromEntry, can.hcount); i++)
    if (can.history[i].t == meld && can.history[i].f > 0 && can.history[i].f < 127) can.history[i].f++;
}

void caresethistory() {
  TCanastaArea& can = canastaArea();
  const int32_t seat = cg.gs.akspieler;
  logProtocol("caresethistory------------------------------");
  logProtocol("hcount=" + num(can.hcount));
  for (int32_t i = 1; i <= can.hcount; i++)
    logProtocol("cg.gs.can.history[" + num(i) + "] = " + num(can.history[i].t) + "," + num(can.history[i].f));
  protocolMelds();
  for (int32_t n = 1; n <= 20 + k12.otherMeldCount && n <= 60; n++) k12.canastaClosed[n] = 0;
  if (seat < 1 || seat > 6) return;
  bool leaving[slotCapacity + 1] = {};
  std::vector<int32_t> slotOfEntry(size_t(std::max(can.hcount, 0)) + 1, 0);
  syncHandFromSlots(sp[seat]);
  THand restored = sp[seat].hand;
  for (int32_t i = 1; i <= handUsed(restored); i++) restored.k[i].hi = static_cast<int16_t>(i);
  for (int32_t i = can.hcount; i >= 1; i--) {
    const int32_t meld = can.history[i].t, pos = can.history[i].f;
    int32_t s = k12.inUse(meld) && pos >= 1 && pos <= handUsed(k12.melds[meld]) ? k12.melds[meld].k[pos].hi : 0;
    if (s >= 1 && s <= stackUsed(sp[meldStack]) && leaving[s]) s = equalCardLeft(meld, sp[meldStack].slots[s].card, leaving);
    if (s < 1 || s > stackUsed(sp[meldStack]) || leaving[s]) {
      trace("Canasta: Rücknahme ohne Karte bei " + num(meld) + "," + num(pos));
      continue;
    }
    leaving[s] = true;
    slotOfEntry[size_t(i)] = s;
    TCard card = sp[meldStack].slots[s].card;
    canastaAIObserve(5, meldStack, s);
    can.turnPoints -= canastaCardPoints(card);
    card.hi = static_cast<int16_t>(1000 + i);
    handaddk(restored, card);
  }
  sortHandByValue(restored, 1, 0, true);
  flyBackIntoHand(seat, restored, slotOfEntry);
  can.hcount = 0;
  can.kartenzwang = can.kartenzwangSaved;
}

void canastaLogStep(const std::string& msg) {
  std::string line = "sp" + num(cg.gs.akspieler) + "_" + msg + "_";
  const THand& sel = canastaArea().selhand;
  const int32_t style = std::clamp(envParam.cardStyle, 1, 3);
  for (int32_t i = 1; i <= handUsed(sel); i++) {
    const TCard c = sel.k[i];
    line += "(" + suitNameTable[style][std::clamp<int32_t>(c.f, 0, 30)] + " " +
            rankNameTable[style][std::clamp<int32_t>(c.t, 0, 20)] + " )";
  }
  for (size_t i = traceLines.size() - 1; i >= 2; i--) traceLines[i] = traceLines[i - 1];
  traceLines[1] = line;
  trace(line);
}

const std::string& canastaTraceLine(int32_t n) {
  return traceLines[static_cast<size_t>(std::clamp(n, 1, 5))];
}

void canastaClearTrace() {
  for (std::string& l : traceLines) l.clear();
}
