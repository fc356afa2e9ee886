// The options dialogs of Rommé, Canasta and Gin Rummy: the element numbers, kinds, captions and
// pages, the readers with their presets and value fields, and the refresh after a change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_names.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "games/rummy/canasta_new_game.h"
#include "games/rummy/canasta_registration.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/romme_new_game.h"
#include "games/rummy/romme_registration.h"
#include "games/rummy/romme_state.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "shell/rummy_options_dialogs.h"
#include "shell/sort_menus.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "core/cards.h"
#include "tests/engine/engine_fixture.h"
#include "tests/shell/german_dialogs.h"

namespace fs = std::filesystem;

// Fixture for checking the options dialogs without playing a hand. SetUp builds the German dialogs
// afresh and then empties the shared Rommé and Canasta state, so a test starts from its own
// preset. A typical test writes the preset, changes some entries, runs a reader or a click, and
// compares the game's options or the dialog with what the rules demand.
class RummyOptionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadGermanEngineDialogs(folder_);
    Tglapp::diagcreate();
    // Options, variant flag and everything else in the two areas are global and would otherwise
    // carry over from the test before, for instance a Gin Rummy flag that sends Rommé's reader to
    // the other dialog.
    rommeArea() = TRommeArea{};
    canastaArea() = TCanastaArea{};
  }
  void TearDown() override {
    // The refresh tests register their game; clearing the hook for both games also covers tests
    // that registered neither, and keeps a later test's clicks from running it.
    for (TGameId g : {gidRomme, gidCanasta}) setOptionsRefresh(g, nullptr);
    cg.gameId = gidNone;
    // The dialog numbers go before the base class tears the engine down, in the reverse order of
    // SetUp.
    clearGameDialogNumbers();
    EngineTest::TearDown();
  }
};

namespace {

// One expected element of a dialog. Elements missing from a table are not checked by it, so gaps
// in the numbers are allowed.
struct TRow {
  int32_t element;
  uint8_t kind;
  std::string caption;  // a selector's first and last item, one blank between
  // -1 appears just for Canasta's element 83, which stays hidden on both the scoring and the rules
  // page.
  int16_t page;
};

// Compares a dialog with its table. A failed ASSERT leaves only this helper, and the calling test
// goes on with its own checks.
void checkRows(TGameId g, const std::vector<TRow>& rows) {
  SCOPED_TRACE(gameNames[g]);
  const int32_t d = dlgGameOptions[g];
  // Number 0 stands for a dialog that was not created; looking up elements in it would make the
  // rows below meaningless.
  ASSERT_NE(d, 0);
  // Canasta's start button has a shorter caption, which its own test checks.
  if (g != gidCanasta) {
    EXPECT_EQ(getElementText(d, 2), "Spiel Starten");
  }
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.element);
    const TVTLElement& el = elementOf(d, r.element);
    // The casts make a failure print numbers; a uint8_t would be printed as a character.
    EXPECT_EQ(int(el.kind), int(r.kind));
    if (r.kind == ekSelector) {
      // A selector's own text is the same for all of them, so its first and last items identify it
      // instead.
      EXPECT_EQ(getElementText(d, r.element), "HorList2");
      // Items count from 1 and the two are joined by a bar: a dealer list from "Zufall" to
      // "Spieler 6" gives "Zufall|Spieler 6".
      EXPECT_EQ(getItem(d, r.element, 1) + "|" + getItem(d, r.element, el.Stringscount), r.caption);
      // A selector takes four numbers, the list itself and three parts that name it as their
      // controller. That is why Rommé's selector 5 is followed by element 9.
      for (int32_t part = 1; part <= 3; part++) EXPECT_EQ(elementOf(d, r.element + part).controller, r.element);
    } else {
      EXPECT_EQ(getElementText(d, r.element), r.caption);
    }
    EXPECT_EQ(el.page, r.page);
  }
}

