// The options dialogs of Doppelkopf, Schafkopf, Schnapsen, Sechsundsechzig, Jass and Hearts:
// every element's number, kind, caption, items and page, and the frame's numbers after them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_names.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/env_param.h"
#include "games/family/gofish_game.h"
#include "games/family/gofish_rules.h"
#include "games/family/gofish_registration.h"
#include "games/family/hearts_rules.h"
#include "games/family/jass_registration.h"
#include "games/family/maumau_registration.h"
#include "games/family/maumau_results.h"
#include "games/family/maumau_state.h"
#include "core/card_names.h"
#include "shell/display_settings.h"
#include "shell/sort_menus.h"
#include "games/family/schwimmen_registration.h"
#include "games/family/oldmaid_game.h"
#include "games/family/oldmaid_rules.h"
#include "games/family/schwimmen_game.h"
#include "games/family/schwimmen_rules.h"
#include "games/family/war_game.h"
#include "games/family/war_rules.h"
#include "games/family/jass_results.h"
#include "games/family/jass_rules.h"
#include "games/family/schnapsen_game.h"
#include "games/family/schnapsen_rules.h"
#include "games/skat/doppelkopf_callbacks.h"
#include "games/skat/doppelkopf_state.h"
#include "games/skat/schafkopf_state.h"
#include "games/skat/schafkopf_table.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "engine/engine_form.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "shell/family_options_dialogs.h"
#include "shell/trick_options_dialogs.h"
#include "core/program_state.h"
#include "tests/engine/engine_fixture.h"
#include "tests/shell/german_dialogs.h"

namespace fs = std::filesystem;

// Builds the options dialogs anew for each test, then checks them in three ways. The layout tests
// compare each game's elements with a table of expected rows and with the frame numbers that
// follow them. The reader tests write selector entries and ticks straight into the elements, call
// the game's reader or start function, and compare the option state it fills. The refresh tests
// send clicks through optionsDialogClick and check how the dialog corrects itself. Dialogs,
// element numbers, cg, playerCount and the game areas are globals, so tests that register games or
// set cg.gameId put them back at the end.
class TrickOptionsTest : public EngineTest {
 protected:
  // The base set-up comes first because folder_ is not declared here but inherited from it. The
  // dialog data is loaded before diagcreate, which fills the dialog and element numbers that every
  // test below looks up.
  void SetUp() override {
    EngineTest::SetUp();
    loadGermanEngineDialogs(folder_);
    Tglapp::diagcreate();
  }
  // Undoes the set-up in reverse: the dialog numbers are cleared while the engine of the base
  // fixture still stands.
  void TearDown() override {
    clearGameDialogNumbers();
    EngineTest::TearDown();
  }
};

namespace {

// One expected element. Element numbers are absolute and run on through the dialog, so inserting
// an element shifts every row after it. A selector takes four numbers, its own and three parts,
// which is why a selector at 5 is followed by a row at 9.
struct TRow {
  int32_t element;
  uint8_t kind;
  std::string caption;  // empty for a selector, whose items are listed
  int16_t page;
  // Listed in display order. The first item is entry 1, since entry 0 means that nothing is
  // chosen.
  std::vector<std::string> items;
};

// The frame's elements after the game's own, from its page group on.
struct TFrame {
  // Where there is no player count the distances from pageGroup are fixed: name +2, difficulty +4,
  // gender +8, back +12, general +13, rules +14. Doppelkopf's 37 thus gives 39, 41, 45, 49, 50 and
  // 51. A new option of the game moves all seven numbers by the same amount.
  int32_t pageGroup, nameEdit, difficulty, gender, back, general, rules;
};

// Sixteen entries; the reader tests address them by position, so entry 2 is "2 Runden" and entry
// 16 is "Keine Grenze". Doppelkopf, Schafkopf, Jass and Schwimmen share this list.
const std::vector<std::string> kRounds = {"1 Runde",   "2 Runden",   "3 Runden",    "6 Runden",  "9 Runden",
                                          "10 Runden", "12 Runden",  "15 Runden",   "18 Runden", "20 Runden",
                                          "25 Runden", "30 Runden",  "36 Runden",   "50 Runden", "200 Runden",
                                          "Keine Grenze"};
// Fourteen entries, with "Keine Grenze" as entry 14. Schwimmen uses the same list for its points.
const std::vector<std::string> kDokoPoints = {"3 Punkte",   "5 Punkte",   "10 Punkte", "12 Punkte", "15 Punkte",
                                              "20 Punkte",  "25 Punkte",  "30 Punkte", "40 Punkte", "50 Punkte",
                                              "75 Punkte",  "100 Punkte", "200 Punkte", "Keine Grenze"};
// "Zufall" is entry 1, so seat n stands at entry n + 1: "Spieler 4" is entry 5. The dealer options
// keep this entry number, not the seat number.
const std::vector<std::string> kDealer = {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"};

// Checks a whole dialog without a player count: the fixed buttons, the game's own rows, then the
// frame. It suits only dialogs that end with the "Regeln" button, because the element count is
// compared with that button's number.
void checkDialog(TGameId g, const std::vector<TRow>& rows, const TFrame& frame) {
  SCOPED_TRACE(gameNames[g]);
  const int32_t d = dlgGameOptions[g];
  // A zero means the dialog was not created, and the lookups below would then work on a wrong
  // dialog. ASSERT leaves only this helper, so a test that loops over games goes on with the next
  // one.
  ASSERT_NE(d, 0);
  EXPECT_EQ(getElementText(d, 2), "Spiel Starten");
  EXPECT_EQ(elDefaultRulesButton[g], 3);
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.element);
    const TVTLElement& el = elementOf(d, r.element);
    // The casts make a failure print the kinds as plain integers instead of characters.
    EXPECT_EQ(int(el.kind), int(r.kind));
    if (r.kind == ekSelector) {
      // A selector's own text is this fixed name and not a caption, which is why its row leaves
      // the caption empty.
      EXPECT_EQ(getElementText(d, r.element), "HorList2");
      // ASSERT, because the loop below would ask for items past the end if the dialog held fewer
      // than the row lists.
      ASSERT_EQ(el.Stringscount, int32_t(r.items.size()));
      // The vector counts from 0 and getItem from 1, hence i + 1.
      for (size_t i = 0; i < r.items.size(); i++) EXPECT_EQ(getItem(d, r.element, int32_t(i + 1)), r.items[i]);
      // The three numbers after a selector are its parts and must name it as their controller. The
      // refresh tests click two of them: +1 is the arrow down and +2 the arrow up.
      for (int32_t part = 1; part <= 3; part++) EXPECT_EQ(elementOf(d, r.element + part).controller, r.element);
    } else {
      // The match is exact, so the trailing blanks in captions such as "Mit Weisen " belong to the
      // expected text.
      EXPECT_EQ(getElementText(d, r.element), r.caption);
    }
    EXPECT_EQ(el.page, r.page);
  }
  // The frame begins right after the game's last own element: Doppelkopf's last box is 36 and its
  // page group 37.
  EXPECT_EQ(elTabGroup[g], frame.pageGroup);
  EXPECT_EQ(elementOf(d, frame.pageGroup).kind, ekPageGroup);
  EXPECT_EQ(getElementText(d, frame.pageGroup + 1), "Name");
  EXPECT_EQ(elPlayerNameEdit[g], frame.nameEdit);
  EXPECT_EQ(elDifficultyList[g], frame.difficulty);
  EXPECT_EQ(elGenderList[g], frame.gender);
  // Zero in an element array stands for an element the game does not have.
  EXPECT_EQ(elPlayerCountList[g], 0) << "no player count";
  EXPECT_EQ(elBackButton[g], frame.back);
  EXPECT_EQ(elTabGeneralButton[g], frame.general);
  EXPECT_EQ(elTabRulesButton[g], frame.rules);
  // The "Regeln" button must be the last element. One added behind the frame raises the count and
  // fails here, even if all the rows still match.
  EXPECT_EQ(dialogOf(d).count, frame.rules);
  // The two group boxes have no fields in TFrame and are found by counting back from the "Regeln"
  // button: with rules at 51 they are 48 and 47.
  EXPECT_EQ(getElementText(d, frame.rules - 3), "Spieldauer");
  EXPECT_EQ(getElementText(d, frame.rules - 4), "Spieler");
}

}  // namespace

