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
#include "games/rummy/meld_take_back.h"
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
  // The cards go back at once: moving them one by one would leave stack 12's slots and the
  // melds out of step while they fly.
  bool leaving[slotCapacity + 1] = {};
  syncHandFromSlots(sp[seat]);
  THand restored = sp[seat].hand;
  for (int32_t i = can.hcount; i >= 1; i--) {
    const int32_t meld = can.history[i].t, pos = can.history[i].f;
    int32_t s = k12.inUse(meld) && pos >= 1 && pos <= handUsed(k12.melds[meld]) ? k12.melds[meld].k[pos].hi : 0;
    if (s >= 1 && s <= stackUsed(sp[meldStack]) && leaving[s]) s = equalCardLeft(meld, sp[meldStack].slots[s].card, leaving);
    if (s < 1 || s > stackUsed(sp[meldStack]) || leaving[s]) {
      trace("Canasta: Rücknahme ohne Karte bei " + num(meld) + "," + num(pos));
      continue;
    }
    leaving[s] = true;
    const TCard card = sp[meldStack].slots[s].card;
    canastaAIObserve(5, meldStack, s);
    handaddk(restored, card);
    can.turnPoints -= canastaCardPoints(card);
    logProtocol("movecard 12," + num(s) + " -> " + num(-seat));
  }
  meldTableRemoveSlots(leaving);
  sortHandByValue(restored, 1, 0, true);
  meldTableSetSeatHand(seat, restored);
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