// Writes the entry directly, counted from 1 and without a range check, so that a test can also set
// 0 or an entry past the end.
void show(TGameId g, int32_t element, int32_t entry) { elementOf(dlgGameOptions[g], element).TopIndex = int16_t(entry); }
void tick(TGameId g, int32_t element, uint8_t on) { setElementChecked(dlgGameOptions[g], element, on); }

// Shared by Rommé and Canasta. The ends alone do not fix what lies between: entry 15 is "200
// Runden" in Rommé but "100 Runden" in Gin Rummy, which is why those tests check it separately.
const std::string kRounds = "1 Runde|Keine Grenze";

}  // namespace

// [SECTION] elements

TEST_F(RummyOptionsTest, RommesElementsAndFrame) {
  checkRows(gidRomme, {{3, ekButton, "Standardregeln", pageRules},
                       {4, ekLabel, "1. Kartengeber", pageRules},
                       {5, ekSelector, "Zufall|Spieler 6", pageRules},
                       {9, ekLabel, "Nächster Geber", pageRules},
                       {10, ekSelector, "Zufall|wie 1. Geber", pageRules},
                       {14, ekLabel, "Kartenblatt", pageRules},
                       {15, ekSelector, "1 Satz (52+3)|3 Sätze (156+9)", pageRules},
                       {19, ekLabel, "Punkte-Wertung", pageRules},
                       {20, ekSelector, "Positiv|Negativ", pageRules},
                       {24, ekCheckBox, "Rundenzahl", pageGeneral},
                       {25, ekSelector, kRounds, pageGeneral},
                       {29, ekCheckBox, "Spielen bis", pageGeneral},
                       {30, ekSelector, "100 Punkte|Keine Grenze", pageGeneral},
                       {34, ekLabel, "Joker zählt", pageRules},
                       {35, ekSelector, "15 Punkte|40 Punkte", pageRules},
                       {39, ekLabel, "1. Satz ab", pageRules},
                       {40, ekSelector, "0 Punkte|40 Punkte", pageRules},
                       {44, ekCheckBox, "Um die Ecke legen erlauben", pageRules},
                       {45, ekCheckBox, "Doppelte Farben in Sätzen erlauben", pageRules},
                       {46, ekCheckBox, "Anlegen an fremde Sätze erlauben", pageRules},
                       {47, ekLabel, "Sortieren nach", pageRules},
                       {48, ekSelector, "Kartenfarbe|Kartenwert", pageRules}});
  const int32_t d = dlgGameOptions[gidRomme];
  EXPECT_EQ(getItem(d, 25, 15), "200 Runden");
  // The frame's elements follow the game's own: the last selector starts at 48 and takes 48 to 51,
  // so the tab group is 52. Inserting an option earlier shifts all the numbers after it.
  EXPECT_EQ(elTabGroup[gidRomme], 52);
  EXPECT_EQ(elPlayerNameEdit[gidRomme], 54);
  EXPECT_EQ(elDifficultyList[gidRomme], 56);
  EXPECT_EQ(elPlayerCountList[gidRomme], 61);
  EXPECT_EQ(elGenderList[gidRomme], 65);
  EXPECT_EQ(elBackButton[gidRomme], 69);
  EXPECT_EQ(elTabRulesButton[gidRomme], 71);
  // The last tab button is also the last element, so an extra element at the end shows up here.
  EXPECT_EQ(dialogOf(d).count, 71);
  // These return the selector, not the check box before it: 25 rather than 24, and 30 rather than
  // 29.
  EXPECT_EQ(Tglapp::getRundenElem(gidRomme), 25);
  EXPECT_EQ(Tglapp::getPunkteElem(gidRomme), 30);
  EXPECT_EQ(elRommeSortList, 48);
}

