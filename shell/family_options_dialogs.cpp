// The own elements of the options dialogs of Mau-Mau, Schwimmen, War, Go Fish and Old Maid. Their
// order fixes the element numbers the saved states and presets follow; the places on the
// pages are ours.
//
// [SECTION] presets
// [SECTION] element helpers
// [SECTION] dialogs
#include "shell/family_options_dialogs.h"

#include <initializer_list>
#include <string>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/texts.h"
#include "shell/game_dialogs.h"
#include "shell/option_elements.h"
#include "shell/options_frame.h"

// [SECTION] presets

namespace {
// Mau-Mau keeps its preset in a record of its own, so none of the values come from familyPreset.
// Called only through writeFamilyPreset, which has already made sure that the dialog exists.
void writeMaumauPreset(int32_t d) {
  const TMaumauPreset& p = maumauPreset;
  setTopIndex(d, elPlayerCountList[gidMauMau], p.players);
  setTopIndex(d, elRoundsList[gidMauMau], p.rounds);
  setTopIndex(d, elPointsList[gidMauMau], p.points);
  setElementChecked(d, elRoundsCheck[gidMauMau], p.roundsTicked);
  // The points box is derived from the rounds box, so exactly one of the two limits ends up
  // ticked: roundsTicked 1 gives 1 and 0, roundsTicked 0 gives 0 and 1.
  setElementChecked(d, elPointsCheck[gidMauMau], p.roundsTicked ? 0 : 1);
  setTopIndex(d, elMaumauDealerList, p.dealer);
  setTopIndex(d, elMaumauDeckList, p.decks);
  setTopIndex(d, elMaumauDealList, p.deal);
  setTopIndex(d, elMaumauScoringList, p.scoring);
  // The element array counts from 1 and the preset's array from 0, so list 3 takes cards[2].
  for (int k = 1; k <= 5; k++) setTopIndex(d, elMaumauCardLists[k], p.cards[k - 1]);
  setTopIndex(d, elMaumauStackDrawList, p.stackDraw);
  setTopIndex(d, elMaumauStackSkipList, p.stackSkip);
  setTopIndex(d, elMaumauSortList, p.sort);
  setElementChecked(d, elMaumauJackOnJackCheck, p.jackOnJack);
  setElementChecked(d, elMaumauReshuffleCheck, p.reshuffle);
  setElementChecked(d, elMaumauAnnounceCheck, p.announce);
}
}  // namespace

// Writes the part common to the games first, then the game's own elements in the switch. Mau-Mau
// leaves early with its own function, and a game without a case gets only the common part.
void writeFamilyPreset(TGameId g) {
  const int32_t d = dlgGameOptions[g];
  // The number is 0 until the dialog build has run; the preset is then dropped without a message.
  if (d == 0) return;
  if (g == gidMauMau) return writeMaumauPreset(d);
  const TFamilyPreset& p = familyPreset(g);
  // A game may have no player count list, which its number 0 tells. The rounds and points lists
  // are written without such a test, so both must exist for the game passed in.
  if (elPlayerCountList[g] != 0) setTopIndex(d, elPlayerCountList[g], p.players);
  setTopIndex(d, elRoundsList[g], p.rounds);
  setTopIndex(d, elPointsList[g], p.points);
  // The number may belong to an element that is no check box, hence the look at its kind. The
  // points box is not tested itself; it is taken to be of the same kind as the rounds box.
  if (elRoundsCheck[g] != 0 && elementOf(d, elRoundsCheck[g]).kind == ekCheckBox) {
    setElementChecked(d, elRoundsCheck[g], p.roundsTicked);
    setElementChecked(d, elPointsCheck[g], p.roundsTicked ? 0 : 1);
  }
  switch (g) {
    case gidSchwimmen:
      setTopIndex(d, elSchwimmenDealerList, p.dealer);
      setTopIndex(d, elSchwimmenScoringList, p.scoring);
      setElementChecked(d, elSchwimmenTripleCheck, p.triple);
      setElementChecked(d, elSchwimmenSwapAllCheck, p.swapAll);
      break;
    case gidWar:
      setElementChecked(d, elWarJokerCheck, p.joker);
      // The four choices work as one: warWin 3 ticks "9 Wars" and clears the other three. A value
      // outside 1 to 4 would clear all of them.
      for (int k = 1; k <= 4; k++) setElementChecked(d, elWarWinChoices[k], k == p.warWin ? 1 : 0);
      break;
    case gidGoFish:
      setTopIndex(d, elGoFishDealList, p.deal);
      setElementChecked(d, elGoFishPairsCheck, p.pairs);
      setElementChecked(d, elGoFishSpreadCheck, p.spread);
      setTopIndex(d, elGoFishEmptyHandList, p.emptyHand);
      break;
    case gidOldMaid:
      setElementChecked(d, elOldMaidColourCheck, p.colour);
      setTopIndex(d, elOldMaidCardList, p.maidCard);
      setTopIndex(d, elOldMaidDrawList, p.drawFrom);
      break;
    default: break;
  }
}