TEST_F(TrickOptionsTest, DoppelkopfsElementsAndFrame) {
  // The numbers show the selector rule at work: the list at 32 takes 32 to 35, so the next box is
  // 36 and the frame starts at 37.
  checkDialog(gidDoppelkopf,
              {{3, ekButton, "Standardregeln", pageRules, {}},
               {4, ekLabel, "Kartengeber", pageRules, {}},
               {5, ekSelector, "", pageRules, kDealer},
               {9, ekLabel, "Rundenzahl", pageGeneral, {}},
               {10, ekSelector, "", pageGeneral, kRounds},
               {14, ekLabel, "Spielen bis", pageGeneral, {}},
               {15, ekSelector, "", pageGeneral, kDokoPoints},
               {19, ekCheckBox, "2. Dulle (Herz Zehn) zählt höher", pageRules, {}},
               {20, ekGroupBox, "Sonderpunkte", pageRules, {}},
               {21, ekCheckBox, "Fuchs fangen", pageRules, {}},
               {22, ekCheckBox, "Karlchen Müller", pageRules, {}},
               {23, ekCheckBox, "Doppelkopf", pageRules, {}},
               {24, ekGroupBox, "Limits", pageRules, {}},
               {25, ekCheckBox, "Re / Kontra", pageRules, {}},
               {26, ekCheckBox, "Keine 90", pageRules, {}},
               {27, ekCheckBox, "Keine 60", pageRules, {}},
               {28, ekCheckBox, "Keine 30", pageRules, {}},
               {29, ekCheckBox, "Schwarz", pageRules, {}},
               {30, ekGroupBox, "Solo", pageRules, {}},
               {31, ekLabel, "Bei Solo zieht an", pageRules, {}},
               {32, ekSelector, "", pageRules, {"Solospieler", "normal", "nicht Solospieler"}},
               {36, ekCheckBox, "Buben-Damensolo erlaubt", pageRules, {}}},
              {37, 39, 41, 45, 49, 50, 51});
  // Element 48 is the "Spieldauer" box, three before the "Regeln" button at 51. The dialog's final
  // shift is taken off its y first, so the 260 is the position without that shift.
  EXPECT_EQ(elementOf(dlgGameOptions[gidDoppelkopf], 48).y - finalShift(dlgGameOptions[gidDoppelkopf]), 260);
  EXPECT_EQ(elDoppelkopfDealerList, 5);
  // Index 5 is "Schwarz", the fifth of the boxes 25 to 29, so this array counts from 1.
  EXPECT_EQ(elDoppelkopfAnnouncementChecks[5], 29);
  EXPECT_EQ(elDoppelkopfBubenDamenCheck, 36);
}

TEST_F(TrickOptionsTest, SchafkopfsElementsAndFrame) {
  // Elements 3 to 18 match Doppelkopf's, with the same dealer, round and points lists. That lets
  // one table of entries drive both readers further down.
  checkDialog(gidSchafkopf,
              {{3, ekButton, "Standardregeln", pageRules, {}},
               {4, ekLabel, "Kartengeber", pageRules, {}},
               {5, ekSelector, "", pageRules, kDealer},
               {9, ekLabel, "Rundenzahl", pageGeneral, {}},
               {10, ekSelector, "", pageGeneral, kRounds},
               {14, ekLabel, "Spielen bis", pageGeneral, {}},
               {15, ekSelector, "", pageGeneral, kDokoPoints},
               {19, ekGroupBox, "Spielvarianten", pageRules, {}},
               {20, ekCheckBox, "Tout", pageRules, {}},
               {21, ekCheckBox, "Farbgeier", pageRules, {}},
               {22, ekCheckBox, "Farbwenz", pageRules, {}},
               {23, ekCheckBox, "Bettel", pageRules, {}},
               {24, ekCheckBox, "Sie", pageRules, {}},
               {25, ekGroupBox, "Kontra und Re", pageRules, {}},
               {26, ekCheckBox, "Kontra", pageRules, {}},
               {27, ekCheckBox, "Re", pageRules, {}},
               {28, ekLabel, "Um Geld spielen", pageRules, {}},
               {29, ekSelector, "", pageRules,
                {"Ohne Geld", "1 Cent / Punkt", "2 Cent / Punkt", "5 Cent / Punkt", "10 Cent / Punkt",
                 "20 Cent / Punkt", "50 Cent / Punkt"}},
               {33, ekCheckBox, "Ramsch, wenn keiner spielen will", pageRules, {}},
               {34, ekCheckBox, "Eigenes As rufen erlauben (Stilles Solo)", pageRules, {}},
               {35, ekGroupBox, "Wertung", pageRules, {}},
               {36, ekLabel, "Solo, Wenz und Geier Spielwert", pageRules, {}},
               {37, ekSelector, "", pageRules, {"2 Punkte", "4 Punkte", "5 Punkte"}},
               {41, ekCheckBox, "Laufende zählen", pageRules, {}}},
              {42, 44, 46, 50, 54, 55, 56});
}

TEST_F(TrickOptionsTest, SchnapsensAndSechsundsechzigsElementsAndFrame) {
  // Sixteen entries like the round lists, but entry 15 is "100 Bummerl".
  const std::vector<std::string> bummerl = {"1 Bummerl",  "2 Bummerl",  "3 Bummerl",  "6 Bummerl",
                                            "9 Bummerl",  "10 Bummerl", "12 Bummerl", "15 Bummerl",
                                            "18 Bummerl", "20 Bummerl", "25 Bummerl", "30 Bummerl",
                                            "36 Bummerl", "50 Bummerl", "100 Bummerl", "Keine Grenze"};
  // Both games must have the same element numbers, because the reader test uses one
  // elSchnapsenExchangeCheck for either dialog. Only the card named in the exchange caption
  // differs: the Bube for Schnapsen, the Neun for Sechsundsechzig.
  for (TGameId g : {gidSchnapsen, gidSechsundsechzig}) {
    // The rows start at 4; the default rules button at 3 is covered by checkDialog through
    // elDefaultRulesButton.
    checkDialog(g,
                {{4, ekLabel, "Bummerl/Partie", pageGeneral, {}},
                 {5, ekSelector, "", pageGeneral, bummerl},
                 {9, ekLabel, "Punkte/Bummerl", pageGeneral, {}},
                 {10, ekSelector, "", pageGeneral, {"7 Punkte", "11 Punkte"}},
                 {14, ekCheckBox, "Sperren des Talons (Zudrehen) erlaubt ", pageRules, {}},
                 {15, ekCheckBox,
                  g == gidSchnapsen ? "Tauschen der Atout-Karte (Trumpfkarte) mit Atout-Bube erlaubt  "
                                    : "Tauschen der Atout-Karte (Trumpfkarte) mit Atout-Neun erlaubt  ",
                  pageRules, {}}},
                {16, 18, 20, 24, 28, 29, 30});
  }
}

TEST_F(TrickOptionsTest, JasssElementsAndFrame) {
  // Rounds and points carry plain labels here, not check boxes, since both limits of Jass apply
  // together.
  checkDialog(gidJass,
              {{4, ekLabel, "Rundenzahl", pageGeneral, {}},
               {5, ekSelector, "", pageGeneral, kRounds},
               {9, ekLabel, "Spielen bis", pageGeneral, {}},
               {10, ekSelector, "", pageGeneral,
                {"500 Punkte", "750 Punkte", "1000 Punkte", "1500 Punkte", "2000 Punkte", "2500 Punkte",
                 "3000 Punkte", "5000 Punkte", "Keine Grenze"}},
               {14, ekGroupBox, "Weis und Stöck", pageRules, {}},
               {15, ekCheckBox, "Mit Weisen ", pageRules, {}},
               {16, ekCheckBox, "Mit Stöcken ", pageRules, {}},
               {17, ekLabel, "Reihenfolge bei Spielausgang", pageRules, {}},
               {18, ekSelector, "", pageRules, {"Stöck-Weis-Stich", "Stöck-Stich-Weis", "Stich-Stöck-Weis"}},
               {22, ekGroupBox, "Spielrichtungen", pageRules, {}},
               {23, ekCheckBox, "Obenabe - Spiele erlaubt ", pageRules, {}},
               {24, ekCheckBox, "Undenufe - Spiele erlaubt ", pageRules, {}},
               {25, ekCheckBox, "Slalom - Spiele erlaubt ", pageRules, {}}},
              {26, 28, 30, 34, 38, 39, 40});
}