TEST_F(RummyOptionsTest, CanastasElementsFrameAndScoringPage) {
  EXPECT_EQ(getElementText(dlgGameOptions[gidCanasta], 2), "Starten");
  // Captions that sit beside a listed field, such as 50 or 52, are left out of the table; the
  // visibility loop further down still covers those on the scoring page.
  checkRows(gidCanasta, {{3, ekButton, "Zurücksetzen", pageRules},
                         {4, ekButton, "Zurücksetzen", pageScoring},
                         {5, ekLabel, "Erster Kartengeber", pageRules},
                         {6, ekSelector, "Zufall|Spieler 6", pageRules},
                         {11, ekSelector, "Zufall|wie 1. Geber", pageRules},
                         {16, ekSelector, "1 Satz (52+2)|3 Sätze (156+6)", pageRules},
                         {20, ekCheckBox, "Rundenzahl", pageGeneral},
                         {21, ekSelector, kRounds, pageGeneral},
                         {25, ekCheckBox, "Spielen bis", pageGeneral},
                         {26, ekSelector, "1000 Punkte|Keine Grenze", pageGeneral},
                         {30, ekLabel, "Startkarten", pageRules},
                         {31, ekSelector, "Standard|16 Karten", pageRules},
                         {35, ekLabel, "Karten ziehen", pageRules},
                         {36, ekSelector, "1 Karte|2 Karten", pageRules},
                         {40, ekCheckBox, "In Zweierteams spielen (gegenübersitzende Spieler)", pageGeneral},
                         {41, ekCheckBox, "Wilde Canastas erlauben", pageRules},
                         {42, ekCheckBox, "Ablagestapel immer eingefroren", pageRules},
                         {43, ekLabel, "", pageRules},
                         {44, ekCheckBox, "Negative Wertung, wenn kein Canasta vorhanden", pageScoring},
                         {45, ekCheckBox, "Rote 3 immer positiv werten", pageScoring},
                         {46, ekLabel, "Joker", pageScoring},
                         {47, ekEdit, "50", pageScoring},
                         {48, ekLabel, "Fertigmachen Bonus", pageScoring},
                         {49, ekEdit, "100", pageScoring},
                         {51, ekEdit, "200", pageScoring},
                         {53, ekEdit, "100", pageScoring},
                         {55, ekEdit, "800", pageScoring},
                         {56, ekLabel, "Unechter Canasta", pageScoring},
                         {57, ekEdit, "300", pageScoring},
                         {59, ekEdit, "500", pageScoring},
                         {60, ekLabel, "Wilder Canasta", pageScoring},
                         {61, ekEdit, "1000", pageScoring},
                         {83, ekGroupBox, "Abrechnung", -1}});
  const int32_t d = dlgGameOptions[gidCanasta];
  // Each page with rules has its own reset button, since a button shows only on its page.
  EXPECT_EQ(elDefaultRulesButton[gidCanasta], 3);
  EXPECT_EQ(elDefaultRules2Button[gidCanasta], 4);
  EXPECT_EQ(elCanastaTeams, 40);
  EXPECT_EQ(elTabGroup[gidCanasta], 62);
  EXPECT_EQ(elDifficultyList[gidCanasta], 66);
  EXPECT_EQ(elPlayerCountList[gidCanasta], 71);
  EXPECT_EQ(elGenderList[gidCanasta], 75);
  EXPECT_EQ(getElementText(d, 77), "Spieler");
  EXPECT_EQ(getElementText(d, 78), "Spieldauer");
  EXPECT_EQ(elBackButton[gidCanasta], 79);
  EXPECT_EQ(elTabScoringButton[gidCanasta], 82);
  EXPECT_EQ(getElementText(d, 82), "Abrechnung");
  EXPECT_EQ(dialogOf(d).count, 83);
  // The hidden box belongs to the tab group, 62, like a page of its own.
  EXPECT_EQ(elementOf(d, 83).controller, 62);
  EXPECT_EQ(Tglapp::getRundenElem(gidCanasta), 21);
  EXPECT_EQ(Tglapp::getPunkteElem(gidCanasta), 26);
  EXPECT_EQ(elementOf(d, 47).rows, 3) << "the joker's field takes three characters";
  EXPECT_EQ(elementOf(d, 49).rows, 4);

  // The "Abrechnung" button shows the scoring page with the second reset; 83 stays hidden.
  cg.gameId = gidCanasta;
  optionsDialogClick(d, elTabScoringButton[gidCanasta]);
  // Reads the flag anew at each call, so it serves after both clicks.
  const auto shown = [&](int32_t e) { return elementOf(d, e).visible != 0; };
  // Runs over labels and fields alike, including numbers the table skips.
  for (int32_t e = 44; e <= 61; e++) EXPECT_TRUE(shown(e)) << e;
  EXPECT_TRUE(shown(4));
  EXPECT_FALSE(shown(3));
  EXPECT_FALSE(shown(41));
  EXPECT_FALSE(shown(83));
  // Going back must hide the scoring fields again and bring the rules back, not just add a page to
  // what is visible.
  optionsDialogClick(d, elTabRulesButton[gidCanasta]);
  EXPECT_FALSE(shown(83));
  EXPECT_FALSE(shown(47));
  EXPECT_TRUE(shown(41));
}

