// The own elements of the options dialogs of Rommé, Canasta and Gin Rummy. Their order fixes the
// element numbers the saved states and presets follow; the places on the pages are ours.
//
// [SECTION] presets
// [SECTION] element helpers
// [SECTION] dialogs
#include "shell/rummy_options_dialogs.h"

#include <initializer_list>
#include <string>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/game_dialogs.h"
#include "shell/option_elements.h"
#include "shell/options_frame.h"

// [SECTION] presets

namespace {
// Writes the selectors and check boxes for the player count, the round limit and the points limit,
// which the three games share through arrays indexed by game. The numbers stored in those arrays
// must already belong to dialog d.
void writeLimits(int32_t d, TGameId g, const TRummyPreset& p) {
  // A stored number of 0 means the game has no player count selector, so the preset's player count
  // is skipped.
  if (elPlayerCountList[g] != 0) setTopIndex(d, elPlayerCountList[g], p.players);
  setTopIndex(d, elRoundsList[g], p.rounds);
  setTopIndex(d, elPointsList[g], p.points);
  setElementChecked(d, elRoundsCheck[g], p.roundsTicked);
  // The preset holds one flag for both limits. With roundsTicked at 1 the rounds box gets 1 and
  // the points box 0; with 0 it is the other way round, so a preset never leaves both ticked or
  // both clear.
  setElementChecked(d, elPointsCheck[g], p.roundsTicked ? 0 : 1);
}
}  // namespace

// Copies the game's preset into its dialog, element by element. The shared limits go first through
// writeLimits, then the switch adds the game's own selectors and checks. A selector added to one
// of the build functions needs its line here too, or the preset leaves it as it was.
void writeRummyPreset(TGameId g) {
  const int32_t d = dlgGameOptions[g];
  // A dialog number of 0 means there is no dialog to write to, so nothing is touched.
  if (d == 0) return;
  const TRummyPreset& p = rummyPreset(g);
  writeLimits(d, g, p);
  switch (g) {
    case gidRomme:
      setTopIndex(d, elRommeDealerList, p.dealer);
      setTopIndex(d, elRommeNextDealerList, p.nextDealer);
      setTopIndex(d, elRommeDeckList, p.decks);
      setTopIndex(d, elRommeScoringList, p.scoring);
      setTopIndex(d, elRommeJokerList, p.joker);
      setTopIndex(d, elRommeFirstMeldList, p.firstMeld);
      setTopIndex(d, elRommeSortList, p.sort);
      setElementChecked(d, elRommeCornerCheck, p.corner);
      setElementChecked(d, elRommeDuplicateCheck, p.duplicate);
      setElementChecked(d, elRommeLayOffCheck, p.layOff);
      break;
    case gidCanasta:
      setTopIndex(d, elCanastaDealerList, p.dealer);
      setTopIndex(d, elCanastaNextDealerList, p.nextDealer);
      setTopIndex(d, elCanastaDeckList, p.decks);
      setTopIndex(d, elCanastaDealList, p.deal);
      setTopIndex(d, elCanastaDrawList, p.draw);
      setElementChecked(d, elCanastaTeams, p.teams);
      setElementChecked(d, elCanastaWildCheck, p.wild);
      setElementChecked(d, elCanastaFrozenCheck, p.frozen);
      setElementChecked(d, elCanastaNegativeCheck, p.negative);
      setElementChecked(d, elCanastaRedThreeCheck, p.redThree);
      // The eight card and bonus values come from canastaValueInitial, not from the preset record.
      // valueField builds the fields from the same table, so both places put the same text into
      // them. Indexes run from 1 to 8.
      for (int k = 1; k <= 8; k++) setElementText(d, elCanastaValueEdits[k], std::to_string(canastaValueInitial[k]), 0);
      break;
    case gidGinRummy:
      setTopIndex(d, elGinSortList, p.sort);
      setElementChecked(d, elGinOklahomaCheck, p.oklahoma);
      setElementChecked(d, elGinLayOffKnockCheck, p.layOffKnock);
      setElementChecked(d, elGinLayOffGinCheck, p.layOffGin);
      break;
    default: break;
  }
}

// [SECTION] element helpers

