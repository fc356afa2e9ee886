// The own elements of the options dialogs of poker, Blackjack and "17 und 4". Their order
// fixes the element numbers the saved states and presets follow; the places on the pages are
// ours. The money texts of the bet lists are written again by the games' refresh when a
// dialog opens, in the currency chosen there.
//
// [SECTION] element helpers
// [SECTION] dialogs
#include "shell/casino_options_dialogs.h"

#include <algorithm>
#include <initializer_list>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/texts.h"
#include "games/casino/blackjack_options.h"
#include "shell/game_dialogs.h"
#include "shell/option_elements.h"
#include "shell/options_frame.h"

// [SECTION] element helpers

namespace {

using option_elements::check;
using option_elements::label;
using option_elements::selector;

// A labelled selector on the rules page.
int32_t row(int32_t y, const char* caption, std::initializer_list<const char*> items) {
  label(60, y, caption);
  return selector(280, y + 2, 190, items);
}

void resetButton(TGameId g) {
  elDefaultRulesButton[g] = addElement(ekButton, 440, 397, "Standardregeln", 140, 26, 0.0f, 1.0f);
}

const std::initializer_list<const char*> kCurrencies = {"Euromünzen", "Chips (Euro)", "Chips (Dollar)"};
const std::initializer_list<const char*> kStartMoney = {"1000 €", "2000 €", "5000 €"};
const std::initializer_list<const char*> kRounds = {
    "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",  "15 Runden",
    "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"};

void buildPoker() {
  resetButton(gidPoker);
  elPokerStartMoneyList = row(130, "Startguthaben", kStartMoney);
  elPokerBlindsList = row(165, "Blinds", {"20 (B), 10 (S)", "40 (B), 20 (S)", "100 (B), 50 (S)"});
  elPokerBlindRiseList = row(200, "Blinds erhöhen",
                             {"Nie", "Alle 7 Spiele", "Alle 10 Spiele", "Alle 15 Spiele", "Alle 20 Spiele",
                              "Alle 25 Spiele", "Alle 30 Spiele"});
  elPokerCurrencyList = row(235, "Spielwährung", kCurrencies);
  // Inside the frame's "Optionen" box on the first page, which is wider than the box above it:
  // the abbreviations' caption is the longest line of the page.
  elPokerTermsCheck = check(65, 310, "Offizielle Pokerbegriffe verwenden (Englisch)");
  elPokerAbbreviationCheck = check(65, 338, pokerAbbreviationCaption(true));
  // The label starts left of the check boxes' text, so that it ends before the left arrow.
  label(80, 372, "Geschwindigkeit, wenn man gepasst hat");
  elPokerSpeedList = selector(432, 374, 100, {"Normal", "Doppelt", "Dreifach"});
}

// The rows both Blackjack dialogs share, the deck row's items first.
void blackjackRows(TGameId g, std::initializer_list<const char*> decks) {
  TBlackjackElements& e = blackjackElements(g);
  resetButton(g);
  e.deckList = row(125, "Kartenblatt", decks);
  e.startMoneyList = row(155, "Startguthaben", kStartMoney);
  e.currencyList = row(185, "Spielwährung", kCurrencies);
  // In euro chips until the refresh writes them in the dialog's currency.
  const bool variant = g == gidSiebzehnUndVier;
  e.minBetList = row(215, "Mindesteinsatz", {});
  for (const std::string& item : blackjackMinBetTexts(variant, 2)) addItem(e.minBetList, item, 0);
  e.maxBetList = row(245, "Höchsteinsatz", {});
  for (const std::string& item : blackjackMaxBetTexts(variant, 2)) addItem(e.maxBetList, item, 0);
}

void buildBlackjack() {
  TBlackjackElements& e = blackjackElements(gidBlackjack);
  blackjackRows(gidBlackjack, {"1 Satz (52 Karten)", "2 Sätze (104 Karten)", "3 Sätze (156 Karten)"});
  e.cardList = row(275, "Zweite Karte", {"Bei allen offen", "Bei Dealer verdeckt", "Bei allen verdeckt"});
  e.soft17Check = check(60, 308, "Dealer zieht bei \"Soft 17\" (As und 6) keine weitere Karte   ");
  e.reshuffleCheck = check(60, 334, "Stapel vor jedem Spiel mischen   ");
  e.doubleCheck = check(60, 360, "Verdoppeln erlaubt  ");
  label(0, 0, "Rundenzahl");
  selector(0, 0, 160, kRounds);
}

void buildSiebzehnUndVier() {
  TBlackjackElements& e = blackjackElements(gidSiebzehnUndVier);
  blackjackRows(gidSiebzehnUndVier, {"1 Satz (32 Karten)", "2 Sätze (64 Karten)", "3 Sätze (96 Karten)"});
  e.cardList = row(275, "Dealer wechselt",
                   {"Nur wenn D. pleite ist", "Alle 3 Runden", "Alle 5 Runden", "Alle 10 Runden"});
  e.twoAcesCheck = check(60, 308, "Zwei Asse gewinnen doppelt   ");
  e.reshuffleCheck = check(60, 334, "Stapel vor jedem Spiel mischen   ");
  label(0, 0, "Rundenzahl");
  selector(0, 0, 160, kRounds);
}

}  // namespace

// [SECTION] dialogs

bool buildCasinoOptionElements(TGameId g) {
  switch (g) {
    case gidPoker: buildPoker(); return true;
    case gidBlackjack: buildBlackjack(); return true;
    case gidSiebzehnUndVier: buildSiebzehnUndVier(); return true;
    default: return false;
  }
}

void buildCasinoOptionBoxes(TGameId g, int32_t d, int32_t pageGroup) {
  if (g != gidPoker) return;
  setCurrentDialog(d);
  const auto box = [d, pageGroup](int32_t x, const char* caption, int32_t width, int32_t rows) {
    const int32_t e = addElement(ekGroupBox, x, 266, caption, width, 30 + 25 * rows, 0.0f, 1.0f);
    elementOf(d, e).textScale = 1.0f;
    elementOf(d, e).page = pageRules;
    addChild(pageGroup, e);
    return e;
  };
  // The presets on the left, the variant on the right; the check boxes of a box are one
  // radio group.
  const int32_t presets = box(50, "Regelvorgaben", 265, 4);
  const char* const presetCaptions[4] = {"Standard No Limit", "Pot Limit (Euromünzen)", "Split Limit (Dollar)",
                                         "Eigene Regeln"};
  for (int k = 1; k <= 4; k++) {
    elPokerPresetChecks[k] = check(66, 290 + 25 * (k - 1), presetCaptions[k - 1]);
    addChild(presets, elPokerPresetChecks[k]);
  }
  const int32_t variants = box(335, "Variante", 245, 3);
  const char* const variantCaptions[3] = {"No Limit", "Pot Limit", "Split Limit"};
  for (int k = 1; k <= 3; k++) {
    elPokerVariantChecks[k] = check(351, 290 + 25 * (k - 1), variantCaptions[k - 1]);
    addChild(variants, elPokerVariantChecks[k]);
  }
  setElementChecked(d, elPokerPresetChecks[1], 1);
  setElementChecked(d, elPokerVariantChecks[1], 1);
}

bool isCasinoGeneralElement(TGameId g, int32_t element) {
  return g == gidPoker && elPokerTermsCheck != 0 && element >= elPokerTermsCheck && element <= elPokerSpeedList;
}