TEST_F(RummyOptionsTest, GinRummysElementsAndFrame) {
  checkRows(gidGinRummy, {{3, ekButton, "Standardregeln", pageRules},
                          {4, ekCheckBox, "Rundenzahl", pageGeneral},
                          {5, ekSelector, "1 Runde|Keine Grenze", pageGeneral},
                          {9, ekCheckBox, "Bis Punktzahl", pageGeneral},
                          {10, ekSelector, "20 Punkte|Keine Grenze", pageGeneral},
                          {14, ekLabel, "Sortieren nach", pageRules},
                          {15, ekSelector, "Kartenfarbe|Kartenwert", pageRules},
                          {19, ekCheckBox, "Oklahoma Gin", pageRules},
                          {20, ekCheckBox, "Zweiter Spieler darf Karten an Hand des Klopfers anlegen", pageRules},
                          {21, ekCheckBox, "Zweiter Spieler darf Karten an Gin-Hand des Klopfers anlegen",
                           pageRules}});
  const int32_t d = dlgGameOptions[gidGinRummy];
  EXPECT_EQ(getItem(d, 5, 15), "100 Runden");
  EXPECT_EQ(elTabGroup[gidGinRummy], 22);
  EXPECT_EQ(elDifficultyList[gidGinRummy], 26);
  // 0 means that there is no such selector: Gin Rummy has two players, and its reader sets that
  // count itself.
  EXPECT_EQ(elPlayerCountList[gidGinRummy], 0);
  EXPECT_EQ(elGenderList[gidGinRummy], 30);
  EXPECT_EQ(getElementText(d, 32), "Spieler");
  EXPECT_EQ(elBackButton[gidGinRummy], 34);
  EXPECT_EQ(dialogOf(d).count, 36);
  EXPECT_EQ(Tglapp::getRundenElem(gidGinRummy), 5);
  EXPECT_EQ(Tglapp::getPunkteElem(gidGinRummy), 10);
}

// [SECTION] readers

