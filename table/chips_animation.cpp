// The chip handler as numbers: transfers queued by the games, planned into single chips,
// flown and landed. Where a chip stands and how it looks is the drawing's business.
#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "engine/engine_switches.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/error_log.h"
#include "engine/message_box.h"
#include "table/chips.h"
#include "core/game_callbacks.h"
#include "platform/tick.h"
#include "sound/sound_events.h"
#include "core/program_state.h"
#include "table/table_game_hooks.h"

TChipAnimationHandler chipAnimation;

namespace {

constexpr int32_t bank = 7;
constexpr int32_t pot = 8;
constexpr int32_t markerAmount = -111;
constexpr float pi = 3.14159265f;

int32_t seatsInUse() { return std::clamp(int(playerCount), 0, 6); }

}  // namespace

void TChipAnimationHandler::reset() {
  movesUsed = 0;
  transfersUsed = 0;
  // Chips lifted by dropped moves rest again; slots kept for them are given up.
  for (int32_t s = 1; s <= 16; s++)
    for (int t = 0; t < chipTypeCount; t++) {
      TChipRow& row = chipStacks[s].rows[t];
      row.incomingCount = 0;
      for (int32_t k = 0; k < row.count; k++) {
        TChipRecord& c = row.at(k);
        if (c.state == chipMoving) c.state = chipResting;
        c.moveIndex = -1;
        if (c.state == chipPlaceholder && !(t == 6 && s != bank)) c.state = chipDeparted, chipStacks[s].departedCount++;
      }
    }
  compactChipStacks();
}

int32_t TChipAnimationHandler::queuedSingles(int32_t stack, int32_t value) const {
  int32_t n = 0;
  for (int i = 0; i < transfersUsed; i++)
    if (transfers[i].single && transfers[i].fromStack == stack && transfers[i].amount == value) n++;
  return n;
}

void TChipAnimationHandler::rowSlotRemoved(int32_t stack, int type, int32_t slot) {
  for (int i = 0; i < movesUsed; i++) {
    TChipMove& m = moves[i];
    if (m.fromStack == stack && m.fromType == type && m.fromSlot > slot) m.fromSlot--;
    if (m.toStack == stack && m.toType == type && m.toSlot > slot) m.toSlot--;
  }
}

void TChipAnimationHandler::appendChips(int32_t stack, int type, int32_t n) {
  if (n <= 0) return;
  TChipRow& row = chipStacks[stack].rows[type];
  // Slots kept for chips on their way move up above the new chips.
  for (int i = 0; i < movesUsed; i++)
    if (moves[i].toStack == stack && moves[i].toType == type && moves[i].toSlot >= row.count) moves[i].toSlot += n;
  writeChips(stack, type, n, -1, -1);
}

void TChipAnimationHandler::createBankChips(int type, int32_t k) {
  if (k <= 0) return;
  TChipRow& row = chipStacks[bank].rows[type];
  // The new chips go to the bottom: every chip above, and every slot kept, moves up k.
  row.chips.insert(row.chips.begin(), size_t(k), TChipRecord{});
  row.count += k;
  for (int32_t j = k; j < row.count; j++) {
    TChipRecord& c = row.at(j);
    c.slot = j;
    if (c.state != chipPlaceholder) c.pose = chipSlotPose(bank, type, j, c.value);
  }
  for (int i = 0; i < movesUsed; i++) {
    TChipMove& m = moves[i];
    if (m.fromStack == bank && m.fromType == type) m.fromSlot = int16_t(m.fromSlot + k);
    if (m.toStack == bank && m.toType == type) m.toSlot = int16_t(m.toSlot + k);
  }
  writeChips(bank, type, k, k - 1, -1);
}

void chipNotice(const std::string& text) {
  trace(text);
  logErrorLine(text);
  // The non-modal notice: the game goes on while it is shown.
  if (vtl.noticeDialog > 0 && vtl.noticeTextElement > 0) setInfoDialogText(text, "");
}

bool TChipAnimationHandler::bankSilent(int32_t from, int32_t to) { return to == bank || (from == bank && cg.gs.phase != 2); }

