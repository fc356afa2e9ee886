// The bet buttons of poker and Blackjack.
#include "games/casino/bet_controls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cg.h"
#include "core/core_messages.h"
#include "core/game_dialogs.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/text_width.h"
#include "engine/window_layout.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_betting.h"
#include "games/casino/poker_state.h"
#include "table/chips.h"

namespace {

// The column step between the small and the large steps' buttons.
int32_t columnStep() { return 18 - int32_t(std::lround(double(windowLayout.wideMarginX) / 45.0)); }

// Leaves the button disabled whatever it was before, so callers place the buttons first and enable
// them afterwards. Coordinates are narrowed to 16 bits.
void place(int k, int32_t x, int32_t y, bool shown) {
  TVTLElement& el = elementOf(dlgInGame, elBetButtons[k]);
  el.x = int16_t(x);
  el.y = int16_t(y);
  setElementShown(dlgInGame, elBetButtons[k], shown ? 1 : 0);
  setElementEnabled(dlgInGame, elBetButtons[k], 0);
}

// Guards the elementOf calls of both layout functions: with no dialog open, or an id outside the
// dialog's elements, they return without touching anything.
bool haveButtons() {
  if (dlgInGame == 0) return false;
  for (int32_t e : elBetButtons)
    if (e < 1 || e > dialogOf(dlgInGame).count) return false;
  return true;
}

}  // namespace

void updateBetControls() {
  if (!haveButtons()) return;
  TPokerArea& a = pokerArea();
  const bool v = !a.splitLimit;
  // The small steps keep their column; the large ones stand one step right of them.
  const int32_t x = elementOf(dlgInGame, elBetButtons[1]).x;
  // x was read from button 1 itself, so repeated calls leave the column where it is and only the
  // rows are fixed.
  place(1, x, 10, v);
  place(2, x, 28, v);
  place(3, x + columnStep(), 10, v);
  place(4, x + columnStep(), 28, v);
  // The clamp keeps the index within seats 1..6 when no such seat is to act.
  const int32_t seat = std::clamp<int32_t>(cg.gs.akspieler, 1, 6);
  TChipSeat& s = a.seats[seat];
  s.available = chipStackValue(seat);
  const int32_t toCall = a.betLevel - s.stake;
  // The comparison is strict: with 30 to call and a raise of 50, a stack of 80 disables the up
  // buttons and 81 enables them.
  const bool up = s.canRaise && a.raiseAmount + toCall < s.available && a.raiseAmount < a.maxRaise;
  const bool down = a.raiseAmount > a.minRaise;
  for (int k : {1, 3}) setElementEnabled(dlgInGame, elBetButtons[k], up ? 1 : 0);
  for (int k : {2, 4}) setElementEnabled(dlgInGame, elBetButtons[k], down ? 1 : 0);
}

void layoutBetControls() {
  if (!haveButtons()) return;
  const TBlackjackState& a = blackjackArea();
  // The buttons show only while seat 1 has the bet decision, kind 106, in phase 10.
  const bool v = cg.gs.akspieler == 1 && cg.gs.bl.decisionKind == 106 && cg.gs.phase == 10;
  const TVTLElement& confirm = elementOf(dlgInGame, elDecisionContinue);
  const int32_t x0 = confirm.x + confirm.width + int32_t(std::lround(12.0 / aspectFactor()));
  place(1, x0, 0, v);
  place(2, x0, 18, v);
  place(3, x0 + columnStep(), 0, v);
  place(4, x0 + columnStep(), 18, v);
  // With a table maximum of 200 and 150 in chips, an offer of 150 already switches the up buttons
  // off.
  const int32_t maxBet = std::min(a.maxBet, chipStackValue(1));
  for (int k : {1, 3}) setElementEnabled(dlgInGame, elBetButtons[k], maxBet > a.betOffer ? 1 : 0);
  for (int k : {2, 4}) setElementEnabled(dlgInGame, elBetButtons[k], a.betOffer > a.minBet ? 1 : 0);
}

void pokerBetButtonClick(int32_t button) {
  TPokerArea& a = pokerArea();
  const int32_t small = a.blind / 2, large = 2 * a.blind;
  // Indexed from 0, unlike elBetButtons, which starts at 1. A blind of 10 gives steps of 5 and 20;
  // an odd blind rounds its half down.
  const int32_t steps[4] = {small, -small, large, -large};
  if (button < 0 || button > 3) return;
  int32_t raise = a.raiseAmount + steps[button];
  // Every step keeps the limit's maximum, the small ones too: a pot-limit raise never
  // passes the pot.
  raise = std::min(raise, a.maxRaise);
  const int32_t seat = std::clamp<int32_t>(cg.gs.akspieler, 1, 6);
  const int32_t toCall = a.betLevel - a.seats[seat].stake;
  raise = std::max(raise, a.minRaise);
  // The stack limit comes last and therefore overrides the minimum: with 100 in chips, 90 to call
  // and a minimum raise of 20, the raise becomes 10.
  raise = std::min(raise, chipStackValue(seat) - toCall);
  a.raiseAmount = raise;
  if (dlgInGame != 0 && elDecisionRow4[3] != 0)
    setElementText(dlgInGame, elDecisionRow4[3], "!" + pokerActionText(0) + " " + formatMoney(std::abs(raise)), 0);
  // The enabled states depend on raiseAmount, so they are refreshed after it is stored.
  updateBetControls();
}

void blackjackBetButtonClick(int32_t button) {
  TBlackjackState& a = blackjackArea();
  static const int32_t blackjackSteps[4] = {2, -2, 20, -20};
  static const int32_t variantSteps[4] = {1, -1, 5, -5};
  if (button < 0 || button > 3) return;
  const int32_t step = (a.variant17und4 ? variantSteps : blackjackSteps)[button];
  // The limits are left to blackjackClampBet, the function the computer players' bets go through
  // too, so a step past a limit needs no check here.
  a.betOffer = blackjackClampBet(a.betOffer + step);
  if (dlgInGame != 0 && elDecisionContinue != 0)
    setElementText(dlgInGame, elDecisionContinue,
                   "!" + coreLookupText("f_dialog_bet") + formatMoney(std::abs(a.betOffer)) +
                       coreLookupText("f_dialog_setzen"),
                   0);
  // Takes the clamped offer, not the requested step. The layout call after it needs the new
  // betOffer to decide which buttons are enabled.
  a.lastBet = a.betOffer;
  layoutBetControls();
}