TEST_F(RummyOptionsTest, RommeReadsItsDialogAndThePresetForEntriesItDoesNotOffer) {
  const TGameId g = gidRomme;
  // Fills the dialog with the preset first, so the lines below change single entries and the rest
  // keep known values.
  writeRummyPreset(g);
  // The count starts at two players, so entry n means n + 1.
  show(g, elPlayerCountList[g], 5);  // six players
  // "Zufall" is entry 1, which puts player n at entry n + 1. The option keeps the entry number,
  // hence 7 and not 6 below.
  show(g, elRommeDealerList, 7);     // "Spieler 6"
  show(g, elRommeNextDealerList, 6);
  // Entry 2 is "Negativ", so the flag for positive scoring becomes 0.
  show(g, elRommeScoringList, 2);
  show(g, elRommeDeckList, 3);
  tick(g, elRommeCornerCheck, 1);
  show(g, elRommeSortList, 2);
  // Nothing chosen in "Joker zählt" and an entry an older dialog had in "1. Satz ab": the preset.
  show(g, elRommeJokerList, 0);
  show(g, elRommeFirstMeldList, 9);
  rommeReadOptions();
  // A reference to the live options: after each further read it shows the new values without being
  // fetched again.
  const TRommeOptions& o = rommeArea().options;
  EXPECT_EQ(playerCount, 6);
  EXPECT_EQ(cg.seatCount, 6);
  EXPECT_EQ(o.firstDealer, 7);
  EXPECT_EQ(o.nextDealer, 6);
  EXPECT_EQ(o.positiveScoring, 0);
  EXPECT_EQ(o.packs, 3);
  EXPECT_EQ(o.aroundTheCorner, 1);
  EXPECT_EQ(o.duplicateCards, 0);
  EXPECT_EQ(o.layOffOnOthers, 1);
  EXPECT_EQ(o.sortByValue, 1);
  // The fallback for an entry of 0 is the preset's 20 points; the out-of-range 9 in the next
  // option likewise gives 40.
  EXPECT_EQ(o.jokerValue, 20);
  EXPECT_EQ(o.firstMeldMinimum, 40);
  // No element in Rommé's table offers a card count; the reader supplies it.
  EXPECT_EQ(o.cardsDealt, 13);
  EXPECT_EQ(o.listLength, 10) << "the preset ticks \"10 Runden\"";
  // The preset ticks the rounds, so the points selector has no effect and 0 means no limit.
  EXPECT_EQ(o.pointLimit, 0);

  // The ticked box decides which selector counts. Rounds entry 4 gives 6 games with no point
  // limit, while points entry 3 gives 300 points and 99999 games, whatever the rounds entry says.
  // "Keine Grenze" becomes 99999 for games but 0 for points.
  struct TCase {
    int32_t rounds, points;
    uint8_t roundsTicked;
    int32_t listLength, pointLimit;
  } const cases[] = {{16, 3, 1, 99999, 0}, {2, 15, 0, 99999, 0}, {2, 3, 0, 99999, 300}, {4, 3, 1, 6, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rounds << "/" << c.points << "/" << int(c.roundsTicked));
    show(g, elRoundsList[g], c.rounds);
    show(g, elPointsList[g], c.points);
    tick(g, elRoundsCheck[g], c.roundsTicked);
    // Ticks the opposite box, so exactly one of the two limits is active in each case.
    tick(g, elPointsCheck[g], c.roundsTicked ? 0 : 1);
    rommeReadOptions();
    EXPECT_EQ(o.listLength, c.listLength);
    EXPECT_EQ(o.pointLimit, c.pointLimit);
  }
}

TEST_F(RummyOptionsTest, GinRummyReadsItsOwnDialog) {
  writeRummyPreset(gidGinRummy);
  // The flag makes the shared reader take the Gin Rummy dialog and deal ten cards instead of
  // thirteen.
  rommeArea().ginRummy = 1;
  cg.gameId = gidRomme;  // Gin Rummy is played by Rommé's code with its flag
  tick(gidGinRummy, elGinOklahomaCheck, 1);
  tick(gidGinRummy, elGinLayOffGinCheck, 1);
  show(gidGinRummy, elGinSortList, 2);
  rommeReadOptions();
  const TRommeOptions& o = rommeArea().options;
  EXPECT_EQ(playerCount, 2);
  EXPECT_EQ(o.cardsDealt, 10);
  EXPECT_EQ(o.oklahomaGin, 1);
  // Not ticked by this test, so the 1 comes from the preset.
  EXPECT_EQ(o.layOffOnKnockerHand, 1);
  EXPECT_EQ(o.layOffOnGinHand, 1);
  EXPECT_EQ(o.sortByValue, 1);
  EXPECT_EQ(o.pointLimit, 100);
  // The preset plays to 100 points, which leaves the number of games unlimited.
  EXPECT_EQ(o.listLength, 99999);
}

