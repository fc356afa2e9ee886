// Poker's options dialog: read into the area at a new match, written back after loading a
// saved game, and kept in step while the user edits it (money texts in the chosen currency,
// the terms and abbreviations, the rules only while no game is on the table).
//
// [SECTION] values
// [SECTION] reading and writing
// [SECTION] refresh
#include "games/casino/poker_options.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/game_names.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/screen_mode.h"
#include "games/casino/casino_option_elements.h"
#include "games/casino/poker_state.h"
#include "games/casino/poker_step.h"
#include "table/chips.h"
#include "core/program_state.h"

// [SECTION] values

namespace {

constexpr int32_t kStartMoney[3] = {100, 200, 500};
constexpr int32_t kBlinds[3] = {2, 4, 10};
constexpr int32_t kBlindEvery[7] = {pokerBlindNever, 7, 10, 15, 20, 25, 30};

int32_t dialog() { return elPokerStartMoneyList != 0 ? dlgGameOptions[gidPoker] : 0; }

// Entries 1, 2 and any other of a three-value list.
int32_t threeWay(const int32_t (&values)[3], int32_t entry) { return values[std::clamp(entry, 1, 3) - 1]; }

int32_t entryOf(const int32_t* values, int32_t n, int32_t value, int32_t otherwise) {
  for (int i = 0; i < n; i++)
    if (values[i] == value) return i + 1;
  return otherwise;
}

}  // namespace

int32_t pokerStartMoneyValue(int32_t entry) { return threeWay(kStartMoney, entry); }
int32_t pokerStartBlindValue(int32_t entry) { return threeWay(kBlinds, entry); }
int32_t pokerBlindEveryValue(int32_t entry) { return kBlindEvery[std::clamp(entry, 1, 7) - 1]; }

// [SECTION] reading and writing

void pokerReadOptions() {
  TPokerArea& a = pokerArea();
  const int32_t d = dialog();
  if (d != 0) {
    const TCasinoPreset& p = casinoPreset(gidPoker);
    playerCount = readOptionEntry(d, elPlayerCountList[gidPoker], 5) + 1;
    cg.seatCount = playerCount;
    a.chipSet = readOptionEntry(d, elPokerCurrencyList, p.currency);
    a.startMoney = pokerStartMoneyValue(readOptionEntry(d, elPokerStartMoneyList, p.startMoney));
    a.startBlind = pokerStartBlindValue(readOptionEntry(d, elPokerBlindsList, p.blinds));
    a.blindEvery = pokerBlindEveryValue(readOptionEntry(d, elPokerBlindRiseList, p.blindRise));
    a.nameForm = readOptionCheck(d, elPokerAbbreviationCheck) ? 2 : 3;
    a.speedWhenOut = readOptionEntry(d, elPokerSpeedList, 1);
    a.germanTerms = readOptionCheck(d, elPokerTermsCheck) ? 0 : 1;
    a.potLimit = cg.pokerPotLimit;
    a.splitLimit = cg.pokerSplitLimit;
  } else {
    // Without the dialog (runs without a window) the area's rules stand; unset ones are the
    // preset's.
    if (a.chipSet < 1 || a.chipSet > 3) a.chipSet = 2;
    if (a.startMoney <= 0) a.startMoney = 200;
    if (a.startBlind <= 0) a.startBlind = 2;
    if (a.blindEvery <= 0) a.blindEvery = 10;
  }
  a.startSeatMode = 1;
  a.blind = a.minRaise = a.smallBet = a.bigBet = a.startBlind;
  if (a.splitLimit) a.bigBet = 2 * a.startBlind;
  playerCount = cg.seatCount = std::clamp(int(cg.seatCount), 2, 6);
}

void pokerWriteOptions() {
  const TPokerArea& a = pokerArea();
  const int32_t d = dialog();
  if (d == 0) return;
  setTopIndex(d, elPlayerCountList[gidPoker], std::clamp(int(playerCount), 2, 6) - 1);
  setTopIndex(d, elPokerCurrencyList, std::clamp(int(a.chipSet), 1, 3));
  setTopIndex(d, elPokerStartMoneyList, entryOf(kStartMoney, 2, a.startMoney, 3));
  setTopIndex(d, elPokerBlindsList, entryOf(kBlinds, 2, a.startBlind, 3));
  setTopIndex(d, elPokerBlindRiseList, entryOf(kBlindEvery, 7, a.blindEvery, 7));
  setElementChecked(d, elPokerAbbreviationCheck, a.nameForm == 2 ? 1 : 0);
  if (a.speedWhenOut >= 1 && a.speedWhenOut <= 3) setTopIndex(d, elPokerSpeedList, a.speedWhenOut);
  setElementChecked(d, elPokerTermsCheck, a.germanTerms ? 0 : 1);
  showPokerVariantChoice(a.splitLimit ? pokerSplitLimitVariant : a.potLimit ? pokerPotLimitVariant : pokerNoLimit);
}

