// The options dialogs of Blackjack and "17 und 4": read into the area at a new match and
// kept in the chosen currency while they are open.
//
// [SECTION] money lists
// [SECTION] reading
// [SECTION] refresh
#include "games/casino/blackjack_options.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/texts.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/blackjack_table.h"
#include "games/casino/casino_option_elements.h"
#include "table/chips.h"
#include "core/program_state.h"

// [SECTION] money lists

std::vector<std::string> blackjackStartMoneyTexts(int32_t currency) {
  std::vector<std::string> texts;
  // The order and number of entries must match blackjackStartMoneyValue: readDialog turns the
  // chosen entry number back into a sum with the same function, so the text itself is never
  // parsed.
  for (int p = 1; p <= 4; p++) texts.push_back(formatMoneyIn(blackjackStartMoneyValue(p), currency));
  return texts;
}

std::vector<std::string> blackjackMinBetTexts(bool variant17und4, int32_t currency) {
  std::vector<std::string> texts;
  // "17 und 4" offers five minimum bets and Blackjack six. Entry p is worth
  // blackjackMinBetValueIn(variant, p), the call readDialog makes for the chosen entry.
  for (int p = 1; p <= (variant17und4 ? 5 : 6); p++)
    texts.push_back(formatMoneyIn(blackjackMinBetValueIn(variant17und4, p), currency));
  return texts;
}

std::vector<std::string> blackjackMaxBetTexts(bool variant17und4, int32_t currency) {
  std::vector<std::string> texts;
  for (int p = 1; p <= 5; p++) texts.push_back(formatMoneyIn(blackjackMaxBetValueIn(variant17und4, p), currency));
  // The unlimited caption can only be entry 6, after the five sums. Placed anywhere else it would
  // shift the numbers by which readDialog looks up the maximum.
  if (!variant17und4) {
    const std::string unlimited = lookupText("f_unbegrenzt");
    if (!unlimited.empty()) texts.push_back(unlimited);
  }
  return texts;
}

// [SECTION] reading

namespace {

// The variant query is a callback that may not be set; without it the answer is Blackjack.
TGameId dialogGame() {
  const bool variant = gameAreas.variantFlag && gameAreas.variantFlag(gidSiebzehnUndVier);
  return variant ? TGameId(gidSiebzehnUndVier) : TGameId(gidBlackjack);
}

// Copies the dialog d of game g into the area, with the game's preset entries handed along to the
// readers. The values are not checked against each other here; blackjackReadOptions does that
// afterwards.
void readDialog(TBlackjackState& a, TGameId g, int32_t d) {
  const TBlackjackElements& e = blackjackElements(g);
  const TCasinoPreset& p = casinoPreset(g);
  // Entry 1 means two players, so the count is the entry number plus one: entry 3 gives four
  // seats.
  playerCount = readOptionEntry(d, elPlayerCountList[g], 3) + 1;
  cg.seatCount = playerCount;
  const int32_t rounds = elRoundsList[g];
  // A dialog without a rounds list leaves the area's round limit as it was.
  if (rounds != 0) a.roundLimit = blackjackRoundLimitOfText(readOptionItem(d, rounds, 6));
  a.currency = readOptionEntry(d, e.currencyList, p.bjCurrency);
  a.startMoney = blackjackStartMoneyValue(readOptionEntry(d, e.startMoneyList, p.bjStartMoney));
  const bool variant = g == gidSiebzehnUndVier;
  a.minBet = blackjackMinBetValueIn(variant, readOptionEntry(d, e.minBetList, p.minBet));
  a.maxBet = blackjackMaxBetValueIn(variant, readOptionEntry(d, e.maxBetList, p.maxBet));
  a.reshuffleEveryGame = readOptionCheck(d, e.reshuffleCheck);
  a.deckCount = readOptionEntry(d, e.deckList, p.decks);
  // The same card list control has two meanings: how the second card lies in Blackjack, and when
  // the dealer changes in "17 und 4". Each branch leaves the other game's fields untouched.
  if (g == gidBlackjack) {
    blackjackSetSecondCard(readOptionEntry(d, e.cardList, p.card));
    // Stored inverted: a ticked box gives 0, an empty one 1.
    a.dealerHitsSoft17 = readOptionCheck(d, e.soft17Check) ? 0 : 1;
    a.doubleAllowed = readOptionCheck(d, e.doubleCheck);
  } else {
    a.dealerChange = blackjackDealerChangeValue(readOptionEntry(d, e.cardList, p.card));
    a.twoAcesDouble = readOptionCheck(d, e.twoAcesCheck);
  }
}

}  // namespace

void blackjackReadOptions() {
  TBlackjackState& a = blackjackArea();
  // Set even when no dialog is read, because the fallbacks below choose by it.
  a.variant17und4 = dialogGame() == gidSiebzehnUndVier;
  const TGameId g = dialogGame();
  const int32_t d = dlgGameOptions[g];
  if (d != 0 && blackjackElements(g).deckList != 0) readDialog(a, g, d);
  // Without the dialog (runs without a window) the values the area holds are taken.
  playerCount = cg.seatCount = std::clamp(int(cg.seatCount), 2, 6);
  // From here on the values are repaired wherever they came from. An area of zeros ends with no
  // round limit, 200 start money, one deck and currency 2.
  if (a.roundLimit <= 0) a.roundLimit = blackjackNoRoundLimit;
  if (a.startMoney <= 0) a.startMoney = 200;
  a.minBet = std::max(a.minBet, 0);
  if (a.maxBet <= 0) a.maxBet = blackjackMaxBetValueIn(a.variant17und4, a.variant17und4 ? 5 : 6);
  // Must follow the repair of both bets. With a minimum of 50 and a maximum of 20,
  // blackjackClampBet would cut every bet to 20 and then refuse it, so the maximum is raised to
  // 50.
  a.maxBet = std::max(a.maxBet, a.minBet);
  a.deckCount = std::clamp(int(a.deckCount), 1, 3);
  if (a.currency < 1 || a.currency > 3) a.currency = 2;
  // The "17 und 4" dialog does not set these three, so values left by an earlier Blackjack match
  // are cleared here.
  if (a.variant17und4) {
    a.dealerCardOpen = a.playerCardOpen = 0;
    a.doubleAllowed = 0;
  }
}

// [SECTION] refresh

void blackjackOptionsChanged(int32_t) {
  // Goes by the dialog that is open, not by the variant of the match as dialogGame does; any other
  // id counts as Blackjack.
  const TGameId g = cg.gs.optionsGameId == gidSiebzehnUndVier ? TGameId(gidSiebzehnUndVier) : TGameId(gidBlackjack);
  const int32_t d = dlgGameOptions[g];
  const TBlackjackElements& e = blackjackElements(g);
  if (d == 0 || e.deckList == 0) return;
  const int32_t currency = readOptionEntry(d, e.currencyList, casinoPreset(g).bjCurrency);
  // Only the currency reaches the area while the dialog is open; the sums are read when the match
  // starts.
  blackjackArea().currency = currency;
  const bool variant = g == gidSiebzehnUndVier;
  refillSelector(d, e.startMoneyList, blackjackStartMoneyTexts(currency));
  refillSelector(d, e.minBetList, blackjackMinBetTexts(variant, currency));
  refillSelector(d, e.maxBetList, blackjackMaxBetTexts(variant, currency));
}

bool blackjackDialogEvent(int32_t, int32_t) { return true; }