bool TChipAnimationHandler::queueMove(int32_t from, int32_t to, int32_t amount, bool single, int strategy,
                                      int divisor) {
  if (amount <= 0 && amount != markerAmount) return false;
  if (from < 1 || from > 16 || to < 1 || to > 16 || amount > 32767) {
    trace("chips: transfer " + std::to_string(from) + "->" + std::to_string(to) + " of " + std::to_string(amount) +
          " refused");
    return false;
  }
  if (transfersUsed >= chipTransferCapacity) {
    trace("chips: transfer stack full, " + std::to_string(amount) + " from " + std::to_string(from) + " refused");
    return false;
  }
  if (!single && !bankSilent(from, to)) soundContainer.playEvent(21, from, 0);
  if (single && from == bank) {
    // The bank never runs out: missing chips are made on the spot.
    const int type = chipTypeOfValue(amount);
    if (type != 5) {
      const int32_t free = restingChips(bank, type) - 1 - queuedSingles(bank, amount);
      if (free < 0) createBankChips(type, -free);
    }
  }
  if (amount != markerAmount && from != bank && chipStackValue(from) < amount)
    chipNotice("ACHTUNG! Fehler: ChipMove Inkonsistenz at " + std::to_string(from) + ":" +
          std::to_string(chipStackValue(from)) + "<" + std::to_string(amount));
  transfers[transfersUsed++] = TChipTransfer{int16_t(from), int16_t(to), int16_t(amount), int16_t(std::max(1, divisor)),
                                             uint8_t(strategy), uint8_t(single ? 1 : 0)};
  return true;
}

namespace {

int32_t highestResting(const TChipRow& row) {
  for (int32_t k = row.count - 1; k >= 0; k--)
    if (const TChipRecord* c = row.find(k); c && c->state == chipResting) return k;
  return -1;
}

}  // namespace

bool TChipAnimationHandler::planSingle(const TChipTransfer& t) {
  const int type = chipTypeOfValue(t.amount);
  if (type == 5) return false;
  if (t.fromStack == bank && highestResting(chipStacks[bank].rows[type]) < 0) createBankChips(type, 1);
  TChipRow& src = chipStacks[t.fromStack].rows[type];
  const int32_t from = highestResting(src);
  if (from < 0) {
    chipNotice("ATTENTION! Error: Stack:ChipType:Idx-Downcount invalid Index at " + std::to_string(t.fromStack) + ":" +
          std::to_string(chipOrdinal(type)) + ":" + std::to_string(src.count - 1));
    return false;
  }
  if (movesUsed >= chipMoveCapacity) {
    trace("chips: move table full, a chip of " + std::to_string(t.fromStack) + " stays");
    return false;
  }
  TChipRow& dst = chipStacks[t.toStack].rows[type];
  // The next free slot above the row and above every slot already kept in it.
  int32_t to = dst.count;
  for (int i = 0; i < movesUsed; i++)
    if (moves[i].toStack == t.toStack && moves[i].toType == type) to = std::max<int32_t>(to, moves[i].toSlot + 1);
  dst.incomingCount++;
  // The newest move holds the lowest kept slot: chips land in the order they were queued.
  for (int i = 0; i < movesUsed; i++) {
    TChipMove& m = moves[i];
    if (m.fromStack == t.fromStack && m.toStack == t.toStack && m.fromType == type && m.toSlot < to) {
      const int32_t kept = m.toSlot;
      m.toSlot = int16_t(to);
      to = kept;
    }
  }
  const bool withBank = t.fromStack == bank || t.toStack == bank;
  const TGameCallbacks& facts = tableFacts();
  const bool glides = facts.bankChipsGlide || (facts.bankChipsGlideNow != nullptr && facts.bankChipsGlideNow());
  const uint8_t kind = type == 6 ? 5 : (withBank && cg.gs.phase != 2 && glides) ? 6 : 1;
  const float speed = float(std::max(4, envParam.animSpeed)) * 1.5f * (type == 6 ? 0.7f : 1.0f);
  TChipRecord& chip = src.at(from);
  chip.state = chipMoving;
  chip.moveIndex = movesUsed;
  moves[movesUsed++] = TChipMove{uint8_t(t.fromStack), uint8_t(t.toStack), int16_t(from), int16_t(to), uint8_t(type),
                                 uint8_t(type), kind, speed, 0.0f};
  return true;
}

namespace {

// Whether the free chips of the stack make the amount exactly, largest first.
bool paysExactly(int32_t stack, int32_t amount) {
  for (int t = 4; t >= 0 && amount > 0; t--)
    amount -= std::min(stackTypeValue(stack, t), amount / chipValue(t)) * chipValue(t);
  return amount == 0;
}

// A stack that holds enough but not in fitting chips changes its smallest free chip above
// the 1-chip into chips of the next type down, until the amount fits.
void breakChipsFor(int32_t stack, int32_t amount) {
  static const int32_t pieces[5] = {0, 4, 5, 2, 5};  // chips of the type below per chip
  for (int guard = 0; guard < 400 && stackTypeValue(stack, 5) >= amount && !paysExactly(stack, amount); guard++) {
    int t = 1;
    while (t <= 4 && stackTypeValue(stack, t) <= 0) t++;
    if (t > 4) return;
    TChipRow& row = chipStacks[stack].rows[t];
    const int32_t k = highestResting(row);
    if (k == row.count - 1 && row.incomingCount == 0) {
      row.count--;
    } else {
      row.at(k).state = chipDeparted;
      chipStacks[stack].departedCount++;
    }
    chipAnimation.appendChips(stack, t - 1, pieces[t]);
  }
}

}  // namespace