// [SECTION] refresh

namespace {

std::string blindsText(int32_t big) { return formatMoney(big) + " (B), " + formatMoney(big / 2) + " (S)"; }

// The decision panel shows the terms too: built again while the user is asked.
void redrawTableTexts() {
  if (screenMode != 1 && screenMode != 2) return;
  if (cg.gameId != gidPoker) return;
  pokerShowTable();
  if (cg.gs.subState == 3 && cg.gs.akspieler == 1) {
    cg.buildDecisionDialog(98);
    cg.showDecisionDialog(false, false);
  }
}

}  // namespace

void pokerOptionsChanged(int32_t element) {
  const int32_t d = dialog();
  if (d == 0) return;
  TPokerArea& a = pokerArea();
  // A preset of the row writes its values (a radio member reports its group box); the
  // variant group names the game the dialog starts.
  const int32_t presetBox = elPokerPresetChecks[1] != 0 ? elementOf(d, elPokerPresetChecks[1]).controller : 0;
  const bool presetChosen = element != 0 && element == presetBox;
  for (int32_t k = 1; k <= 3; k++)
    if (presetChosen && getElementChecked(d, elPokerPresetChecks[k])) writePokerPresetRow(k);
  // A preset whose values were changed since (the seat count stays open) is own rules now.
  if (element != 0 && !presetChosen && presetBox != 0 && !getElementChecked(d, elPokerPresetChecks[4])) {
    const int32_t preset = matchingPokerPreset();
    if (preset == 4 || !getElementChecked(d, elPokerPresetChecks[preset]))
      for (int32_t k = 1; k <= 4; k++) setElementChecked(d, elPokerPresetChecks[k], k == preset ? 1 : 0);
  }
  if (screenMode == 0 && elPokerVariantChecks[1] != 0) applyPokerVariant(0);
  // The money texts follow the currency shown.
  a.chipSet = readOptionEntry(d, elPokerCurrencyList, casinoPreset(gidPoker).currency);
  std::vector<std::string> money, blinds;
  for (int32_t v : kStartMoney) money.push_back(formatMoney(v));
  for (int32_t b : kBlinds) blinds.push_back(blindsText(b));
  refillSelector(d, elPokerStartMoneyList, money);
  refillSelector(d, elPokerBlindsList, blinds);
  a.nameForm = readOptionCheck(d, elPokerAbbreviationCheck) ? 2 : 3;
  a.speedWhenOut = readOptionEntry(d, elPokerSpeedList, 1);
  const uint8_t german = readOptionCheck(d, elPokerTermsCheck) ? 0 : 1;
  if (german != a.germanTerms) {
    a.germanTerms = german;
    redrawTableTexts();
  }
  setElementText(d, elPokerAbbreviationCheck, pokerAbbreviationCaption(a.germanTerms != 0), 0);
  // The rules (from the start money's label to the currency list's last part) stay as the
  // match began while a game is on the table.
  // With the preset row they are open to change only under "Eigene Regeln", as the variant is.
  const bool ownRules = elPokerPresetChecks[4] == 0 || getElementChecked(d, elPokerPresetChecks[4]);
  const uint8_t enabled = screenMode == 0 && ownRules ? 1 : 0;
  for (int32_t e = elPokerStartMoneyList - 1; e <= elPokerCurrencyList + 3; e++) setElementEnabled(d, e, enabled);
  for (int32_t k = 1; k <= 3; k++)
    if (elPokerVariantChecks[k] != 0) setElementEnabled(d, elPokerVariantChecks[k], enabled);
  for (int32_t k = 1; k <= 4; k++)
    if (elPokerPresetChecks[k] != 0) setElementEnabled(d, elPokerPresetChecks[k], screenMode == 0 ? 1 : 0);
}

void applyPokerVariant(int32_t variant) {
  if (variant == 0) variant = pokerDialogVariant();
  if (variant == 0) variant = pokerNoLimit;
  cg.pokerPotLimit = variant == pokerPotLimitVariant ? 1 : 0;
  cg.pokerSplitLimit = variant == pokerSplitLimitVariant ? 1 : 0;
  if (screenMode == 0) {
    // No match on the table: the area answers for the next one (its highscore table, and the
    // terms the help books name the actions in).
    pokerArea().potLimit = cg.pokerPotLimit;
    pokerArea().splitLimit = cg.pokerSplitLimit;
    if (const int32_t d = dialog(); d != 0) pokerArea().germanTerms = readOptionCheck(d, elPokerTermsCheck) ? 0 : 1;
  }
  const TPokerVariantNames& v = pokerVariantNames(variant);
  gameNames[gidPoker] = v.name;
  gameKeys[gidPoker] = v.key;
  gameCodes[gidPoker] = v.code;
  if (dlgGameOptions[gidPoker] != 0) setElementText(dlgGameOptions[gidPoker], 1, v.name, 0);
}