namespace {

using option_elements::check;
using option_elements::label;
using option_elements::selector;

// A labelled selector on the rules page.
int32_t row(int32_t y, const char* caption, std::initializer_list<const char*> items, int32_t width = 170) {
  // The caption is made before the selector, and only the selector's number is returned. Swapping
  // the two calls would change the numbers of both.
  label(60, y, caption);
  return selector(250, y + 2, width, items);
}

// A limit's check box that enables its selector; the frame places both.
void limitRow(const char* caption, std::initializer_list<const char*> items) {
  // The box must exist first, because the selector is attached to it as its child. Neither number
  // is returned to the caller; writeLimits reaches these elements through the per-game arrays.
  const int32_t box = check(0, 0, caption);
  addChildToCurrent(box, selector(0, 0, 160, items));
}

int32_t resetButton(const char* caption) { return addElement(ekButton, 440, 397, caption, 140, 26, 0.0f, 1.0f); }

// Presets pick an entry by its position, so inserting or reordering entries here changes what a
// stored dealer number means, in Rommé and Canasta alike.
const std::initializer_list<const char*> kDealers = {"Zufall",    "Spieler 1", "Spieler 2", "Spieler 3",
                                                     "Spieler 4", "Spieler 5", "Spieler 6"};
const std::initializer_list<const char*> kNextDealers = {"Zufall",       "Letzter Spieler", "Gewinner",
                                                         "Verlierer",    "Uhrzeigersinn",   "gegen Uhrzeiger",
                                                         "wie 1. Geber"};
// Shared by Rommé and Canasta. Gin Rummy has its own list, also of 16 entries, which differs only
// in the fifteenth: 100 rounds instead of 200.
const std::initializer_list<const char*> kRounds200 = {
    "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",  "15 Runden",
    "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "200 Runden", "Keine Grenze"};
const std::initializer_list<const char*> kSort = {"Kartenfarbe", "Kartenwert"};

void buildRomme() {
  elDefaultRulesButton[gidRomme] = resetButton("Standardregeln");
  elRommeDealerList = row(125, "1. Kartengeber", kDealers);
  elRommeNextDealerList = row(155, "Nächster Geber", kNextDealers);
  elRommeDeckList = row(185, "Kartenblatt", {"1 Satz (52+3)", "2 Sätze (104+6)", "3 Sätze (156+9)"});
  elRommeScoringList = row(215, "Punkte-Wertung", {"Positiv", "Negativ"});
  // The two limit rows stand between the scoring and joker rows for their place in the creation
  // order, not on the page, since their coordinates are 0 here.
  limitRow("Rundenzahl", kRounds200);
  limitRow("Spielen bis", {"100 Punkte", "200 Punkte", "300 Punkte", "400 Punkte", "500 Punkte", "750 Punkte",
                           "1000 Punkte", "1500 Punkte", "2000 Punkte", "2500 Punkte", "3000 Punkte",
                           "4000 Punkte", "5000 Punkte", "10000 Punkte", "Keine Grenze"});
  elRommeJokerList = row(245, "Joker zählt", {"15 Punkte", "20 Punkte", "25 Punkte", "40 Punkte"});
  elRommeFirstMeldList =
      row(275, "1. Satz ab", {"0 Punkte", "20 Punkte", "25 Punkte", "30 Punkte", "35 Punkte", "40 Punkte"});
  elRommeCornerCheck = check(60, 308, "Um die Ecke legen erlauben");
  elRommeDuplicateCheck = check(60, 333, "Doppelte Farben in Sätzen erlauben");
  elRommeLayOffCheck = check(60, 358, "Anlegen an fremde Sätze erlauben");
  // Narrower: its right arrow ends before the reset button beside it.
  elRommeSortList = row(395, "Sortieren nach", kSort, 150);
}

// A value field of the "Abrechnung" page with its caption; two columns of four. Each field
// stands right of the longest caption of its column ("Hand fertigmachen Bonus", "Unechter
// Canasta"), so no field covers the end of a caption.
int32_t valueField(int k, const char* caption) {
  // k counts from 1 down the first column, then down the second. For k = 6, column is 5 / 4 = 1
  // and line is 5 % 4 = 1, so the caption stands at 360, 235 and its field at 520, 237.
  const int32_t column = (k - 1) / 4, line = (k - 1) % 4;
  const int32_t x = column == 0 ? 60 : 360, y = 200 + line * 35;
  label(x, y, caption);
  const std::string initial = std::to_string(canastaValueInitial[k]);
  const float length = k == cvJoker ? 3.0f : 4.0f;
  return addElement(ekEdit, column == 0 ? 290 : 520, y + 2, initial, 60, ifAny, length, 1.0f);
}

// Builds the elements of two pages in one run. Those from elCanastaNegativeCheck to the last value
// field belong to the scoring page, because rummyOptionPage recognises them by that number range.
// A new scoring element must be created inside the range, and a new rules element before it.
void buildCanasta() {
  elDefaultRulesButton[gidCanasta] = resetButton("Zurücksetzen");
  // Same caption and place as the button above, but rummyOptionPage puts this one on the scoring
  // page, so the two do not share a page.
  elDefaultRules2Button[gidCanasta] = resetButton("Zurücksetzen");
  elCanastaDealerList = row(125, "Erster Kartengeber", kDealers);
  elCanastaNextDealerList = row(155, "Nächster Geber", kNextDealers);
  elCanastaDeckList = row(185, "Kartenblatt", {"1 Satz (52+2)", "2 Sätze (104+4)", "3 Sätze (156+6)"});
  limitRow("Rundenzahl", kRounds200);
  limitRow("Spielen bis", {"1000 Punkte", "1500 Punkte", "2000 Punkte", "2500 Punkte", "3000 Punkte",
                           "4000 Punkte", "5000 Punkte", "6000 Punkte", "7500 Punkte", "10000 Punkte",
                           "15000 Punkte", "20000 Punkte", "25000 Punkte", "30000 Punkte", "50000 Punkte",
                           "Keine Grenze"});
  elCanastaDealList = row(215, "Startkarten", {"Standard", "8 Karten", "9 Karten", "10 Karten", "11 Karten",
                                               "12 Karten", "13 Karten", "14 Karten", "15 Karten", "16 Karten"});
  elCanastaDrawList = row(245, "Karten ziehen", {"1 Karte", "2 Karten"});
  elCanastaTeams = check(90, 268, "In Zweierteams spielen (gegenübersitzende Spieler)");
  elCanastaWildCheck = check(60, 285, "Wilde Canastas erlauben");
  elCanastaFrozenCheck = check(60, 315, "Ablagestapel immer eingefroren");
  // The empty caption shows no text, yet it is created in sequence like the others; dropping it
  // would shift the numbers of the elements after it.
  label(60, 345, "");
  // The vertical positions start again at 125 because the scoring page begins here.
  elCanastaNegativeCheck = check(60, 125, "Negative Wertung, wenn kein Canasta vorhanden");
  elCanastaRedThreeCheck = check(60, 155, "Rote 3 immer positiv werten");
  const char* const captions[8] = {"Joker",           "Fertigmachen Bonus", "Hand fertigmachen Bonus",
                                   "Rote 3 Bonus",    "4x Rote 3 Bonus",    "Unechter Canasta",
                                   "Echter Canasta",  "Wilder Canasta"};
  // The captions count from 0 and the values from 1, so k = 1 pairs "Joker" with
  // canastaValueInitial[1]. Both must keep the same order.
  for (int k = 1; k <= 8; k++) elCanastaValueEdits[k] = valueField(k, captions[k - 1]);
}

// Unlike the other two games, the limit rows are created first here, and there are no dealer or
// deck selectors.
void buildGin() {
  elDefaultRulesButton[gidGinRummy] = resetButton("Standardregeln");
  limitRow("Rundenzahl", {"1 Runde", "2 Runden", "3 Runden", "6 Runden", "9 Runden", "10 Runden", "12 Runden",
                          "15 Runden", "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden",
                          "50 Runden", "100 Runden", "Keine Grenze"});
  limitRow("Bis Punktzahl", {"20 Punkte", "40 Punkte", "60 Punkte", "80 Punkte", "100 Punkte", "150 Punkte",
                             "200 Punkte", "300 Punkte", "500 Punkte", "1000 Punkte", "Keine Grenze"});
  elGinSortList = row(130, "Sortieren nach", kSort);
  elGinOklahomaCheck = check(60, 175, "Oklahoma Gin");
  elGinLayOffKnockCheck = check(60, 205, "Zweiter Spieler darf Karten an Hand des Klopfers anlegen");
  elGinLayOffGinCheck = check(60, 235, "Zweiter Spieler darf Karten an Gin-Hand des Klopfers anlegen");
}

}  // namespace

// [SECTION] dialogs

bool buildRummyOptionElements(TGameId g) {
  switch (g) {
    case gidRomme: buildRomme(); return true;
    case gidCanasta: buildCanasta(); return true;
    case gidGinRummy: buildGin(); return true;
    default: return false;
  }
}

int32_t rummyOptionPage(TGameId g, int32_t element) {
  // Refusing 0 first keeps it from matching a button or field whose stored number is still 0.
  if (g != gidCanasta || element == 0) return 0;
  // This button is created near the start of buildCanasta, outside the range tested next, so it
  // needs its own test.
  if (element == elDefaultRules2Button[g]) return pageScoring;
  // The range also takes in the captions that valueField creates between the fields, whose numbers
  // are not stored anywhere.
  if (element >= elCanastaNegativeCheck && element <= elCanastaValueEdits[cvWild]) return pageScoring;
  return 0;
}

void buildRummyOptionBoxes(TGameId g, int32_t d, int32_t pageGroup) {
  if (g != gidCanasta) return;
  // A page no button selects holds the heading; the value fields keep their own page.
  setCurrentDialog(d);
  // The box runs from 50 to 590 across and 180 to 340 down, which encloses both columns of value
  // fields: the right one ends at 520 + 60 = 580, and the last line starts at 200 + 3 * 35 = 305.
  // Moving the fields means resizing it.
  elCanastaScoringBox = addElement(ekGroupBox, 50, 180, "Abrechnung", 540, 160, 0.0f, 1.0f);
  addChild(pageGroup, elCanastaScoringBox);
  // The page is set directly because the box is created after the value fields, so its number lies
  // outside the range that rummyOptionPage maps to the scoring page.
  elementOf(d, elCanastaScoringBox).page = -1;
  setElementVisible(d, elCanastaScoringBox, 0);
}