void TChipAnimationHandler::splitAmount(const TChipTransfer& t) {
  if (t.fromStack != bank) breakChipsFor(t.fromStack, t.amount);
  int32_t rest = t.amount;
  // The chips go onto the transfer stack in the order split: the smallest, split last, flies
  // first.
  int32_t chips[chipTransferCapacity];
  int n = 0;
  auto take = [&](int type) {
    if (n >= chipTransferCapacity) return false;
    chips[n++] = chipValue(type);
    rest -= chipValue(type);
    return true;
  };
  auto has = [&](int type, int32_t used) { return t.fromStack == bank || stackTypeValue(t.fromStack, type) > used; };
  int32_t used[5] = {};
  if (t.strategy == 0) {
    for (int type = 0; type <= 4; type++)
      for (int k = 0; k < 15 && rest >= chipValue(type) && has(type, used[type]); k++)
        if (take(type)) used[type]++;
    for (bool any = true; rest > 0 && any;) {
      any = false;
      for (int type = 0; type <= 4; type++)
        if (rest >= chipValue(type) && has(type, used[type]) && take(type)) used[type]++, any = true;
    }
  } else if (t.strategy == 2) {
    for (int type = 0; type <= 3; type++) {
      const int32_t share = (t.fromStack == bank ? 1000 : stackTypeValue(t.fromStack, type)) / t.divisor;
      for (int k = 0; k < share && rest >= chipValue(type) && has(type, used[type]); k++)
        if (take(type)) used[type]++;
    }
  }
  for (int type = 4; type >= 0 && rest > 0;) {
    if (chipValue(type) <= rest && has(type, used[type]) && take(type))
      used[type]++;
    else
      type--;
  }
  if (rest != 0)
    chipNotice("ACHTUNG! Fehler bei Multi-Movesum typ:" + std::string(t.strategy == 2 ? "selDIV " : "selMAX ") +
          std::to_string(t.fromStack) + "->" + std::to_string(t.toStack) + ", sum:" + std::to_string(t.amount));
  for (int i = 0; i < n; i++) {
    if (transfersUsed >= chipTransferCapacity) {
      trace("chips: transfer stack full while splitting " + std::to_string(t.amount));
      break;
    }
    transfers[transfersUsed++] = TChipTransfer{t.fromStack, t.toStack, int16_t(chips[i]), 1, 4, 1};
  }
}

void TChipAnimationHandler::plan(bool capped) {
  int32_t lastTo = -1;
  while (transfersUsed > 0) {
    const TChipTransfer t = transfers[transfersUsed - 1];
    if (capped && lastTo >= 0) {
      if (!t.single || movesUsed >= 180 || (movesUsed >= 120 && t.toStack != lastTo)) break;
    }
    if (!capped && movesUsed >= chipMoveCapacity) break;
    transfersUsed--;
    if (!t.single) {
      splitAmount(t);
      continue;
    }
    planSingle(t);
    lastTo = t.toStack;
  }
}

void TChipAnimationHandler::planEverything() {
  plan(false);
  if (transfersUsed > 0)
    trace("chips: " + std::to_string(transfersUsed) + " transfers left unplanned, the move table is full");
}

bool TChipAnimationHandler::isIdle() {
  if (!isChipGame()) return true;
  bool idle = movesUsed == 0;
  // Departed slots wait for the drawing to compact them.
  if (idle && (chipStacks[bank].departedCount > 0 || chipStacks[pot].departedCount > 0)) idle = false;
  for (int s = 1; idle && s <= seatsInUse(); s++)
    if (chipStacks[s].departedCount > 0) idle = false;
  if ((idle || cg.gs.phase == 2) && transfersUsed > 0 && movesUsed < 120) {
    idle = false;
    plan(true);
  }
  float wait = 0.7f;
  if (envParam.gameSpeed <= 4) wait = 0.85f;
  if (envParam.gameSpeed == 6) wait = vtl.developerMode ? 0.05f : 0.5f;
  for (int s = 1; s <= seatsInUse(); s++) {
    const TChipSeat& seat = chipSeat(s);
    if (seat.speech.empty()) continue;
    if (engineFastMode() ? (seat.action == 8 && seat.speechTimer < 1) : seat.speechTimer < wait) {
      idle = false;
    }
  }
  return idle;
}

