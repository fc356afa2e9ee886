// The numbers of the casino games' own options elements, the presets of their dialogs and
// poker's variant and preset row.
//
// [SECTION] numbers
// [SECTION] presets
// [SECTION] poker's variants and preset row
// [SECTION] selectors
#include "games/casino/casino_option_elements.h"

#include <algorithm>
#include <initializer_list>

#include "core/game_dialogs.h"
#include "engine/dialogs.h"
#include "engine/elements.h"

// [SECTION] numbers

int32_t elPokerStartMoneyList = 0, elPokerBlindsList = 0, elPokerBlindRiseList = 0, elPokerCurrencyList = 0;
int32_t elPokerTermsCheck = 0, elPokerAbbreviationCheck = 0, elPokerSpeedList = 0;
int32_t elPokerPresetChecks[5] = {}, elPokerVariantChecks[4] = {};

namespace {
TBlackjackElements blackjackNumbers, siebzehnNumbers, noNumbers;
}  // namespace

TBlackjackElements& blackjackElements(TGameId g) {
  if (g == gidBlackjack) return blackjackNumbers;
  if (g == gidSiebzehnUndVier) return siebzehnNumbers;
  noNumbers = TBlackjackElements{};
  return noNumbers;
}

void clearCasinoOptionNumbers() {
  for (int32_t* n : {&elPokerStartMoneyList, &elPokerBlindsList, &elPokerBlindRiseList, &elPokerCurrencyList,
                     &elPokerTermsCheck, &elPokerAbbreviationCheck, &elPokerSpeedList})
    *n = 0;
  for (int32_t& n : elPokerPresetChecks) n = 0;
  for (int32_t& n : elPokerVariantChecks) n = 0;
  blackjackNumbers = siebzehnNumbers = TBlackjackElements{};
}

std::string pokerAbbreviationCaption(bool germanTerms) {
  return germanTerms ? "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Paar König\")"
                     : "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Pair King\")";
}

// [SECTION] presets

namespace {
// Poker: No Limit with 200 units each, blinds of 2 rising every ten hands, euro chips.
// Blackjack: two decks, 200 units, euro chips, no minimum and no maximum, the dealer's hole
// card face down, standing on soft 17, doubling allowed. "17 und 4": one deck shuffled every
// game, bets of 1 to 50, the dealer changes when broke, two aces win double. Poker seats six
// at normal speed; Blackjack three players at the dealer, "17 und 4" four seats, both ten
// rounds.
constexpr TCasinoPreset kPokerPreset{2, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 1};
constexpr TCasinoPreset kBlackjackPreset{0, 0, 0, 0, 2, 2, 2, 1, 6, 2, 1, 0, 0, 1, 3, 6, 0};
constexpr TCasinoPreset kSiebzehnPreset{0, 0, 0, 0, 1, 2, 2, 1, 5, 1, 0, 1, 1, 0, 3, 6, 0};
constexpr TCasinoPreset kNoPreset{};
}  // namespace

const TCasinoPreset& casinoPreset(TGameId g) {
  switch (g) {
    case gidPoker: return kPokerPreset;
    case gidBlackjack: return kBlackjackPreset;
    case gidSiebzehnUndVier: return kSiebzehnPreset;
    default: return kNoPreset;
  }
}

// [SECTION] poker's variants and preset row

namespace {

constexpr TPokerVariantNames kVariantNames[4] = {
    {"No Limit Poker", "nlpoker", "nlp"},
    {"No Limit Poker", "nlpoker", "nlp"},
    {"Pot Limit Poker", "plpoker", "plp"},
    {"Split Limit Poker", "slpoker", "slp"},
};

// The row's presets: variant, currency, start money, blinds (entries of their lists); six
// seats and the blinds rising every ten games for all three.
struct TPokerPresetRow {
  int32_t variant, currency, startMoney, blinds;
};
constexpr TPokerPresetRow kPresetRows[3] = {
    {pokerNoLimit, 2, 2, 1},
    {pokerPotLimitVariant, 1, 2, 1},
    {pokerSplitLimitVariant, 3, 2, 2},
};
constexpr int32_t kPresetBlindRise = 3;  // "Alle 10 Spiele"
constexpr int32_t kPresetSeatsEntry = 5;  // six seats

int32_t pokerDialog() { return elPokerVariantChecks[1] != 0 ? dlgGameOptions[gidPoker] : 0; }

void checkOneOf(int32_t d, const int32_t* boxes, int32_t n, int32_t chosen) {
  for (int32_t k = 1; k <= n; k++) setElementChecked(d, boxes[k], k == chosen ? 1 : 0);
}

}  // namespace