TEST_F(TrickOptionsTest, HeartssElementsAndFrame) {
  // Check boxes stand before the two lists because only one of the limits is in force in a game.
  // The reader test below shows which one a tick selects.
  checkDialog(gidHearts,
              {{4, ekCheckBox, "Rundenzahl", pageGeneral, {}},
               {5, ekSelector, "", pageGeneral,
                {"1 Runde", "2 Runden", "3 Runden", "6 Runden", "9 Runden", "10 Runden", "12 Runden", "15 Runden",
                 "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "100 Runden",
                 "Keine Grenze"}},
               {9, ekCheckBox, "Bis Punktzahl", pageGeneral, {}},
               {10, ekSelector, "", pageGeneral,
                {"80 Punkte", "90 Punkte", "100 Punkte", "110 Punkte", "120 Punkte", "150 Punkte", "200 Punkte",
                 "250 Punkte", "300 Punkte", "350 Punkte", "400 Punkte", "450 Punkte", "500 Punkte", "1000 Punkte",
                 "Keine Grenze"}},
               {14, ekCheckBox, "Mit Sonderregel \"Die Sonne abschießen\"", pageRules, {}}},
              {15, 17, 19, 23, 27, 28, 29});
  // These return the selectors at 5 and 10, not the check boxes in front of them at 4 and 9.
  EXPECT_EQ(Tglapp::getRundenElem(gidHearts), 5);
  EXPECT_EQ(Tglapp::getPunkteElem(gidHearts), 10);
  EXPECT_EQ(elRoundsCheck[gidHearts], 4);
  EXPECT_EQ(elPointsCheck[gidHearts], 9);
}

// [SECTION] readers

namespace {
// Shows entry `entry` of the selector (0: nothing chosen, beyond the items: an old state).
void show(TGameId g, int32_t element, int32_t entry) {
  // Writes the entry directly, with no range check and no refresh. This is how the tests reach
  // states such as 0, -3 or 40 that the arrows would not produce.
  elementOf(dlgGameOptions[g], element).TopIndex = int16_t(entry);
}
// Sets only the state of the box. Where a test needs the dialog to react, it must send a click
// afterwards.
void tick(TGameId g, int32_t element, uint8_t on) { setElementChecked(dlgGameOptions[g], element, on); }
}  // namespace

// The rounds box alone decides which limit counts, and the other is switched off: 99999 for the
// rounds, 0 for the points. An entry outside a list falls back to the preset for that list before
// this choice is made.
TEST_F(TrickOptionsTest, HeartsReadsItsLimitsWithTheChoiceAndThePresetForEntriesItDoesNotOffer) {
  const TGameId g = gidHearts;
  const int32_t rounds = elRoundsList[g], points = elPointsList[g];
  // The first two rows differ only in the tick: entries 2 and 3 give 2 rounds and no points limit
  // when ticked, and 99999 rounds and 100 points when clear. In the last row the bad rounds entry
  // -3 does no harm, because entry 14, "1000 Punkte", is the limit in force.
  struct TCase {
    int32_t roundsEntry, pointsEntry;
    uint8_t roundsTicked;
    int32_t roundLimit, pointsLimit;
  } const cases[] = {
      {2, 3, 1, 2, 0},           // "2 Runden" ticked: the points limit goes
      {2, 3, 0, 99999, 100},     // "100 Punkte" chosen
      {16, 15, 1, 99999, 0},     // "Keine Grenze" both
      {16, 15, 0, 99999, 0},
      {0, 0, 0, 99999, 100},     // nothing chosen: the preset's entries
      {40, 99, 1, 99999, 0},     // entries an older dialog had: the preset's
      {-3, 14, 0, 99999, 1000},
  };
  for (const TCase& c : cases) {
    // The tick is cast to int because a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << c.roundsEntry << "/" << c.pointsEntry << "/" << int(c.roundsTicked));
    show(g, rounds, c.roundsEntry);
    show(g, points, c.pointsEntry);
    tick(g, elRoundsCheck[g], c.roundsTicked);
    // Constant in every case, so that the rule is seen to be read whichever limit applies.
    tick(g, elHeartsSonneCheck, 1);
    heartsReadOptions();
    EXPECT_EQ(heartsArea().roundLimit, c.roundLimit);
    EXPECT_EQ(heartsArea().pointsLimit, c.pointsLimit);
    EXPECT_EQ(heartsArea().sonneRule, 1);
  }
}

// Neither game has a box to choose between limits, so both values are read each time. The two
// Schnapsen dialogs share one option area, and the variant flag decides which dialog fills it.
TEST_F(TrickOptionsTest, JassAndSchnapsenReadKeineGrenzeAndTheirPresets) {
  show(gidJass, elRoundsList[gidJass], 16);
  show(gidJass, elPointsList[gidJass], 9);
  // Entry 0 in a list that is not a limit also gives the preset, here for the counting order.
  show(gidJass, elJassOrderList, 0);
  tick(gidJass, elJassSlalomCheck, 1);
  jassReadOptions();
  EXPECT_EQ(jassArea().roundLimit, 99999);
  EXPECT_EQ(jassArea().pointsLimit, 0) << "both limits apply; \"Keine Grenze\" is none";
  EXPECT_EQ(jassArea().countingOrder, jassPresetOptions.countingOrder);
  EXPECT_EQ(jassArea().slalomAllowed, 1);
  // Now the halves are mixed: the rounds come from the preset while the points take entry 3, "1000
  // Punkte". A bad entry in one list must not affect the other.
  show(gidJass, elRoundsList[gidJass], 0);
  show(gidJass, elPointsList[gidJass], 3);
  jassReadOptions();
  EXPECT_EQ(jassArea().roundLimit, jassPresetOptions.roundLimit);
  EXPECT_EQ(jassArea().pointsLimit, 1000);

  // Both dialogs start at entry 0, then only Sechsundsechzig gets real choices. The exchange boxes
  // are set to opposite values as well, so reading the wrong dialog shows up in all three checks.
  for (TGameId g : {gidSchnapsen, gidSechsundsechzig}) {
    show(g, elRoundsList[g], 0);
    show(g, elPointsList[g], 0);
  }
  show(gidSechsundsechzig, elRoundsList[gidSechsundsechzig], 16);
  show(gidSechsundsechzig, elPointsList[gidSechsundsechzig], 2);
  tick(gidSechsundsechzig, elSchnapsenExchangeCheck, 1);
  tick(gidSchnapsen, elSchnapsenExchangeCheck, 0);
  // With the flag set the reader must take the Sechsundsechzig dialog: entry 16 for the Bummerl
  // and entry 2, "11 Punkte".
  gameAreas.setVariantFlag(gidSechsundsechzig, true);
  schnapsenReadOptions();
  // The Bummerl limit has its own value for no limit, 200, where the round limits of the other
  // games use 99999.
  EXPECT_EQ(schnapsenArea().bummerlLimit, 200) << "\"Keine Grenze\" of the Sechsundsechzig dialog";
  EXPECT_EQ(schnapsenArea().pointsPerBummerl, 11);
  EXPECT_EQ(schnapsenArea().exchangeAllowed, 1);
  // The same reader now takes the Schnapsen dialog and overwrites the shared area, so nothing of
  // the first reading may remain.
  gameAreas.setVariantFlag(gidSechsundsechzig, false);
  schnapsenReadOptions();
  EXPECT_EQ(schnapsenArea().bummerlLimit, schnapsenPresetOptions.bummerlLimit) << "entry 0: the preset's";
  EXPECT_EQ(schnapsenArea().pointsPerBummerl, 7);
  EXPECT_EQ(schnapsenArea().exchangeAllowed, 0);
}