void TChipAnimationHandler::land(int i) {
  const TChipMove m = moves[i];
  TChipRecord& chip = chipStacks[m.fromStack].rows[m.fromType].at(m.fromSlot);
  const int32_t tag = chip.tag;
  const int16_t markerKind = chip.value;
  chip.state = chipDeparted;
  chip.moveIndex = -1;
  chipStacks[m.fromStack].departedCount++;
  TChipRow& dst = chipStacks[m.toStack].rows[m.toType];
  // A landing chip always finds its row; only created chips are limited.
  writeChips(m.toStack, m.toType, 1, m.toSlot, tag);
  if (m.toType == 6) {
    // A marker piece brings its kind into the slot it lands in.
    TChipRecord& marker = dst.at(m.toSlot);
    marker.value = markerKind;
    marker.pose = chipSlotPose(m.toStack, 6, m.toSlot, markerKind);
  }
  dst.incomingCount = std::max(0, dst.incomingCount - 1);
  if (dst.incomingCount == 0 && m.kind != 6 && !bankSilent(m.fromStack, m.toStack))
    soundContainer.playEvent(centMoneyMode() && m.toType != 6 ? 30 : 20, m.toStack, 0);
  std::copy(moves + i + 1, moves + movesUsed, moves + i);
  movesUsed--;
  for (int j = i; j < movesUsed; j++)
    chipStacks[moves[j].fromStack].rows[moves[j].fromType].at(moves[j].fromSlot).moveIndex = j;
}

void TChipAnimationHandler::animateSinceLastTick() {
  const uint32_t now = getTickCount();
  const int64_t elapsed = lastTick == 0 ? 0 : int64_t(now - lastTick);
  lastTick = now;
  animate(int32_t(std::clamp<int64_t>(elapsed, 0, 300)));
}

void TChipAnimationHandler::animate(int32_t elapsedMs) {
  const float dt = float(std::clamp(elapsedMs, 0, 300)) / 6000.0f;
  if (const TGameCallbacks* t = registeredGameCallbacks(cg.gameId); t && t->animateChips) t->animateChips(dt);
  const float factor = gameSpeedFactorNow();
  for (int s = 1; s <= seatsInUse(); s++) {
    TChipSeat& seat = chipSeat(s);
    if (seat.speech.empty()) continue;
    float step = dt * (float(envParam.gameSpeed) * 2.5f + 6) * factor;
    seat.speechTimer += step;
    if (seat.speechTimer >= 1) seat.speech = "";
  }
  for (int i = 0; i < movesUsed; i++) {
    TChipMove& m = moves[i];
    if (m.kind == 6)
      m.progress += dt * m.speed * 0.5f;
    else
      m.progress += dt * m.speed * std::min(std::sin(pi * m.progress) + 0.04f + 0.1f * (1 - m.progress), 0.78f);
  }
  for (int i = movesUsed - 1; i >= 0; i--)
    if (moves[i].progress >= 1) land(i);
  // Without a window nothing draws the chips, and drawing is where departed slots go.
  if (!chipsDrawnByWindow) compactChipStacks();
}

namespace {

// The pot (limit 84) and the seats in play (limit 28): the stacks whose denominations are kept tidy.
template <class F>
void forTidyStacks(F f) {
  f(pot, 84, false);
  for (int s = 1; s <= seatsInUse(); s++)
    if (chipSeat(s).state != 0) f(s, 28, true);
}

}  // namespace

bool TChipAnimationHandler::needsChipExchange() const {
  int32_t diff[9][5] = {};
  return untidy() && planExchange(diff) != 0;
}

bool TChipAnimationHandler::untidy() const {
  bool needs = false;
  forTidyStacks([&](int32_t stack, int32_t limit, bool seat) {
    bool full = false, shortOf = false;
    for (int t = 0; t <= 4 && !needs; t++) {
      if ((full || (shortOf && chipStacks[stack].rows[t].count > 0)) && t > 0) needs = true;
      const int32_t avail = stackTypeValue(stack, t);
      if (avail > limit) full = true;
      if (seat && avail < 5 && otherChipTypesPresent(stack, t)) shortOf = true;
    }
  });
  return needs;
}