const TPokerVariantNames& pokerVariantNames(int32_t variant) { return kVariantNames[std::clamp(variant, 1, 3)]; }

int32_t pokerDialogVariant() {
  const int32_t d = pokerDialog();
  if (d == 0) return 0;
  for (int32_t k = 3; k >= 2; k--)
    if (getElementChecked(d, elPokerVariantChecks[k])) return k;
  return pokerNoLimit;
}

void setPokerDialogVariant(int32_t variant) {
  if (const int32_t d = pokerDialog(); d != 0) checkOneOf(d, elPokerVariantChecks, 3, std::clamp(variant, 1, 3));
}

void showPokerVariantChoice(int32_t variant) {
  const int32_t d = pokerDialog();
  if (d == 0) return;
  setPokerDialogVariant(variant);
  checkOneOf(d, elPokerPresetChecks, 4, matchingPokerPreset());
}

void writePokerPresetRow(int32_t preset) {
  const int32_t d = pokerDialog();
  if (d == 0 || preset < 1 || preset > 3) return;
  const TPokerPresetRow& p = kPresetRows[preset - 1];
  checkOneOf(d, elPokerPresetChecks, 4, preset);
  setPokerDialogVariant(p.variant);
  if (elPlayerCountList[gidPoker] != 0) setTopIndex(d, elPlayerCountList[gidPoker], kPresetSeatsEntry);
  setTopIndex(d, elPokerCurrencyList, p.currency);
  setTopIndex(d, elPokerStartMoneyList, p.startMoney);
  setTopIndex(d, elPokerBlindsList, p.blinds);
  setTopIndex(d, elPokerBlindRiseList, kPresetBlindRise);
}

int32_t matchingPokerPreset() {
  const int32_t d = pokerDialog();
  if (d == 0) return 4;
  const auto entry = [d](int32_t e) { return e != 0 ? int32_t(elementOf(d, e).TopIndex) : 0; };
  for (int32_t k = 1; k <= 3; k++) {
    const TPokerPresetRow& p = kPresetRows[k - 1];
    if (pokerDialogVariant() == p.variant && entry(elPlayerCountList[gidPoker]) == kPresetSeatsEntry &&
        entry(elPokerCurrencyList) == p.currency && entry(elPokerStartMoneyList) == p.startMoney &&
        entry(elPokerBlindsList) == p.blinds && entry(elPokerBlindRiseList) == kPresetBlindRise)
      return k;
  }
  return 4;
}

void writeCasinoPreset(TGameId g) {
  const int32_t d = dlgGameOptions[g];
  if (d == 0) return;
  const TCasinoPreset& p = casinoPreset(g);
  if (elPlayerCountList[g] != 0) setTopIndex(d, elPlayerCountList[g], p.players);
  if (g == gidPoker) {
    if (elPokerStartMoneyList == 0) return;
    setTopIndex(d, elPokerSpeedList, p.speed);
    setTopIndex(d, elPokerStartMoneyList, p.startMoney);
    setTopIndex(d, elPokerBlindsList, p.blinds);
    setTopIndex(d, elPokerBlindRiseList, p.blindRise);
    setTopIndex(d, elPokerCurrencyList, p.currency);
    setPokerDialogVariant(pokerNoLimit);
    if (pokerDialog() != 0) checkOneOf(d, elPokerPresetChecks, 4, matchingPokerPreset());
    return;
  }
  const TBlackjackElements& e = blackjackElements(g);
  if (e.deckList == 0) return;
  setTopIndex(d, e.deckList, p.decks);
  if (elRoundsList[g] != 0) setTopIndex(d, elRoundsList[g], p.rounds);
  setTopIndex(d, e.startMoneyList, p.bjStartMoney);
  setTopIndex(d, e.currencyList, p.bjCurrency);
  setTopIndex(d, e.minBetList, p.minBet);
  setTopIndex(d, e.maxBetList, p.maxBet);
  setTopIndex(d, e.cardList, p.card);
  if (e.soft17Check != 0) setElementChecked(d, e.soft17Check, p.soft17);
  if (e.twoAcesCheck != 0) setElementChecked(d, e.twoAcesCheck, p.twoAces);
  if (e.doubleCheck != 0) setElementChecked(d, e.doubleCheck, p.doubling);
  setElementChecked(d, e.reshuffleCheck, p.reshuffle);
}

// [SECTION] selectors

void refillSelector(int32_t dialog, int32_t element, const std::vector<std::string>& items) {
  if (dialog == 0 || element == 0) return;
  const int32_t building = vtl.buildDialog;
  clearItems(dialog, element, false);
  setCurrentDialog(dialog);
  for (const std::string& item : items) addItem(element, item, 0);
  setCurrentDialog(building);
}