TEST_F(RummyOptionsTest, CanastaReadsItsWholeDialog) {
  const TGameId g = gidCanasta;
  writeRummyPreset(g);
  show(g, elPlayerCountList[g], 3);  // four players
  show(g, elCanastaDealerList, 3);
  show(g, elCanastaNextDealerList, 7);
  show(g, elCanastaDeckList, 3);
  show(g, elCanastaDealList, 2);  // "8 Karten"
  show(g, elCanastaDrawList, 2);
  tick(g, elCanastaWildCheck, 1);
  tick(g, elCanastaFrozenCheck, 1);
  tick(g, elCanastaNegativeCheck, 1);
  // Only this one value changes; the other bonuses checked below must still be the preset's.
  setElementText(dlgGameOptions[g], elCanastaValueEdits[cvNatural], "450", 0);
  canastaReadOptions();
  const TCanastaOptions& o = canastaArea().options;
  EXPECT_EQ(playerCount, 4);
  EXPECT_EQ(o.firstDealer, 3);
  EXPECT_EQ(o.nextDealer, 7);
  EXPECT_EQ(o.packs, 3);
  // The test never ticks teams; with four players the preset's own choice holds.
  EXPECT_EQ(o.teams, 1);
  EXPECT_EQ(o.cardsDealt, 8);
  // The choice in the dialog and the number actually dealt are kept apart. They agree for an
  // explicit "8 Karten", but "Standard" leaves the second to be worked out from the players.
  EXPECT_EQ(o.cardsPerHand, 8);
  EXPECT_EQ(o.drawCount, 2);
  EXPECT_EQ(o.wildCanastas, 1);
  EXPECT_EQ(o.pileAlwaysFrozen, 1);
  EXPECT_EQ(o.negativeWithoutCanasta, 1);
  EXPECT_EQ(o.redThreesAlwaysPositive, 0);
  EXPECT_EQ(o.naturalCanastaBonus, 450);
  EXPECT_EQ(o.mixedCanastaBonus, 300);
  EXPECT_EQ(o.jokerValue, 50);
  EXPECT_EQ(o.fourRedThreesBonus, 800);
  EXPECT_EQ(o.pointLimit, 5000);
  EXPECT_EQ(o.listLength, 99999);

  // "Keine Grenze": 99999 games with the games ticked, no point limit with the points.
  show(g, elRoundsList[g], 16);
  show(g, elPointsList[g], 16);
  tick(g, elRoundsCheck[g], 1);
  canastaReadOptions();
  EXPECT_EQ(o.listLength, 99999);
  EXPECT_EQ(o.pointLimit, 0);
  // Now the points count, and their selector is still on its last entry, so neither limit applies.
  tick(g, elRoundsCheck[g], 0);
  canastaReadOptions();
  EXPECT_EQ(o.listLength, 99999);
  EXPECT_EQ(o.pointLimit, 0);

  // "Standard" leaves the count to the rules.
  show(g, elCanastaDealList, 1);
  // The first number is the selector's entry, one less than the players: two players get 15 cards,
  // three get 13 and four get 11, each with two packs.
  for (auto [players, packs, cards] : {std::tuple{1, 2, 15}, {2, 2, 13}, {3, 2, 11}}) {
    show(g, elPlayerCountList[g], players);
    show(g, elCanastaDeckList, packs);
    canastaReadOptions();
    EXPECT_EQ(o.cardsPerHand, cards) << players + 1 << " players";
  }
}

TEST_F(RummyOptionsTest, AValueFieldThatIsNoWholeNumberReadsAsItsInitialValueAndShowsIt) {
  const int32_t d = dlgGameOptions[gidCanasta];
  // The field for going out, whose initial value of 100 is what refused input falls back to.
  const int32_t field = elCanastaValueEdits[cvGoingOut];
  // "0" is a valid value and must not be taken for a missing one. "5O" ends in a letter, so digits
  // at the front are not enough, and "99999" is refused although it is all digits.
  struct TCase {
    const char* typed;
    int32_t value;
  } const cases[] = {{"150", 150}, {"", 100}, {"abc", 100}, {"-5", 100}, {"5O", 100}, {"0", 0}, {"99999", 100}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    setElementText(d, field, c.typed, 0);
    // Reading also writes the accepted or restored number back into the field, so this call has to
    // come before the text check.
    EXPECT_EQ(canastaReadValueField(cvGoingOut), c.value);
    EXPECT_EQ(getElementText(d, field), std::to_string(c.value));
  }
  EXPECT_EQ(canastaValueFieldNumber("1000", 5), 1000);
  // The second argument is the fallback. A leading blank makes the text invalid, where a lenient
  // parser such as strtol would return 12.
  EXPECT_EQ(canastaValueFieldNumber(" 12", 5), 5);
}