TEST_F(TrickOptionsTest, DoppelkopfAndSchafkopfReadTheirDialogs) {
  // The checks below read through the doppelkopfArea and schafkopfArea pointers, so the areas are
  // attached before the first reading.
  doppelkopfAttachArea(doppelkopfGameArea());
  schafkopfAttachArea(schafkopfGameArea());
  // Both limits apply side by side: entries 1 and 1 give one round and 3 points. The last row lies
  // exactly one past each list (16, 14 and 5 items) and must read like the row of zeros: 20
  // rounds, no points limit, dealer 1.
  const struct {
    int32_t roundsEntry, pointsEntry, dealerEntry;
    int32_t gameLimit, pointLimit, dealer;
  } cases[] = {
      {16, 14, 5, 99999, 0, 5},  // "Keine Grenze" both, "Spieler 4"
      {1, 1, 1, 1, 3, 1},
      {0, 0, 0, 20, 0, 1},       // nothing chosen: the preset's, the dealer by chance
      {17, 15, 6, 20, 0, 1},     // beyond the items
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roundsEntry << "/" << c.pointsEntry << "/" << c.dealerEntry);
    show(gidDoppelkopf, elRoundsList[gidDoppelkopf], c.roundsEntry);
    show(gidDoppelkopf, elPointsList[gidDoppelkopf], c.pointsEntry);
    show(gidDoppelkopf, elDoppelkopfDealerList, c.dealerEntry);
    doppelkopfReadOptions();
    EXPECT_EQ(doppelkopfArea->options.gameLimit, c.gameLimit);
    EXPECT_EQ(doppelkopfArea->options.pointLimit, c.pointLimit);
    EXPECT_EQ(doppelkopfArea->options.dealerChoice, c.dealer);
    show(gidSchafkopf, elRoundsList[gidSchafkopf], c.roundsEntry);
    show(gidSchafkopf, elPointsList[gidSchafkopf], c.pointsEntry);
    show(gidSchafkopf, elSchafkopfDealerList, c.dealerEntry);
    schafkopfReadOptions();
    EXPECT_EQ(schafkopfArea->options.gameLimit, c.gameLimit);
    EXPECT_EQ(schafkopfArea->options.pointLimit, c.pointLimit);
    EXPECT_EQ(schafkopfArea->options.dealerChoice, c.dealer);
  }
  // The tariff is kept twice: entry 4, "5 Cent / Punkt", gives the amount 5 and the item number 4.
  // In the solo list entry 3 is "5 Punkte", so there the value is stored and not the entry.
  show(gidSchafkopf, elSchafkopfTariffList, 4);
  show(gidSchafkopf, elSchafkopfSoloValueList, 3);
  // Index 5 is "Sie", element 24, the fifth of the variant boxes 20 to 24.
  tick(gidSchafkopf, elSchafkopfVariantChecks[5], 1);
  schafkopfReadOptions();
  EXPECT_EQ(schafkopfArea->options.moneyTariff, 5);
  EXPECT_EQ(schafkopfArea->options.tariffItem, 4);
  EXPECT_EQ(schafkopfArea->options.soloValue, 5);
  EXPECT_EQ(schafkopfArea->options.sie, 1);
  // The list has three items, so 9 is beyond it and the default must come back.
  show(gidDoppelkopf, elDoppelkopfSoloLeadList, 9);
  doppelkopfReadOptions();
  EXPECT_EQ(doppelkopfArea->options.soloLead, doppelkopfDefaultOptions.soloLead);
}

TEST_F(TrickOptionsTest, ADealerNotAtTheTableReadsAsChanceAndItemsGiveTheirNumbers) {
  const int32_t d = dlgGameOptions[gidDoppelkopf];
  const int32_t dealer = elDoppelkopfDealerList;
  // An entry holds if it is at most seats + 1. With three seats, entry 4 ("Spieler 3") stays 4,
  // while entry 5 ("Spieler 4") becomes 1, which is "Zufall"; with four seats 5 stays 5. Entries 0
  // and 7 are outside the list and give 1 too.
  const struct {
    int32_t entry, seats, read;
  } cases[] = {{5, 3, 1}, {4, 3, 4}, {5, 4, 5}, {1, 2, 1}, {0, 4, 1}, {7, 4, 1}};
  for (const auto& c : cases) {
    show(gidDoppelkopf, dealer, c.entry);
    EXPECT_EQ(readDealerEntry(d, dealer, c.seats), c.read) << c.entry << " of " << c.seats;
  }
  // The number at the front of an item is its value, whatever unit follows. Text without a number
  // yields 99999, the value the round limits use for no limit.
  EXPECT_EQ(optionItemNumber("12 Runden"), 12);
  EXPECT_EQ(optionItemNumber("Keine Grenze"), 99999);
  EXPECT_EQ(optionItemNumber("1 Cent / Punkt"), 1);
  EXPECT_EQ(optionItemNumber(""), 99999);
}

// [SECTION] Schwimmen, War, Go Fish, Old Maid

namespace {
// Differs from kRounds only in entry 15, "100 Runden" in place of "200 Runden". War, Go Fish, Old
// Maid and Mau-Mau use this one.
const std::vector<std::string> kRounds100 = {"1 Runde",   "2 Runden",   "3 Runden",  "6 Runden",  "9 Runden",
                                             "10 Runden", "12 Runden",  "15 Runden", "18 Runden", "20 Runden",
                                             "25 Runden", "30 Runden",  "36 Runden", "50 Runden", "100 Runden",
                                             "Keine Grenze"};
// Ten entries, so "Keine Grenze" is entry 10 here and not 14.
const std::vector<std::string> kPoints10 = {"10 Punkte",  "20 Punkte",  "30 Punkte",  "40 Punkte",  "50 Punkte",
                                            "75 Punkte",  "100 Punkte", "150 Punkte", "200 Punkte", "Keine Grenze"};

// The frame of a game with a player count: page group p, "Name" p+1, name p+2, "Schwierigkeit"
// p+3, difficulty p+4, "Spielerzahl" p+8, count p+9, gender p+13, boxes, "Zurück" p+17.
void checkCountedFrame(TGameId g, int32_t p) {
  SCOPED_TRACE(gameNames[g]);
  const int32_t d = dlgGameOptions[g];
  EXPECT_EQ(elTabGroup[g], p);
  EXPECT_EQ(elPlayerNameEdit[g], p + 2);
  EXPECT_EQ(elDifficultyList[g], p + 4);
  // The player count puts five more numbers into the frame, a label and a four-number selector.
  // Gender therefore moves from p + 8 to p + 13 and the back button from p + 12 to p + 17,
  // compared with the frame checkDialog expects.
  EXPECT_EQ(getElementText(d, p + 8), "Spielerzahl");
  EXPECT_EQ(elPlayerCountList[g], p + 9);
  // The list starts at two players, so n players are entry n - 1. The reader tests rely on this:
  // entry 5 seats six.
  EXPECT_EQ(getItem(d, p + 9, 1), "2 Spieler");
  EXPECT_EQ(elGenderList[g], p + 13);
  EXPECT_EQ(getElementText(d, p + 15), "Spieler");
  EXPECT_EQ(getElementText(d, p + 16), "Spieldauer");
  EXPECT_EQ(elBackButton[g], p + 17);
  EXPECT_EQ(elTabRulesButton[g], p + 19);
  // As in checkDialog, nothing may follow the "Regeln" button. War has no count and Mau-Mau has a
  // box after its frame, so those two tests spell out their frames themselves.
  EXPECT_EQ(dialogOf(d).count, p + 19);
}

// Checks only the fixed buttons and the given rows, so it also serves dialogs with another frame
// or with elements behind it. Unlike checkDialog it does not look at the parts of a selector or at
// its own text.
void checkRows(TGameId g, const std::vector<TRow>& rows) {
  SCOPED_TRACE(gameNames[g]);
  const int32_t d = dlgGameOptions[g];
  EXPECT_EQ(getElementText(d, 2), "Spiel Starten");
  EXPECT_EQ(elDefaultRulesButton[g], 3);
  EXPECT_EQ(getElementText(d, 3), "Standardregeln");
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.element);
    const TVTLElement& el = elementOf(d, r.element);
    EXPECT_EQ(int(el.kind), int(r.kind));
    if (r.kind == ekSelector) {
      // An empty item list is a real expectation: the selector must have no entries yet, as with
      // Mau-Mau's card lists before they are filled.
      ASSERT_EQ(el.Stringscount, int32_t(r.items.size()));
      for (size_t i = 0; i < r.items.size(); i++) EXPECT_EQ(getItem(d, r.element, int32_t(i + 1)), r.items[i]);
    } else {
      EXPECT_EQ(getElementText(d, r.element), r.caption);
    }
    // A page of -1 in a row leaves the page unchecked.
    if (r.page >= 0) {
      EXPECT_EQ(el.page, r.page);
    }
  }
}
}  // namespace