// The chips each stack gives to the bank (positive) or takes from it (negative), type by
// type; answers the first stack with a plan, 0 for none. The wish list asks ten of every
// short type, far more than a small stack can pay for, so the balance plans only with the
// chips the stack holds: wishes it cannot pay are dropped from the largest type down, and a
// debt smaller than any chip left changes one larger chip, the bank paying the rest back.
int32_t TChipAnimationHandler::planExchange(int32_t (&diff)[9][5]) const {
  std::fill(&diff[0][0], &diff[0][0] + 9 * 5, 0);
  forTidyStacks([&](int32_t stack, int32_t limit, bool seat) {
    bool emptyMet = false;
    for (int t = 0; t <= 4; t++) {
      const int32_t avail = stackTypeValue(stack, t);
      if (!emptyMet && avail > limit) {
        diff[stack][t] = avail - limit + 5;
      } else if (seat && !emptyMet && avail < 5 && otherChipTypesPresent(stack, t)) {
        diff[stack][t] = -(10 - avail);
      } else if (avail == 0) {
        emptyMet = true;
      } else if (emptyMet && chipStacks[stack].rows[t].count > 0) {
        diff[stack][t] = avail;
        break;
      }
    }
  });
  for (int stack = 1; stack <= 8; stack++) {
    int32_t* d = diff[stack];
    int32_t avail[5], saldo = 0;
    for (int t = 0; t <= 4; t++) {
      avail[t] = stackTypeValue(stack, t);
      saldo += d[t] * chipValue(t);
    }
    // One more chip of a type to the bank: a wish dropped, or a chip the stack still holds.
    auto canGive = [&](int t) { return d[t] < avail[t]; };
    for (int t = 4; saldo != 0;) {
      if (t < 0) {
        int k = 0;
        while (k <= 4 && !(canGive(k) && chipValue(k) > -saldo)) k++;
        if (k > 4 || saldo > 0) {  // cannot happen: the stack's chips always cover its plan
          chipNotice("Fehler in LowTerminateNew Snr:" + std::to_string(stack) + ", Saldo:" + std::to_string(saldo));
          std::fill(d, d + 5, 0);
          break;
        }
        d[k]++;
        saldo += chipValue(k);
        t = 4;
        continue;
      }
      const int32_t v = chipValue(t);
      if (saldo > 0 && v <= saldo) {
        d[t]--;
        saldo -= v;
      } else if (saldo < 0 && v <= -saldo && canGive(t)) {
        d[t]++;
        saldo += v;
      } else {
        t--;
      }
    }
  }
  for (int stack = 1; stack <= 8; stack++)
    for (int t = 0; t <= 4; t++)
      if (diff[stack][t] != 0) return stack;
  return 0;
}

namespace {

// The bank gathers the chips every change gives it: in play (phase 4 past its first step) the
// exchange first cuts each bank row to 120 chips, dropping those above slot 119. A row with a
// chip on its way in or out there keeps it.
constexpr int32_t kBankRowKept = 120;
void trimBankRows() {
  if (cg.gs.phase != 4 || cg.gs.step <= 0) return;
  for (int t = 0; t <= 4; t++) {
    TChipRow& row = chipStacks[bank].rows[t];
    if (row.count <= kBankRowKept || row.incomingCount > 0) continue;
    bool busy = false;
    for (int32_t k = kBankRowKept; k < row.count && !busy; k++)
      if (const TChipRecord* c = row.find(k); c && c->state == chipMoving) busy = true;
    if (!busy) row.count = kBankRowKept;
  }
}

}  // namespace

bool TChipAnimationHandler::exchangeChips() {
  int32_t diff[9][5] = {};
  if (!untidy()) return false;
  trimBankRows();
  const int32_t stack = planExchange(diff);
  if (stack == 0) return false;
  {
    for (int t = 0; t <= 4; t++) {
      for (int k = 0; k < -diff[stack][t]; k++) queueMove(bank, stack, chipValue(t), true, 4, 1);
      for (int k = 0; k < diff[stack][t]; k++) queueMove(stack, bank, chipValue(t), true, 4, 1);
    }
    return true;
  }
}

void TChipAnimationHandler::changeChip() {
  int a = 0;
  for (int t = 4; t >= 1 && a == 0; t--)
    if (stackTypeValue(pot, t) > 0) a = t;
  if (a == 0) return;  // only 1-chips: nothing to change
  int32_t v = chipValue(a);
  while (v > 0)
    for (int t = a - 1; t >= 0 && v > 0; t--)
      if (chipValue(t) <= v) {
        queueMove(bank, pot, chipValue(t), true, 4, 1);
        v -= chipValue(t);
      }
  queueMove(pot, bank, chipValue(a), true, 4, 1);
}