// [SECTION] refresh

TEST_F(RummyOptionsTest, CanastasRefreshFitsPacksTeamsAndTheDealer) {
  // Registering the game installs the refresh that the clicks below rely on.
  registerCanastaGame();
  const TGameId g = gidCanasta;
  // players is the selector's element number, not a count; players + 1 and players + 2 are two of
  // its parts.
  const int32_t d = dlgGameOptions[g], players = elPlayerCountList[g];
  writeRummyPreset(g);
  cg.gameId = g;
  screenMode = 0;

  // Two seats force two packs.
  show(g, elCanastaDeckList, 1);
  show(g, players, 1);
  // The click does not move the selector itself, so the test puts the new entry in place first. It
  // only sets off what follows a change, and the part clicked gives the direction: + 1 down, + 2
  // up.
  optionsDialogClick(d, players + 1);
  EXPECT_EQ(getTopIndex(d, elCanastaDeckList), 2);
  EXPECT_EQ(getElementEnabled(d, elCanastaTeams), 0);

  // Four seats: one pack becomes two; teams can be ticked.
  show(g, players, 3);
  show(g, elCanastaDeckList, 1);
  // The correction must also work when the packs themselves were changed, not only after a change
  // of players.
  optionsDialogClick(d, elCanastaDeckList + 2);
  EXPECT_EQ(getTopIndex(d, elCanastaDeckList), 2);
  // Still entry 3, four players: this click has the teams box worked out again for that count.
  optionsDialogClick(d, players + 2);
  EXPECT_EQ(getElementEnabled(d, elCanastaTeams), 1);
  show(g, elCanastaDeckList, 3);
  optionsDialogClick(d, elCanastaDeckList + 2);
  EXPECT_EQ(getTopIndex(d, elCanastaDeckList), 3) << "three packs stay with four seats";

  // Five seats clear and disable teams; the dealer steps to a seat in play.
  tick(g, elCanastaTeams, 1);
  // Entry 4 is five players, so entry 7 of the dealer list, "Spieler 6", names a seat that is no
  // longer in play.
  show(g, players, 4);
  show(g, elCanastaDealerList, 7);
  // With the + 2 part the dealer moves forward, past the last entry and round to the first.
  // Rommé's test clicks + 1 in the same situation and ends on entry 6.
  optionsDialogClick(d, players + 2);
  EXPECT_EQ(getElementChecked(d, elCanastaTeams), 0);
  EXPECT_EQ(getElementEnabled(d, elCanastaTeams), 0);
  EXPECT_EQ(getTopIndex(d, elCanastaDealerList), 1) << "\"Spieler 6\" steps on to \"Zufall\"";

  // On opening: the wild canasta's field is disabled, its caption enabled.
  cg.gs.optionsGameId = g;
  // Opening the dialog has to apply the dependencies without any click.
  Tglapp::CallEinzelspielDialog();
  EXPECT_EQ(getElementEnabled(d, elCanastaValueEdits[cvWild]), 0);
  // A caption's number is one below its field's: 60 for the field 61.
  EXPECT_EQ(getElementEnabled(d, elCanastaValueEdits[cvWild] - 1), 1);
}