TEST_F(TrickOptionsTest, SchwimmensElementsAndFrame) {
  // The dealer list has seven entries here, "Zufall" and six seats. The points list at 20 runs to
  // 23, the boxes are 24 and 25, and the frame follows at 26.
  checkRows(gidSchwimmen,
            {{4, ekLabel, "Kartengeber", pageRules, {}},
             {5, ekSelector, "", pageRules,
              {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4", "Spieler 5", "Spieler 6"}},
             {9, ekLabel, "Punkte-Wertung", pageRules, {}},
             {10, ekSelector, "", pageRules, {"Positiv", "Negativ"}},
             {14, ekCheckBox, "Rundenzahl", pageGeneral, {}},
             {15, ekSelector, "", pageGeneral, kRounds},
             {19, ekCheckBox, "Spielen bis", pageGeneral, {}},
             {20, ekSelector, "", pageGeneral, kDokoPoints},
             {24, ekCheckBox, "Mit 3er Pasch", pageRules, {}},
             {25, ekCheckBox, "Alle Karten tauschen erlaubt", pageRules, {}}});
  checkCountedFrame(gidSchwimmen, 26);
  EXPECT_EQ(Tglapp::getRundenElem(gidSchwimmen), 15);
  EXPECT_EQ(Tglapp::getPunkteElem(gidSchwimmen), 20);
}

TEST_F(TrickOptionsTest, WarsElementsFrameAndWinningConditionAfterIt) {
  // Rows 30 to 34 lie behind the frame, which occupies 15 to 29. The four winning conditions leave
  // their page open and are tied to their group box by the controller check below.
  checkRows(gidWar, {{4, ekCheckBox, "Rundenzahl", pageGeneral, {}},
                     {5, ekSelector, "", pageGeneral, kRounds100},
                     {9, ekCheckBox, "Bis Punktzahl", pageGeneral, {}},
                     {10, ekSelector, "", pageGeneral, kPoints10},
                     {14, ekCheckBox, "Automatischer War bei einer Jokerkarte", pageRules, {}},
                     {30, ekGroupBox, "Spielgewinn bei", pageRules, {}},
                     {31, ekCheckBox, "3 Wars", -1, {}},
                     {32, ekCheckBox, "6 Wars", -1, {}},
                     {33, ekCheckBox, "9 Wars", -1, {}},
                     {34, ekCheckBox, "Spielen, bis einer keine Karten mehr hat", -1, {}}});
  const int32_t d = dlgGameOptions[gidWar];
  // The distances are those of a frame without a player count: 15 + 4, + 8, + 12 and + 14.
  EXPECT_EQ(elTabGroup[gidWar], 15);
  EXPECT_EQ(elDifficultyList[gidWar], 19);
  EXPECT_EQ(elGenderList[gidWar], 23);
  EXPECT_EQ(elBackButton[gidWar], 27);
  EXPECT_EQ(elTabRulesButton[gidWar], 29);
  // The box hangs on the page group, and the four choices hang on the box. Giving one of them
  // another controller would take it out of the radio group.
  EXPECT_EQ(elementOf(d, 30).controller, 15);
  for (int32_t e = 31; e <= 34; e++) EXPECT_EQ(elementOf(d, e).controller, 30) << "one radio group";
  // Five more than the "Regeln" button at 29, for the group box and its four choices.
  EXPECT_EQ(dialogOf(d).count, 34);
}

TEST_F(TrickOptionsTest, GoFishsAndOldMaidsElementsAndFrame) {
  checkRows(gidGoFish,
            {{4, ekCheckBox, "Rundenzahl", pageGeneral, {}},
             {5, ekSelector, "", pageGeneral, kRounds100},
             {9, ekCheckBox, "Bis Punktzahl", pageGeneral, {}},
             {10, ekSelector, "", pageGeneral, kPoints10},
             {14, ekLabel, "Startkarten", pageRules, {}},
             {15, ekSelector, "", pageRules, {"5 Karten", "6 Karten", "7 Karten", "8 Karten", "9 Karten"}},
             {19, ekCheckBox, "Paare statt Quartette auslegen", pageRules, {}},
             {20, ekCheckBox, "Karten aus einer Kartenmenge statt von einem Stapel ziehen", pageRules, {}},
             {21, ekLabel, "Wenn ein Spieler keine Karten mehr hat:", pageRules, {}},
             {22, ekSelector, "", pageRules,
              {"Nicht nachziehen", "1 Karte nachziehen", "Startkartensatz nachziehen", "Spiel ist beendet"}}});
  // Go Fish's last selector starts at 22 and takes 22 to 25. Old Maid's starts at 21, so its frame
  // begins one earlier, at 25.
  checkCountedFrame(gidGoFish, 26);
  checkRows(gidOldMaid,
            {{4, ekCheckBox, "Rundenzahl", pageGeneral, {}},
             {5, ekSelector, "", pageGeneral, kRounds100},
             {9, ekCheckBox, "Bis Punktzahl", pageGeneral, {}},
             {10, ekSelector, "", pageGeneral, kPoints10},
             {14, ekCheckBox,
              replaceSuitTokens("Bei einem Paar müssen die Farben passen (s_kreuz+s_pik,s_herz+s_karo)"), pageRules, {}},
             {15, ekLabel, "Old Maid Karte", pageRules, {}},
             {16, ekSelector, "", pageRules, {"Pik Dame", "Joker"}},
             {20, ekLabel, "Karte ziehen von", pageRules, {}},
             {21, ekSelector, "", pageRules, {"Rechtem Spieler", "Beliebigem Spieler"}}});
  // The expected caption above is built with the same replaceSuitTokens, so the row would match
  // even if nothing had been replaced. This check proves that the token is gone.
  EXPECT_EQ(getElementText(dlgGameOptions[gidOldMaid], 14).find("s_kreuz"), std::string::npos);
  checkCountedFrame(gidOldMaid, 25);
}

TEST_F(TrickOptionsTest, TheSimpleGamesReadPlayersLimitsAndRules) {
  // War: "3 Wars", "Keine Grenze" points with the rounds box clear: no round limit either.
  show(gidWar, elRoundsList[gidWar], 2);
  // Entry 10 is "Keine Grenze". The "2 Runden" shown in the other list must have no effect,
  // because the rounds box is clear.
  show(gidWar, elPointsList[gidWar], 10);
  tick(gidWar, elRoundsCheck[gidWar], 0);
  tick(gidWar, elWarWinChoices[1], 1);
  tick(gidWar, elWarJokerCheck, 1);
  // No reader is called separately: the options are checked after the start, so starting the game
  // has to read the dialog. The other three games are tested in the same way.
  warStartGame(true);
  EXPECT_EQ(warArea().gameLimit, 99999);
  EXPECT_EQ(warArea().pointsLimit, 0);
  EXPECT_EQ(warArea().warsToWin, 3);
  EXPECT_EQ(warArea().jokerWars, 1);

  // Old Maid: entry 0 everywhere reads the preset: four seats, one game, the queen of spades.
  for (int32_t e : {elPlayerCountList[gidOldMaid], elRoundsList[gidOldMaid], elPointsList[gidOldMaid],
                    elOldMaidCardList, elOldMaidDrawList})
    show(gidOldMaid, e, 0);
  // The tick puts the round limit in force, so the points limit must be 0 whatever its list would
  // give.
  tick(gidOldMaid, elRoundsCheck[gidOldMaid], 1);
  oldMaidNewGame(true);
  EXPECT_EQ(playerCount, 4);
  EXPECT_EQ(oldMaidArea().gameLimit, 1);
  EXPECT_EQ(oldMaidArea().pointsLimit, 0);
  EXPECT_EQ(oldMaidArea().maidCard, 1);
  EXPECT_EQ(oldMaidArea().drawFromAny, 0);
  // The second entries now: "Joker" and "Beliebigem Spieler". maidCard keeps the entry number,
  // while drawFromAny is a flag that is 0 for entry 1 and 1 for entry 2.
  show(gidOldMaid, elOldMaidCardList, 2);
  show(gidOldMaid, elOldMaidDrawList, 2);
  show(gidOldMaid, elPlayerCountList[gidOldMaid], 1);
  oldMaidNewGame(true);
  EXPECT_EQ(playerCount, 2);
  EXPECT_EQ(oldMaidArea().maidCard, 2);
  EXPECT_EQ(oldMaidArea().drawFromAny, 1);

  // Go Fish: six players, nine cards; "Spiel ist beendet".
  show(gidGoFish, elPlayerCountList[gidGoFish], 5);
  show(gidGoFish, elGoFishDealList, 3);
  // One list feeds two fields: the fourth entry sets endWhenEmpty and leaves emptyHandRefill at 0.
  show(gidGoFish, elGoFishEmptyHandList, 4);
  goFishNewGame(true);
  EXPECT_EQ(playerCount, 6);
  EXPECT_EQ(goFishArea().endWhenEmpty, 1);
  EXPECT_EQ(goFishArea().emptyHandRefill, 0);

  // Schwimmen: a dealer beyond the seats reads as "Zufall".
  show(gidSchwimmen, elPlayerCountList[gidSchwimmen], 1);
  // Entry 6 is "Spieler 5", and only two play. "Zufall" is kept as 1, the same number as its
  // entry.
  show(gidSchwimmen, elSchwimmenDealerList, 6);
  show(gidSchwimmen, elSchwimmenScoringList, 2);
  schwimmenNewGame(true);
  EXPECT_EQ(playerCount, 2);
  EXPECT_EQ(schwimmenArea().firstDealerOption, 1);
  EXPECT_EQ(schwimmenArea().scorePositive, 0);
}

// [SECTION] refresh

TEST_F(TrickOptionsTest, TheRefreshesFitTheDealerTheDealAndTheCountingOrder) {
  // The refreshes under test belong to these three games. The end of the test removes them again
  // with setOptionsRefresh, so that later tests click without them.
  registerJassGame();
  registerSchwimmenGame();
  registerGoFishGame();
  vtl.mainWindowEvent = Tglapp::FormMouseWheelDown;

  // Schwimmen: three players, dealer "Spieler 5": the dealer steps to a seat in play.
  const int32_t sw = dlgGameOptions[gidSchwimmen];
  show(gidSchwimmen, elPlayerCountList[gidSchwimmen], 2);
  show(gidSchwimmen, elSchwimmenDealerList, 6);
  cg.gameId = gidSchwimmen;
  // The entry shown is where the arrow has already led; the click supplies the direction in which
  // to search on. From 6 the next one down, "Spieler 4", is still not at a table of three, so the
  // search has to go on to 4 or lower.
  optionsDialogClick(sw, elSchwimmenDealerList + 1);  // the left arrow: a step down
  EXPECT_LE(getTopIndex(sw, elSchwimmenDealerList), 4) << "no seat beyond the third";

  // Go Fish: six players cannot take nine cards each.
  const int32_t gf = dlgGameOptions[gidGoFish];
  // Six hands of nine need 54 cards, six of eight need 48, so the deal falls from entry 5 to entry
  // 4 even though the arrow clicked points upwards.
  show(gidGoFish, elPlayerCountList[gidGoFish], 5);
  show(gidGoFish, elGoFishDealList, 5);
  cg.gameId = gidGoFish;
  optionsDialogClick(gf, elGoFishDealList + 2);
  EXPECT_EQ(getTopIndex(gf, elGoFishDealList), 4) << "\"8 Karten\"";
  EXPECT_FALSE(isElementVisible(gf, elGoFishSpreadCheck));
  // Changing to the rules page brings that page's elements into view, so the refresh has to hide
  // the box again after the page change and not only after a change of the options.
  optionsDialogClick(gf, elTabRulesButton[gidGoFish]);
  EXPECT_FALSE(isElementVisible(gf, elGoFishSpreadCheck)) << "\"Regeln\" shows it again";

  // Jass: the counting order follows Weis and Stöck, also as the dialog opens.
  const int32_t js = dlgGameOptions[gidJass];
  // Both boxes are cleared before the dialog opens. The order list must then be disabled by the
  // opening itself, with no click on either box.
  tick(gidJass, elJassWeisCheck, 0);
  tick(gidJass, elJassStoeckCheck, 0);
  cg.gameId = gidJass;
  cg.gs.optionsGameId = gidJass;
  Tglapp::CallEinzelspielDialog();
  EXPECT_EQ(getElementEnabled(js, elJassOrderList), 0);
  // Setting the tick changes nothing else; the click after it runs the refresh. One of the two
  // boxes is enough to enable the list, as Stöck is still clear.
  tick(gidJass, elJassWeisCheck, 1);
  optionsDialogClick(js, elJassWeisCheck);
  EXPECT_EQ(getElementEnabled(js, elJassOrderList), 1);
  // The refreshes and cg.gameId are globals and would otherwise reach into the next test.
  for (TGameId g : {gidJass, gidSchwimmen, gidGoFish}) setOptionsRefresh(g, nullptr);
  cg.gameId = gidNone;
}

// [SECTION] Mau-Mau

TEST_F(TrickOptionsTest, MaumausElementsFrameAndSortBox) {
  // Fourteen entries. The reader test uses entry 3, "200 Punkte", and entry 14, "Keine Grenze".
  const std::vector<std::string> points = {"100 Punkte",  "150 Punkte",  "200 Punkte",  "250 Punkte", "300 Punkte",
                                           "400 Punkte",  "500 Punkte",  "600 Punkte",  "800 Punkte", "1000 Punkte",
                                           "1200 Punkte", "1500 Punkte", "2000 Punkte", "Keine Grenze"};
  // The five card lists at 35, 40, 45, 50 and 55 are expected empty, since their names depend on
  // the card style and are filled in separately. Pages left at -1 belong to elements whose page is
  // checked in the next test.
  checkRows(gidMauMau,
            {{4, ekLabel, "Kartengeber", pageRules, {}},
             {5, ekSelector, "", pageRules,
              {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4", "Spieler 5", "Spieler 6"}},
             {9, ekLabel, "Kartenblatt", pageRules, {}},
             {10, ekSelector, "", pageRules, {"1x 32 Karten", "2x 32 Karten"}},
             {14, ekLabel, "Startkarten", pageRules, {}},
             {15, ekSelector, "", pageRules, {"3 Karten", "4 Karten", "5 Karten", "6 Karten", "7 Karten"}},
             {19, ekLabel, "Punkte-Wertung", pageRules, {}},
             {20, ekSelector, "", pageRules, {"Positiv", "Negativ"}},
             {24, ekCheckBox, "Rundenzahl", pageGeneral, {}},
             {25, ekSelector, "", pageGeneral, kRounds100},
             {29, ekCheckBox, "Bis Punktzahl", pageGeneral, {}},
             {30, ekSelector, "", pageGeneral, points},
             {34, ekLabel, "Karte \"2 Ziehen\"", pageRules, {}},
             {35, ekSelector, "", pageRules, {}},
             {39, ekLabel, "Karte \"Aussetzen\"", pageRules, {}},
             {40, ekSelector, "", pageRules, {}},
             {44, ekLabel, "Karte \"Richtungswechsel\"", pageRules, {}},
             {45, ekSelector, "", pageRules, {}},
             {49, ekLabel, "Karte \"Nochmal ablegen\"", -1, {}},
             {50, ekSelector, "", -1, {}},
             {54, ekLabel, "Karte \"Farbe wählen\"", -1, {}},
             {55, ekSelector, "", -1, {}},
             {59, ekLabel, "Mehrere \"2 Ziehen\"-Karten aufeinander gelegt", pageRules, {}},
             {60, ekSelector, "", pageRules, {"Nur 2 Karten ziehen", "4,6 usw. Karten ziehen"}},
             {64, ekLabel, "Mehrere \"Aussetzen\"-Karten aufeinander gel.", pageRules, {}},
             {65, ekSelector, "", pageRules, {"Nur einer setzt aus", "Mehrere setzen aus"}},
             {69, ekCheckBox, "Bube darf auf Bube gelegt werden", -1, {}},
             {70, ekLabel, "", pageRules, {}},
             {71, ekSelector, "", pageRules, {"Kartenfarbe", "Kartenwert"}},
             {75, ekCheckBox, "Karten neu mischen, wenn der Stapel aufgebraucht ist", pageRules, {}},
             {76, ekCheckBox, "Wer die letzte Karte nicht ankündigt, muss 2 Karten ziehen", pageRules, {}},
             {97, ekGroupBox, "Sortieren nach", pageRules, {}}});
  const int32_t d = dlgGameOptions[gidMauMau];
  // checkRows does not look at selector parts, so they are checked here. The rounds and points
  // lists at 25 and 30 are not in this list.
  for (int32_t e : {5, 10, 15, 20, 35, 40, 45, 50, 55, 60, 65, 71})
    for (int32_t part = 1; part <= 3; part++) EXPECT_EQ(elementOf(d, e + part).controller, e) << e;
  EXPECT_EQ(Tglapp::getRundenElem(gidMauMau), 25);
  EXPECT_EQ(Tglapp::getPunkteElem(gidMauMau), 30);
  // The frame 77..96 as every counted game has it, then the sort box.
  EXPECT_EQ(elTabGroup[gidMauMau], 77);
  EXPECT_EQ(elPlayerNameEdit[gidMauMau], 79);
  EXPECT_EQ(elDifficultyList[gidMauMau], 81);
  EXPECT_EQ(getElementText(d, 85), "Spielerzahl");
  EXPECT_EQ(elPlayerCountList[gidMauMau], 86);
  EXPECT_EQ(elGenderList[gidMauMau], 90);
  EXPECT_EQ(getElementText(d, 92), "Spieler");
  EXPECT_EQ(getElementText(d, 93), "Spieldauer");
  EXPECT_EQ(elBackButton[gidMauMau], 94);
  EXPECT_EQ(elTabGeneralButton[gidMauMau], 95);
  EXPECT_EQ(elTabRulesButton[gidMauMau], 96);
  EXPECT_EQ(elMaumauSortBox, 97);
  // The frame runs from 77 to 96, the same distances as in checkCountedFrame. The sort box behind
  // it makes the count 97, which that helper would reject.
  EXPECT_EQ(dialogOf(d).count, 97);
}

TEST_F(TrickOptionsTest, MaumausCardListsAreFilledAndFixedAtStartUp) {
  const int32_t d = dlgGameOptions[gidMauMau];
  // Set before the lists are filled, to show at the end that refilling changes the names but not
  // the choice.
  setTopIndex(d, elMaumauCardLists[1], 7);
  for (int32_t style : {2, 1}) {
    envParam.cardStyle = style;
    // All the lists are filled before the first is checked, so filling one must not disturb
    // another. In the second pass they already hold names, and appending would give 26 entries
    // instead of 13.
    for (int32_t e : elMaumauCardLists) fillMaumauRankList(e);
    for (int32_t e : elMaumauCardLists) {
      SCOPED_TRACE(e);
      ASSERT_EQ(elementOf(d, e).Stringscount, 13) << "filled again, not appended";
      EXPECT_EQ(getItem(d, e, 1), rankNameTable[style][rankAce]);
      EXPECT_EQ(getItem(d, e, 7), rankNameTable[style][rank7]);
      // The eight is left out of the lists. Entries 1 to 7 run from the ace to the seven, but
      // entry 8 is already the nine, so from there on an entry is one lower than the card's place
      // in the suit.
      EXPECT_EQ(getItem(d, e, 8), rankNameTable[style][rank9]);
      EXPECT_EQ(getItem(d, e, 12), rankNameTable[style][rankKing]);
      EXPECT_EQ(getItem(d, e, 13), "Keine");
    }
  }
  // Guards the loop above: if both styles had the same names, it could not tell whether the style
  // was used.
  EXPECT_NE(rankNameTable[1][rankJack], rankNameTable[2][rankJack]) << "the styles differ";
  EXPECT_EQ(getTopIndex(d, elMaumauCardLists[1]), 7) << "the choice survives a refill";

  Tglapp::makeAmericanSettings();
  // Entry 13 is "Keine", so the wish list names no card. The play-again list at 50 gets 14, and
  // the reader test shows that an entry beyond the list gives the preset.
  EXPECT_EQ(elementOf(d, 55).TopIndex, 13);
  EXPECT_EQ(elementOf(d, 50).TopIndex, 14) << "beyond the last entry";
  EXPECT_EQ(getElementChecked(d, 69), 1);
  // These five share the scoring page, while the neighbouring list at 45 stays with the rules.
  for (int32_t e : {49, 50, 54, 55, 69}) EXPECT_EQ(elementOf(d, e).page, pageScoring) << e;
  EXPECT_EQ(elementOf(d, 45).page, pageRules);
}

TEST_F(TrickOptionsTest, MaumauReadsItsDialogWithThePresetForEntriesItDoesNotOffer) {
  const int32_t d = dlgGameOptions[gidMauMau];
  // Nothing loaded: entry 0 everywhere reads the preset.
  maumauArea() = maumauDefaultState();
  // With the tick the preset's round limit is the one in force, and the points limit has to be 0.
  tick(gidMauMau, elRoundsCheck[gidMauMau], 1);
  maumauReadOptions();
  // A reference to the shared area, so the later calls of maumauReadOptions show through it
  // without fetching it again.
  const TMaumauState& a = maumauArea();
  EXPECT_EQ(playerCount, 4);
  EXPECT_EQ(a.dealerOption, 1);
  EXPECT_EQ(a.deckCopies, 1);
  EXPECT_EQ(a.startCards, 5);
  EXPECT_EQ(a.positiveScoring, 1);
  EXPECT_EQ(a.roundLimit, 10);
  EXPECT_EQ(a.pointsLimit, 0) << "the rounds are ticked";
  EXPECT_EQ(a.roleRank[maumauDrawTwo], rank7);
  EXPECT_EQ(a.roleRank[maumauSkip], rankAce);
  EXPECT_EQ(a.roleRank[maumauReverse], rank9);
  // A role without a card is stored as -1.
  EXPECT_EQ(a.roleRank[maumauPlayAgain], -1);
  // The card lists do not offer the eight, so this value can only have come from the preset.
  EXPECT_EQ(a.roleRank[maumauWish], rank8);
  EXPECT_EQ(a.stackDrawTwo, 1);
  EXPECT_EQ(a.stackSkip, 0);
  EXPECT_EQ(a.sortByRank, 0);
  // A box has no state for "nothing chosen", so the preset cannot step in as it does for the
  // lists.
  EXPECT_EQ(a.wishOnWish, 0) << "a check box reads as it is";

  // Chosen values; "Keine Grenze" and entries beyond the lists.
  show(gidMauMau, elPlayerCountList[gidMauMau], 1);
  show(gidMauMau, elMaumauDealerList, 5);  // "Spieler 4" with two players
  show(gidMauMau, elMaumauDeckList, 2);
  // Entry 5 is "7 Karten": the list starts at three cards, so an entry stands for two cards more
  // than its number.
  show(gidMauMau, elMaumauDealList, 5);
  show(gidMauMau, elMaumauScoringList, 2);
  show(gidMauMau, elMaumauCardLists[1], 2);   // the two
  show(gidMauMau, elMaumauCardLists[2], 13);  // "*Keine"
  show(gidMauMau, elMaumauCardLists[3], 40);  // beyond: the preset's nine
  show(gidMauMau, elMaumauStackDrawList, 2);
  show(gidMauMau, elMaumauStackSkipList, 2);
  show(gidMauMau, elMaumauSortList, 2);
  show(gidMauMau, elRoundsList[gidMauMau], 16);
  // Shown but not in force yet. With the rounds ticked the points limit stays 0, even though the
  // rounds themselves are set to "Keine Grenze".
  show(gidMauMau, elPointsList[gidMauMau], 3);
  tick(gidMauMau, elMaumauReshuffleCheck, 0);
  tick(gidMauMau, elMaumauAnnounceCheck, 1);
  tick(gidMauMau, elMaumauJackOnJackCheck, 0);
  maumauReadOptions();
  EXPECT_EQ(playerCount, 2);
  // The number of seats is kept in cg as well as in playerCount, and the reader must set both.
  EXPECT_EQ(cg.seatCount, 2);
  EXPECT_EQ(a.dealerOption, 1) << "a seat not at the table reads as Zufall";
  EXPECT_EQ(a.deckCopies, 2);
  EXPECT_EQ(a.startCards, 7);
  EXPECT_EQ(a.positiveScoring, 0);
  EXPECT_EQ(a.roleRank[maumauDrawTwo], rank2);
  EXPECT_EQ(a.roleRank[maumauSkip], -1);
  EXPECT_EQ(a.roleRank[maumauReverse], rank9);
  EXPECT_EQ(a.stackDrawTwo, 1);
  EXPECT_EQ(a.stackSkip, 1);
  EXPECT_EQ(a.sortByRank, 1);
  EXPECT_EQ(a.reshuffle, 0);
  EXPECT_EQ(a.announceRule, 1);
  EXPECT_EQ(a.wishOnWish, 0);
  EXPECT_EQ(a.roundLimit, 99999) << "Keine Grenze";
  EXPECT_EQ(a.pointsLimit, 0);
  // Clearing the tick is the only change, and it brings the 200 points chosen earlier into force.
  tick(gidMauMau, elRoundsCheck[gidMauMau], 0);
  maumauReadOptions();
  EXPECT_EQ(a.roundLimit, 99999);
  EXPECT_EQ(a.pointsLimit, 200) << "the points chosen";
  show(gidMauMau, elPointsList[gidMauMau], 14);
  maumauReadOptions();
  EXPECT_EQ(a.pointsLimit, 0) << "Keine Grenze";
  // Entry 9 is beyond the list, which ends at six players, so the count goes back from 2 to the
  // preset's 4.
  show(gidMauMau, elPlayerCountList[gidMauMau], 9);
  show(gidMauMau, elMaumauDealerList, 0);
  maumauReadOptions();
  EXPECT_EQ(playerCount, 4) << "the preset's players";
  EXPECT_EQ(a.dealerOption, 1);
  EXPECT_NE(d, 0);
  // The area outlives the test, so the default state is put back.
  maumauArea() = maumauDefaultState();
}

TEST_F(TrickOptionsTest, MaumausRefreshFitsTheDealerKeepsTheCardsApartAndSorts) {
  registerMaumauGame();
  const int32_t d = dlgGameOptions[gidMauMau];
  cg.gameId = gidMauMau;
  cg.gs.optionsGameId = gidMauMau;
  maumauArea() = maumauDefaultState();
  // The card lists are empty after creation; the entries set below need the names behind them.
  for (int32_t e : elMaumauCardLists) fillMaumauRankList(e);
  const auto& lists = elMaumauCardLists;
  // Draw-two on the seven, skip on the ace and reverse on the nine, the same cards the preset
  // gives. The other two lists stand on "Keine", so no two roles share a card at the start.
  show(gidMauMau, lists[1], 7);
  show(gidMauMau, lists[2], 1);
  show(gidMauMau, lists[3], 8);
  show(gidMauMau, lists[4], 13);
  show(gidMauMau, lists[5], 13);

  // The opening takes the sort mode at once.
  show(gidMauMau, elMaumauSortList, 2);
  Tglapp::CallEinzelspielDialog();
  EXPECT_EQ(maumauArea().sortByRank, 1);
  // The wish rule names the wish card, the eight in each card style, whatever the wish list
  // shows, and stays open to choose before a game.
  for (int32_t style : {2, 1}) {
    envParam.cardStyle = style;
    // The click serves only to run the refresh, which writes the caption anew for the current card
    // style. The wish list still stands on entry 13, yet the caption must name the eight.
    optionsDialogClick(d, lists[1] + 2);
    EXPECT_EQ(getElementText(d, elMaumauJackOnJackCheck),
              rankNameTable[style][rank8] + lookupText("f_maumauoption1") + rankNameTable[style][rank8]);
    EXPECT_EQ(getElementEnabled(d, elMaumauJackOnJackCheck), 1);
  }
  show(gidMauMau, lists[1], 7);

  // Draw-two stepped up onto the skip's ace (entry 1 after 13 wraps): it moves on to the two.
  show(gidMauMau, lists[1], 1);
  // Entry 1 is taken by the skip, so the search goes on in the arrow's direction and finds 2 free.
  optionsDialogClick(d, lists[1] + 2);
  EXPECT_EQ(getTopIndex(d, lists[1]), 2);
  // Reverse stepped down onto the seven (draw-two at 2 now free of it): onto the six; down
  // onto the ace and the two it turns upwards past them.
  show(gidMauMau, lists[1], 7);
  show(gidMauMau, lists[3], 7);
  // The draw-two holds 7, so the downward search stops at 6.
  optionsDialogClick(d, lists[3] + 1);
  EXPECT_EQ(getTopIndex(d, lists[3]), 6);
  show(gidMauMau, lists[1], 2);
  show(gidMauMau, lists[3], 2);
  // Entry 2 belongs to the draw-two and entry 1 to the skip, and nothing lies below. The search
  // turns round, passes both again and stops at 3.
  optionsDialogClick(d, lists[3] + 1);
  EXPECT_EQ(getTopIndex(d, lists[3]), 3) << "below the ace it turns upwards";
  // "*Keine" may be shared.
  show(gidMauMau, lists[2], 13);
  // The play-again and wish lists are on 13 too, and still the entry stays. Only real cards have
  // to differ.
  optionsDialogClick(d, lists[2] + 2);
  EXPECT_EQ(getTopIndex(d, lists[2]), 13);
  EXPECT_EQ(getElementEnabled(d, elMaumauStackSkipList), 0) << "no skip card, no stacking of skips";
  // The draw-two still has a card, entry 2, so its stacking rule stays open.
  EXPECT_EQ(getElementEnabled(d, elMaumauStackDrawList), 1);

  // Three players, dealer "Spieler 5": a step down brings it to a seat in play.
  show(gidMauMau, elPlayerCountList[gidMauMau], 2);
  show(gidMauMau, elMaumauDealerList, 6);
  // Three players allow entries 1 to 4. Going down from 6, the first one allowed is 4, "Spieler
  // 3".
  optionsDialogClick(d, elMaumauDealerList + 1);
  EXPECT_EQ(getTopIndex(d, elMaumauDealerList), 4);
  show(gidMauMau, elMaumauDealerList, 6);
  optionsDialogClick(d, elMaumauDealerList + 2);
  EXPECT_EQ(getTopIndex(d, elMaumauDealerList), 1) << "up past the last seat: Zufall";
  show(gidMauMau, elPlayerCountList[gidMauMau], 0);
  show(gidMauMau, elMaumauDealerList, 7);
  // Entry 0 in the count list stands for four players, which allows up to entry 5; from 7 the
  // search down ends there.
  optionsDialogClick(d, elMaumauDealerList + 1);
  EXPECT_EQ(getTopIndex(d, elMaumauDealerList), 5) << "no count chosen: the preset's four players";

  // The sort menu's buttons set Mau-Mau's mode.
  rommeSortMenuClick(0, elRommeSortBySuit);
  EXPECT_EQ(maumauArea().sortByRank, 0);
  rommeSortMenuClick(0, elRommeSortByRank);
  EXPECT_EQ(maumauArea().sortByRank, 1);

  // Takes the refresh out again and restores the state and the current game, as all three are
  // shared with the tests that follow.
  setOptionsRefresh(gidMauMau, nullptr);
  maumauArea() = maumauDefaultState();
  cg.gameId = gidNone;
}