// [SECTION] element helpers

namespace {

using option_elements::check;
using option_elements::label;
using option_elements::selector;

// Adds to the dialog under construction and reads the new number back from that same dialog, so
// the right dialog must be current first. buildFamilyOptionBoxes calls setCurrentDialog for this
// reason.
int32_t groupBox(int32_t x, int32_t y, const char* caption, int32_t width, int32_t height) {
  const int32_t e = addElement(ekGroupBox, x, y, caption, width, height, 0.0f, 1.0f);
  elementOf(vtl.buildDialog, e).textScale = 1.0f;
  return e;
}

// Each of the five builders calls this first, so the button is numbered ahead of the game's own
// lists and boxes.
void resetButton(TGameId g) {
  elDefaultRulesButton[g] = addElement(ekButton, 440, 397, "Standardregeln", 140, 26, 0.0f, 1.0f);
}

// Presets store a position in this list, counted from 1: entry 6 is "10 Runden", entry 16 is no
// limit. Inserting or reordering entries changes what a stored position means.
const std::initializer_list<const char*> kRounds100 = {
    "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",  "15 Runden",
    "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"};
// Shared by War, Go Fish and Old Maid; a change here reaches all three. Mau-Mau and Schwimmen pass
// lists of their own.
const std::initializer_list<const char*> kPoints10 = {"10 Punkte",  "20 Punkte",  "30 Punkte",  "40 Punkte",
                                                      "50 Punkte",  "75 Punkte",  "100 Punkte", "150 Punkte",
                                                      "200 Punkte", "Keine Grenze"};

// A limit's check box that enables its selector.
void limitRow(const char* caption, std::initializer_list<const char*> items) {
  // The box is made before its selector because its number is needed as the parent. Neither number
  // is handed back; every builder makes the rounds row first and the points row second, and that
  // order must stay.
  const int32_t box = check(0, 0, caption);
  addChildToCurrent(box, selector(0, 0, 160, items));
}

// The special-card lists get their items from the display settings (the card style's names).
// Their captions are too long to share a row with the column left of them: each selector
// stands below its caption, right-aligned with the stacking rows.
int32_t cardRow(int32_t y, const char* caption) {
  label(360, y, caption);
  // The right edge is 447 + 147 = 594, the same as 366 + 228 = 594 for the stacking selectors;
  // change both sums together.
  return selector(447, y + 24, 147, {});
}

void stackingRow(int32_t y, const char* caption) {
  elementOf(vtl.buildDialog, label(45, y, caption)).textScale = 0.8f;
}

void buildMaumau() {
  resetButton(gidMauMau);
  // Every selector's left arrow stands right of its caption's end.
  label(45, 130, "Kartengeber");
  // "Zufall" is entry 1, so a player's entry is one higher than the player's number: "Spieler 3"
  // is entry 4.
  elMaumauDealerList =
      selector(190, 132, 140, {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4", "Spieler 5", "Spieler 6"});
  label(45, 160, "Kartenblatt");
  elMaumauDeckList = selector(190, 162, 140, {"1x 32 Karten", "2x 32 Karten"});
  label(45, 190, "Startkarten");
  // The entry number is two less than the number of cards: entry 3 deals 5.
  elMaumauDealList = selector(190, 192, 140, {"3 Karten", "4 Karten", "5 Karten", "6 Karten", "7 Karten"});
  label(45, 220, "Punkte-Wertung");
  elMaumauScoringList = selector(190, 222, 140, {"Positiv", "Negativ"});
  // Here the limit rows follow the four selectors of the left column, while War, Go Fish and Old
  // Maid make them right after the reset button. Moving them to match would renumber the elements.
  limitRow("Rundenzahl", kRounds100);
  limitRow("Bis Punktzahl", {"100 Punkte", "150 Punkte", "200 Punkte", "250 Punkte", "300 Punkte", "400 Punkte",
                             "500 Punkte", "600 Punkte", "800 Punkte", "1000 Punkte", "1200 Punkte", "1500 Punkte",
                             "2000 Punkte", "Keine Grenze"});
  // The last two special cards and the jack rule are fixed at start-up onto a page no button
  // shows; there they stand apart from each other.
  elMaumauCardLists[1] = cardRow(122, "Karte \"2 Ziehen\"");
  elMaumauCardLists[2] = cardRow(170, "Karte \"Aussetzen\"");
  elMaumauCardLists[3] = cardRow(218, "Karte \"Richtungswechsel\"");
  // Lists 4 and 5 reuse the heights 122 and 170 of lists 1 and 2, which works only while they are
  // on a different page.
  elMaumauCardLists[4] = cardRow(122, "Karte \"Nochmal ablegen\"");
  elMaumauCardLists[5] = cardRow(170, "Karte \"Farbe wählen\"");
  // The stacking rows' captions and entries are both long: the captions in a smaller size leave
  // the entries a face they fit.
  stackingRow(272, "Mehrere \"2 Ziehen\"-Karten aufeinander gelegt");
  elMaumauStackDrawList = selector(366, 274, 228, {"Nur 2 Karten ziehen", "4,6 usw. Karten ziehen"});
  stackingRow(300, "Mehrere \"Aussetzen\"-Karten aufeinander gel.");
  elMaumauStackSkipList = selector(366, 302, 228, {"Nur einer setzt aus", "Mehrere setzen aus"});
  elMaumauJackOnJackCheck = check(45, 130, "Bube darf auf Bube gelegt werden");
  // This label takes an element number of its own, so removing it would shift the sort selector
  // and the two check boxes made after it.
  label(60, 380, "");
  elMaumauSortList = selector(80, 402, 150, {"Kartenfarbe", "Kartenwert"});
  elMaumauReshuffleCheck = check(45, 328, "Karten neu mischen, wenn der Stapel aufgebraucht ist");
  elMaumauAnnounceCheck = check(45, 354, "Wer die letzte Karte nicht ankündigt, muss 2 Karten ziehen");
}

void buildSchwimmen() {
  resetButton(gidSchwimmen);
  label(60, 130, "Kartengeber");
  elSchwimmenDealerList = selector(230, 132, 150,
                                   {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4", "Spieler 5",
                                    "Spieler 6"});
  label(60, 165, "Punkte-Wertung");
  elSchwimmenScoringList = selector(230, 167, 150, {"Positiv", "Negativ"});
  // As long as kRounds100 but not interchangeable with it: entry 15 is "200 Runden" here and "100
  // Runden" there.
  limitRow("Rundenzahl", {"1 Runde", "2 Runden", "3 Runden", "6 Runden", "9 Runden", "10 Runden", "12 Runden",
                          "15 Runden", "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden",
                          "200 Runden", "Keine Grenze"});
  limitRow("Spielen bis", {"3 Punkte", "5 Punkte", "10 Punkte", "12 Punkte", "15 Punkte", "20 Punkte", "25 Punkte",
                           "30 Punkte", "40 Punkte", "50 Punkte", "75 Punkte", "100 Punkte", "200 Punkte",
                           "Keine Grenze"});
  elSchwimmenTripleCheck = check(60, 210, "Mit 3er Pasch");
  elSchwimmenSwapAllCheck = check(60, 240, "Alle Karten tauschen erlaubt");
}

// The four winning choices are not made here. They follow in buildFamilyOptionBoxes, once the page
// group they hang under exists.
void buildWar() {
  resetButton(gidWar);
  limitRow("Rundenzahl", kRounds100);
  limitRow("Bis Punktzahl", kPoints10);
  elWarJokerCheck = check(60, 130, "Automatischer War bei einer Jokerkarte");
}

void buildGoFish() {
  resetButton(gidGoFish);
  limitRow("Rundenzahl", kRounds100);
  limitRow("Bis Punktzahl", kPoints10);
  label(60, 130, "Startkarten");
  // The entry number is four less than the number of cards: entry 3 deals 7.
  elGoFishDealList = selector(330, 132, 150, {"5 Karten", "6 Karten", "7 Karten", "8 Karten", "9 Karten"});
  elGoFishPairsCheck = check(60, 170, "Paare statt Quartette auslegen");
  elGoFishSpreadCheck = check(60, 200, "Karten aus einer Kartenmenge statt von einem Stapel ziehen");
  label(60, 240, "Wenn ein Spieler keine Karten mehr hat:");
  elGoFishEmptyHandList = selector(330, 270, 220,
                                   {"Nicht nachziehen", "1 Karte nachziehen", "Startkartensatz nachziehen",
                                    "Spiel ist beendet"});
}

void buildOldMaid() {
  resetButton(gidOldMaid);
  limitRow("Rundenzahl", kRounds100);
  limitRow("Bis Punktzahl", kPoints10);
  // The suit tokens in the caption are replaced before the check box is made, so the box receives
  // the finished text.
  elOldMaidColourCheck =
      check(60, 130, replaceSuitTokens("Bei einem Paar müssen die Farben passen (s_kreuz+s_pik,s_herz+s_karo)"));
  label(60, 170, "Old Maid Karte");
  elOldMaidCardList = selector(300, 172, 150, {"Pik Dame", "Joker"});
  label(60, 205, "Karte ziehen von");
  elOldMaidDrawList = selector(300, 207, 180, {"Rechtem Spieler", "Beliebigem Spieler"});
}

}  // namespace

// [SECTION] dialogs

bool buildFamilyOptionElements(TGameId g) {
  // The builders take no dialog number, so the game's options dialog must be the one under
  // construction. False means that nothing was added.
  switch (g) {
    case gidMauMau: buildMaumau(); return true;
    case gidSchwimmen: buildSchwimmen(); return true;
    case gidWar: buildWar(); return true;
    case gidGoFish: buildGoFish(); return true;
    case gidOldMaid: buildOldMaid(); return true;
    default: return false;
  }
}

// Must run after buildFamilyOptionElements, since the Mau-Mau frame is measured from the sort
// selector made there. Games other than Mau-Mau and War return with nothing changed.
void buildFamilyOptionBoxes(TGameId g, int32_t d, int32_t pageGroup) {
  if (g == gidMauMau) {
    // A frame around the sort selector, which stays the page's own element.
    setCurrentDialog(d);
    const TVTLElement& sort = elementOf(d, elMaumauSortList);
    // With the selector still at 80, 402 the frame starts at 60, 374 and reaches 260, 434. It
    // follows the selector's position but not its width, which is 150 within the fixed 200.
    elMaumauSortBox = groupBox(sort.x - 20, sort.y - 28, "Sortieren nach", 200, 60);
    elementOf(d, elMaumauSortBox).page = pageRules;
    addChild(pageGroup, elMaumauSortBox);
    return;
  }
  if (g != gidWar) return;
  setCurrentDialog(d);
  const int32_t box = groupBox(50, 170, "Spielgewinn bei", 540, 150);
  // The page is set on the box alone; the choices are tied to it as its children below.
  elementOf(d, box).page = pageRules;
  addChild(pageGroup, box);
  const char* const wins[4] = {"3 Wars", "6 Wars", "9 Wars", "Spielen, bis einer keine Karten mehr hat"};
  for (int k = 1; k <= 4; k++) {
    // The rows lie at 200, 228, 256 and 284, inside the box that ends at 170 + 150 = 320. A fifth
    // choice at 312 would need a taller box.
    elWarWinChoices[k] = check(70, 200 + 28 * (k - 1), wins[k - 1]);
    addChild(box, elWarWinChoices[k]);
  }
}