TEST_F(RummyOptionsTest, RommesRefreshSwitchesPacksAndReachesTheSixthDealer) {
  registerRommeGame();
  const TGameId g = gidRomme;
  const int32_t d = dlgGameOptions[g], players = elPlayerCountList[g];
  writeRummyPreset(g);
  cg.gameId = g;
  cg.gs.optionsGameId = g;

  // Four players with one pack switch to two, also after a Gin Rummy list, whose variant flag
  // the Rommé state keeps until the next list starts.
  for (const uint8_t ginLeft : {0, 1}) {
    // If the refresh chose its rules by this flag, the second pass would leave one pack for four
    // players.
    rommeArea().ginRummy = ginLeft;
    show(g, players, 3);
    show(g, elRommeDeckList, 1);
    optionsDialogClick(d, players + 2);
    EXPECT_EQ(getTopIndex(d, elRommeDeckList), 2) << "Gin flag " << int(ginLeft);
  }
  // Back to plain Rommé for the remaining steps; the players are still four, so a click on the
  // packs must also turn one pack into two.
  rommeArea().ginRummy = 0;
  show(g, elRommeDeckList, 1);
  optionsDialogClick(d, elRommeDeckList + 1);
  EXPECT_EQ(getTopIndex(d, elRommeDeckList), 2);

  // Six players: "Spieler 6" (entry 7) stays; with five it steps on.
  show(g, players, 5);
  show(g, elRommeDealerList, 7);
  optionsDialogClick(d, elRommeDealerList + 2);
  EXPECT_EQ(getTopIndex(d, elRommeDealerList), 7);
  show(g, players, 4);
  // Five players remain, so entry 7 is out of play; stepping down from it gives 6, which is a seat
  // in play.
  optionsDialogClick(d, players + 1);
  EXPECT_EQ(getTopIndex(d, elRommeDealerList), 6) << "a step down names \"Spieler 5\"";

  // The sort selector sets the sort mode at once.
  show(g, elRommeSortList, 2);
  optionsDialogClick(d, elRommeSortList + 2);
  // Set without a call to the reader, so a change made during a game takes effect before the next
  // list.
  EXPECT_EQ(rommeArea().options.sortByValue, 1);
}

// The sort menu's buttons re-sort the user's hand at once and set the dialog's "Sortieren nach".
TEST_F(RummyOptionsTest, TheSortMenuSortsRommesHandAndTheDialogFollows) {
  cg.gameId = gidRomme;
  cg.gs.optionsGameId = gidRomme;
  TSpieler& user = sp[1];
  // The fives start in slots 1 and 3 with a king between them, so finding them side by side later
  // proves that a sort took place.
  const TCard cards[] = {makeCard(5, 1), makeCard(13, 2), makeCard(5, 3), makeCard(2, 2)};
  clearHand(user.hand);
  user.count = 0;
  // Slots count from 1, so the count goes up before it serves as the index.
  for (const TCard& c : cards) user.slots[++user.count].card = c;
  // Starts from the suit order, so the switch to rank has something to change.
  rommeArea().options.sortByValue = 0;
  rommeSortMenuClick(0, elRommeSortByRank);
  EXPECT_EQ(rommeArea().options.sortByValue, 1);
  EXPECT_EQ(getTopIndex(dlgGameOptions[gidRomme], elRommeSortList), 2);
  int fives = 0;
  // Counts neighbouring pairs of fives. The loop stops one slot early because it looks at i + 1;
  // two fives lying together give exactly one pair.
  for (int i = 1; i < user.count; i++) fives += user.slots[i].card.t == 5 && user.slots[i + 1].card.t == 5 ? 1 : 0;
  EXPECT_EQ(fives, 1) << "the two fives lie together";
  // The way back checks that flag and dialog follow in both directions, with entry 1 for the suit.
  rommeSortMenuClick(0, elRommeSortBySuit);
  EXPECT_EQ(rommeArea().options.sortByValue, 0);
  EXPECT_EQ(getTopIndex(dlgGameOptions[gidRomme], elRommeSortList), 1);
  // The seats are global, so the cards are removed to keep them out of later tests.
  user.count = 0;
  clearHand(user.hand);
}
