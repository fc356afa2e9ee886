// The options dialogs' common frame on the engine model: Skat's dialog as the frame lays it
// out, the final shift of the build, the tab, back and reset buttons, the refresh protocol of
// the games, the sub-dialogs, the sort menus and selectGame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/card_order.h"
#include "core/cg.h"
#include "core/game_names.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_events.h"
#include "engine/error_log.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "games/casino/casino_option_elements.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "shell/skat_options_dialog.h"
#include "shell/sort_menus.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "tests/engine/engine_fixture.h"
#include "tests/shell/german_dialogs.h"

namespace {

namespace fs = std::filesystem;

// The refresh hook gets only an element and a flag, so recordRefresh has nowhere but this
// file-level list to leave its calls. The list outlives a single test, which is why SetUp empties
// it.
std::vector<std::pair<int32_t, int32_t>> refreshCalls;
void recordRefresh(int32_t element, int32_t decrement) { refreshCalls.emplace_back(element, decrement); }

// The engine model, the dialog numbers and the game names are globals, so TearDown has to undo
// what a test changed before the next test builds its own dialogs. SetUp depends on its order: the
// German dialogs are loaded, diagcreate() runs, and only then is Skat's dialog number read from
// dlgGameOptions.
class OptionsFrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadGermanEngineDialogs(folder_);
    Tglapp::diagcreate();
    vtl.mainWindowEvent = Tglapp::FormMouseWheelDown;
    skat = dlgGameOptions[gidSkat];
    refreshCalls.clear();
  }
  void TearDown() override {
    // Hooks are cleared for each game id below gidNone instead of by the test that set one. A
    // failed ASSERT leaves the test body early, but TearDown still runs, so no recordRefresh stays
    // installed.
    for (TGameId g = 0; g < gidNone; g++) setOptionsRefresh(g, nullptr);
    clearGameDialogNumbers();
    cg.gameId = gidNone;
    cg.gs.optionsGameId = 0;
    fillGameNames();
    resetEngineModel();
    resetTextTables();
    EngineTest::TearDown();
  }
  const TVTLElement& el(int32_t e) { return elementOf(skat, e); }
  // The wanted visibility; the drawing fades towards it.
  bool shown(int32_t e) { return elementOf(skat, e).visible != 0; }
  int32_t skat = 0;
};

// [SECTION] Skat's dialog in the frame

TEST_F(OptionsFrameTest, SkatsElementsLieOnTheirPages) {
  // An ASSERT, because the rows below compare controllers with this number; with a wrong one, each
  // page row would fail as well and hide the cause.
  const int32_t tab = elTabGroup[gidSkat];
  ASSERT_EQ(tab, 40);
  enum TWhere { none, onPage1, onPage2, under };
  // Ranges include both ends. For example {8, 11, under, 12} wants elements 8 to 11 on page 0 with
  // controller 12, while the next row puts 12 itself on page 1 under the tab group 40. Such
  // elements therefore reach their page through their group and not by a page number of their own.
  struct Row {
    int32_t first, last;
    TWhere where;
    int32_t group;  // the controller when `under`
  } rows[] = {{3, 5, none, 0},     {6, 7, onPage1, 0},   {8, 11, under, 12}, {12, 12, onPage1, 0},
              {13, 13, under, 18}, {14, 17, under, 18},  {18, 18, onPage2, 0}, {19, 20, onPage1, 0},
              {21, 30, onPage2, 0}, {31, 34, under, 35}, {35, 39, onPage2, 0}, {55, 56, onPage2, 0}};
  for (const Row& r : rows)
    for (int32_t e = r.first; e <= r.last; e++) {
      // Some expectations below carry no message, so the trace names the element in a failure. It
      // lasts for one pass of the inner loop.
      SCOPED_TRACE("element " + std::to_string(e));
      switch (r.where) {
        // Only here is visibility checked as well: with no page and no controller the element must
        // simply be hidden, whichever tab is selected.
        case none:
          EXPECT_EQ(el(e).page, 0);
          EXPECT_EQ(el(e).controller, 0);
          EXPECT_FALSE(isElementVisible(skat, e));
          break;
        case onPage1:
        case onPage2:
          EXPECT_EQ(el(e).page, r.where == onPage1 ? 1 : 2);
          EXPECT_EQ(el(e).controller, tab);
          break;
        case under:
          EXPECT_EQ(el(e).page, 0);
          EXPECT_EQ(el(e).controller, r.group);
          break;
      }
    }
  EXPECT_EQ(elDefaultRulesButton[gidSkat], 38);
  EXPECT_EQ(elDefaultRules2Button[gidSkat], 39);
  // Each preset on its own row, below the label that names the rules it restores.
  EXPECT_NE(el(38).y, el(39).y) << "the two presets stand apart";
  // The label must lie strictly less than 30 above its button and at most 5 to either side. With a
  // button at x 400, y 200, the label may stand between y 170 and 200, both excluded, and from x
  // 395 to 405.
  for (const auto& [button, label] : {std::pair{38, 57}, std::pair{39, 58}}) {
    EXPECT_EQ(el(label).page, el(button).page);
    EXPECT_LT(el(label).y, el(button).y) << getElementText(skat, label);
    EXPECT_GT(el(label).y, el(button).y - 30) << getElementText(skat, label);
    EXPECT_NEAR(el(label).x, el(button).x, 5) << getElementText(skat, label);
  }
}

// Skat's own box and the frame's both frame the game's length: only one of them shows its
// title, on either page and after switching back.
TEST_F(OptionsFrameTest, SkatShowsTheSpieldauerTitleOnce) {
  openDialog(skat);
  // The general tab comes twice on purpose: the third step catches a box that reappears, or stays
  // away, after the rules page was shown. The expected counts are 1, 0, 1.
  for (int32_t tabButton : {elTabGeneralButton[gidSkat], elTabRulesButton[gidSkat], elTabGeneralButton[gidSkat]}) {
    activateElement(skat, tabButton);
    int shownTitles = 0;
    for (int32_t e = 1; e <= dialogOf(skat).count; e++)
      if (el(e).kind == ekGroupBox && getElementText(skat, e) == "Spieldauer" && shown(e)) shownTitles++;
    EXPECT_EQ(shownTitles, tabButton == elTabGeneralButton[gidSkat] ? 1 : 0) << "after tab button " << tabButton;
  }
  // Element 51 is still a group box with this caption, so the loop above meets it too and relies
  // on shown() to leave it out. Since it keeps its place in the list, the numbers after it stay as
  // they are.
  EXPECT_EQ(el(51).page, -1) << "the frame's box keeps its number on no page";
}

TEST_F(OptionsFrameTest, SkatsFrameElementsHaveTheirNumbers) {
  // Dialog code and saved tables address elements by number, so kind and caption are checked
  // together for each: a shifted element would show up as a wrong pair. Numbers 45 to 47 and 49
  // have no row.
  struct Row {
    int32_t e;
    uint8_t kind;
    const char* caption;
  } rows[] = {{40, ekPageGroup, "Allgemein/Regeln"}, {41, ekLabel, "Name"},    {42, ekEdit, "Name"},
              {43, ekLabel, "Schwierigkeit"},      {44, ekSelector, "HorList2"}, {48, ekSelector, "HorList3"},
              {50, ekGroupBox, "Spieler"},         {51, ekGroupBox, "Spieldauer"}, {52, ekPicture, "Zurück"},
              {53, ekPicture, "Allgemein"},        {54, ekPicture, "Regeln"},  {55, ekGroupBox, "Geber (1. Spiel)"},
              {56, ekGroupBox, "Spielliste"},      {57, ekLabel, "ISkO-Regeln"}, {58, ekLabel, "Clubregeln"}};
  for (const Row& r : rows) {
    EXPECT_EQ(el(r.e).kind, r.kind) << "element " << r.e;
    EXPECT_EQ(getElementText(skat, r.e), r.caption) << "element " << r.e;
  }
  EXPECT_EQ(dialogOf(skat).count, 58);
  EXPECT_EQ(elPlayerNameEdit[gidSkat], 42);
  EXPECT_EQ(elDifficultyList[gidSkat], 44);
  EXPECT_EQ(elGenderList[gidSkat], 48);
  EXPECT_EQ(elBackButton[gidSkat], 52);
  EXPECT_EQ(elTabGeneralButton[gidSkat], 53);
  EXPECT_EQ(elTabRulesButton[gidSkat], 54);
  EXPECT_EQ(el(50).height, 115);
  EXPECT_EQ(el(51).height, 172);
  for (int32_t e : {52, 53, 54}) EXPECT_EQ(el(e).page, 0) << "tab buttons are always shown";
  // Element numbers start at 1 and 0 means that there is none, so a sum of 0 shows in one check
  // that neither list was made for Skat.
  EXPECT_EQ(elRoundsList[gidSkat] + elPointsList[gidSkat], 0) << "Skat keeps its own list length";
}

// The built column holds y before the final shift. Whether a row moves is read from the loaded
// title: one that starts with '#' stays put, others go down by 8, so a tab group built at 100 is
// expected at 108 in a dialog without the '#'.
TEST_F(OptionsFrameTest, TheBuildsLastStepMovesLargeTitledDialogsDown) {
  struct Row {
    int32_t dialog, element, built;
  } rows[] = {{skat, elTabGroup[gidSkat], 100}, {skat, elBackButton[gidSkat], 460}, {skat, 2, 460},
              {dlgKontra, elKontraLevels[1], 130}, {dlgMoney, elMoneyRates[4], 255},
              {dlgSkatSortMenu, elSkatSortButtons[1], 354}};
  for (const Row& r : rows) {
    const bool moves = dialogOf(r.dialog).title.view()[0] != '#';
    EXPECT_EQ(elementOf(r.dialog, r.element).y, r.built + (moves ? 8 : 0))
        << dialogOf(r.dialog).title.str() << " element " << r.element;
  }
}

// [SECTION] reactions

TEST_F(OptionsFrameTest, TabButtonsShowTheirPageAndZurueckCloses) {
  openDialog(skat);
  activateElement(skat, elTabRulesButton[gidSkat]);
  // shown() reads the wanted visibility, so it can be checked right after the click without
  // letting the fade run. Both directions matter: the rules must appear and the elements of the
  // general page must go.
  EXPECT_TRUE(shown(elSkatSpitzeCheck));
  EXPECT_TRUE(shown(elSkatScoringChoices[2])) << "shown with its group";
  EXPECT_FALSE(shown(elPlayerNameEdit[gidSkat]));
  EXPECT_FALSE(shown(elSkatLengthChoices[1]));
  activateElement(skat, elTabGeneralButton[gidSkat]);
  EXPECT_FALSE(shown(elSkatSpitzeCheck));
  EXPECT_TRUE(shown(elSkatLengthChoices[1]));
  EXPECT_FALSE(shown(elSkatInternationalCheck)) << "the rule set stays hidden";
  activateElement(skat, elBackButton[gidSkat]);
  EXPECT_EQ(dialogOf(skat).open, 0);
}

TEST_F(OptionsFrameTest, OptionenOpensItsSubDialogAndZurueckReturns) {
  struct Row {
    int32_t button, dialog;
  } rows[] = {{elSkatKontraOptions, dlgKontra}, {elSkatBockRamschOptions, dlgBockRamsch},
              {elSkatMoneyOptions, dlgMoney}};
  for (const Row& r : rows) {
    // Opened anew for each row, so that a round does not depend on how the previous sub-dialog was
    // left.
    openDialog(skat);
    activateElement(skat, r.button);
    EXPECT_EQ(vtl.topDialog, r.dialog);
    // Element 2 is the back button in all three sub-dialogs. Activating it must close the
    // sub-dialog and bring Skat's dialog to the top again, not close both.
    activateElement(r.dialog, 2);
    EXPECT_EQ(vtl.topDialog, skat) << dialogOf(r.dialog).title.str();
  }
}

TEST_F(OptionsFrameTest, SubDialogChoicesAreRadioGroupsExceptTheBockTriggers) {
  // The second click must clear the first choice, since Kontra levels exclude each other. The Bock
  // triggers further down get the same two clicks, but both must stay checked because they can be
  // combined.
  activateElement(dlgKontra, elKontraLevels[1]);
  activateElement(dlgKontra, elKontraLevels[2]);
  EXPECT_EQ(getElementChecked(dlgKontra, elKontraLevels[1]), 0);
  EXPECT_EQ(getElementChecked(dlgKontra, elKontraLevels[2]), 1);
  EXPECT_EQ(getElementChecked(dlgKontra, elKontraLevels[3]), 0);
  activateElement(dlgBockRamsch, elBockTriggers[1]);
  activateElement(dlgBockRamsch, elBockTriggers[6]);
  EXPECT_EQ(getElementChecked(dlgBockRamsch, elBockTriggers[1]), 1);
  EXPECT_EQ(getElementChecked(dlgBockRamsch, elBockTriggers[6]), 1);
  EXPECT_EQ(getItem(dlgBockRamsch, elRamschRounds, 5), "Drei Runden");
  EXPECT_EQ(elBockRounds, 15);
  EXPECT_EQ(elRamschRounds, 19);
  EXPECT_EQ(elRamschIfNoBid, 32);
}

TEST_F(OptionsFrameTest, ResetButtonsLoadTheirPresetsForTheCurrentGame) {
  // The reset buttons act only while their dialog belongs to the current game; the end of this
  // test checks the opposite case.
  cg.gameId = gidSkat;
  fs::create_directories(folder_ / "data" / "settings");
  // Preset 1 holds Spitze and "Turnierwertung", preset 2 Rum; both a length of 72 games.
  auto writePreset = [&](int32_t rule, const char* suffix) {
    // The preset is made by putting the dialog itself into the wanted state and saving it. The
    // dialog therefore still holds the last preset afterwards, and the loop below must overwrite
    // that before each click.
    setElementChecked(skat, elSkatSpitzeCheck, rule == elSkatSpitzeCheck);
    setElementChecked(skat, elSkatRumCheck, rule == elSkatRumCheck);
    for (int k = 1; k <= 4; k++) setElementChecked(skat, elSkatScoringChoices[k], k == 2);
    for (int k = 1; k <= 4; k++) setElementChecked(skat, elSkatLengthChoices[k], k == 3);
    saveDialogState(skat, presetFileName(skat, suffix));
  };
  writePreset(elSkatSpitzeCheck, "_def.dco");
  writePreset(elSkatRumCheck, "_def2.dco");
  struct Row {
    int32_t button, spitze, rum;
  } rows[] = {{elDefaultRulesButton[gidSkat], 1, 0}, {elDefaultRules2Button[gidSkat], 0, 1}};
  for (const Row& r : rows) {
    // Start values differ from the preset wherever a 1 is expected: scoring and length go to
    // choice 1, while the files hold scoring 2 and length 3. A click that loads nothing would thus
    // fail.
    setElementChecked(skat, elSkatSpitzeCheck, 0);
    setElementChecked(skat, elSkatRumCheck, 0);
    for (int k = 1; k <= 4; k++) setElementChecked(skat, elSkatScoringChoices[k], k == 1);
    for (int k = 1; k <= 4; k++) setElementChecked(skat, elSkatLengthChoices[k], k == 1);
    // Set after the files were written, so a load that restored the whole dialog state would
    // replace the name and the selector's position.
    setElementText(skat, elPlayerNameEdit[gidSkat], "Erika", 0);
    setTopIndex(skat, elGenderList[gidSkat], 1);
    // The click is made from the rules page, while the list length lies on the general one.
    // Loading must reach the hidden page too, yet leave the rules page in front.
    activateElement(skat, elTabRulesButton[gidSkat]);
    activateElement(skat, r.button);
    EXPECT_TRUE(shown(r.button));
    EXPECT_FALSE(shown(elPlayerNameEdit[gidSkat])) << "the rules page still shows alone";
    EXPECT_EQ(getElementChecked(skat, elSkatSpitzeCheck), r.spitze) << "button " << r.button;
    EXPECT_EQ(getElementChecked(skat, elSkatRumCheck), r.rum);
    EXPECT_EQ(getElementChecked(skat, elSkatScoringChoices[2]), 1) << "the rules page";
    EXPECT_EQ(getElementChecked(skat, elSkatLengthChoices[3]), 1) << "and the list length on \"Allgemein\"";
    EXPECT_EQ(getElementChecked(skat, elSkatLengthChoices[1]), 0);
    EXPECT_EQ(getElementText(skat, elPlayerNameEdit[gidSkat]), "Erika") << "the user's name is no rule";
    EXPECT_EQ(getTopIndex(skat, elGenderList[gidSkat]), 1);
  }
  // Another game's dialog is not the current one: nothing is loaded.
  cg.gameId = gidMauMau;
  // The first preset file still holds Spitze checked, so the box staying at 0 shows that the file
  // was not loaded.
  setElementChecked(skat, elSkatSpitzeCheck, 0);
  activateElement(skat, elDefaultRulesButton[gidSkat]);
  EXPECT_EQ(getElementChecked(skat, elSkatSpitzeCheck), 0);
}

// A preset file that does not read (damaged, or missing) gives the built-in rules: Skat's
// standard rules for the first button, the club's for the second; a damaged one is said once
// in errors.txt, however often the button is pressed.
TEST_F(OptionsFrameTest, AnUnreadablePresetGivesTheBuiltInRules) {
  cg.gameId = gidSkat;
  std::string garbage(3000, '\0');
  // The bytes come from a formula and not from a random source, so the damaged file is the same in
  // each run. Only bits 13 to 20 of the product reach the char, which makes the result independent
  // of the width of size_t.
  for (size_t i = 0; i < garbage.size(); i++) garbage[i] = char((i * 2654435761u) >> 13);
  // The temporary stream is destroyed at the end of the statement, so the bytes are on disk before
  // the button is pressed.
  std::ofstream(presetFileName(skat, "_def.dco"), std::ios::binary) << garbage;
  // Covers the missing file, while the first button covers the damaged one. fs::remove only
  // returns false if there was nothing to delete.
  fs::remove(presetFileName(skat, "_def2.dco"));
  const std::string errors = (folder_ / "errors.txt").string();
  setErrorLogFile(errors);
  struct Row {
    int32_t button;
    int scoring, length;  // the choices checked: 1 "Standardwertung", 2 "Turnierwertung"; 2 = 36 games
  } rows[] = {{elDefaultRulesButton[gidSkat], 1, 2}, {elDefaultRulesButton[gidSkat], 1, 2},
              {elDefaultRules2Button[gidSkat], 2, 2}};
  for (const Row& r : rows) {
    // All choices are cleared and Spitze is checked, so the built-in rules have to both set and
    // clear something; leaving the dialog untouched fails each of the three checks.
    for (int k = 1; k <= 4; k++) setElementChecked(skat, elSkatScoringChoices[k], 0);
    for (int k = 1; k <= 4; k++) setElementChecked(skat, elSkatLengthChoices[k], 0);
    setElementChecked(skat, elSkatSpitzeCheck, 1);
    activateElement(skat, r.button);
    EXPECT_EQ(getElementChecked(skat, elSkatScoringChoices[r.scoring]), 1) << "button " << r.button;
    EXPECT_EQ(getElementChecked(skat, elSkatLengthChoices[r.length]), 1) << "button " << r.button;
    EXPECT_EQ(getElementChecked(skat, elSkatSpitzeCheck), 0) << "button " << r.button;
  }
  setErrorLogFile("");
  std::ifstream in(errors);
  const std::string log((std::istreambuf_iterator<char>(in)), {});
  // Three clicks, one line: the damaged file is reported at the first click and not at the second,
  // and the missing file adds nothing. The name searched for next cannot match "_def2.dco", so the
  // line must be about the first preset.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("_def.dco"), std::string::npos) << log;
}

// Every button of the rules page can be clicked: none lies on another.
TEST_F(OptionsFrameTest, TheRulesPageButtonsDoNotOverlap) {
  const TVTLDialog& dlg = dialogOf(skat);
  std::vector<int32_t> buttons;
  for (int32_t e = 1; e <= dlg.count; e++)
    if (elementOf(skat, e).kind == ekButton && elementOf(skat, e).page == pageRules) buttons.push_back(e);
  // Without a minimum, an empty or short list would let the pair loop pass without comparing
  // anything.
  ASSERT_GE(buttons.size(), 5u) << "three \"Optionen\" and two \"Zurücksetzen\"";
  for (size_t i = 0; i < buttons.size(); i++)
    for (size_t j = i + 1; j < buttons.size(); j++) {
      const TVTLElement& a = elementOf(skat, buttons[i]);
      const TVTLElement& b = elementOf(skat, buttons[j]);
      // Two rectangles are apart if one ends before the other begins in x or in y. Touching edges
      // count as apart: x 10 with width 20 ends at 30, and a neighbour at x 30 is fine.
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << "elements " << buttons[i] << " and " << buttons[j];
    }
}

TEST_F(OptionsFrameTest, RefreshCallsNameTheSelectorAndTheStepDirection) {
  setOptionsRefresh(gidMauMau, recordRefresh);
  const int32_t d = dlgGameOptions[gidMauMau];
  const int32_t s = elDifficultyList[gidMauMau];
  const int32_t name = elPlayerNameEdit[gidMauMau];
  // The elements after a selector's number are its parts, and the hook is told the selector and
  // not the part. Part s + 1 reports {s, 1}, a step down, while s + 2 and s + 3 report {s, 0}; the
  // name field reports itself with 0.
  struct Row {
    int32_t element;
    std::pair<int32_t, int32_t> call;
  } rows[] = {{s + 1, {s, 1}}, {s + 2, {s, 0}}, {s + 3, {s, 0}}, {name, {name, 0}}};
  for (const Row& r : rows) {
    refreshCalls.clear();
    activateElement(d, r.element);
    // An ASSERT, because the next line reads refreshCalls[0], which does not exist if no call
    // came.
    ASSERT_EQ(refreshCalls.size(), 1u) << "element " << r.element;
    EXPECT_EQ(refreshCalls[0], r.call) << "element " << r.element;
  }
  refreshCalls.clear();
  activateElement(d, elTabRulesButton[gidMauMau]);
  EXPECT_TRUE(refreshCalls.empty()) << "tab buttons refresh nothing";
}

TEST_F(OptionsFrameTest, GinRummyRefreshesOnlyAfterItsFirstResetButton) {
  // The hook is installed for gidRomme although the dialog is Gin Rummy's: the reset click below
  // must arrive there, while the selector and the name field, which refresh in Mau-Mau, must stay
  // silent.
  setOptionsRefresh(gidRomme, recordRefresh);
  const int32_t d = dlgGameOptions[gidGinRummy];
  cg.gameId = gidGinRummy;
  activateElement(d, elDifficultyList[gidGinRummy] + 1);
  activateElement(d, elPlayerNameEdit[gidGinRummy]);
  EXPECT_TRUE(refreshCalls.empty());
  // Gin Rummy's own elements and reset button come with that game; the frame's reaction is
  // reached through the same number.
  elDefaultRulesButton[gidGinRummy] = elGenderList[gidGinRummy];
  activateElement(d, elDefaultRulesButton[gidGinRummy]);
  EXPECT_EQ(refreshCalls.size(), 1u);
  // The number was only borrowed from the gender list in a global table, so it is put back to 0.
  // The check above is an EXPECT and not an ASSERT, so this line is reached even if it fails.
  elDefaultRulesButton[gidGinRummy] = 0;
}

// [SECTION] sort menus

TEST_F(OptionsFrameTest, SkatSortButtonsSortTheHandForTheirGame) {
  struct Row {
    int32_t mode;
    const char* caption;
  } rows[] = {{11, "G"}, {10, "N"}, {3, "3"}, {1, "1"}};
  const TCard cards[10] = {{7, 1, 0},  {11, 3, 0}, {14, 2, 0}, {10, 4, 0}, {11, 1, 0},
                           {9, 3, 0},  {13, 2, 0}, {12, 4, 0}, {11, 4, 0}, {8, 1, 0}};
  for (const Row& r : rows) {
    const int32_t e = elSkatSortButtons[r.mode];
    ASSERT_NE(e, 0);
    EXPECT_EQ(getElementText(dlgSkatSortMenu, e), r.caption);
    TSpieler& st = sp[1];
    st.count = 10;
    // Slots count from 1 and the array from 0. The hand is dealt anew for each row, because the
    // previous click has sorted it.
    for (int i = 1; i <= 10; i++) st.slots[i].card = cards[i - 1];
    // The slots were filled directly, so the hand must be brought in line before it is copied. The
    // copy is sorted by calling sortHand with the mode, and the button must then leave the same
    // order in the slots.
    syncHandFromSlots(st);
    THand expected = st.hand;
    sortHand(expected, r.mode);
    activateElement(dlgSkatSortMenu, e);
    for (int i = 1; i <= 10; i++) {
      EXPECT_EQ(st.slots[i].card.t, expected.k[i].t) << r.caption << " slot " << i;
      EXPECT_EQ(st.slots[i].card.f, expected.k[i].f) << r.caption << " slot " << i;
    }
  }
  // An entry of 0 means that the mode has no button in this menu.
  for (int32_t m : {5, 9, 12, 20}) EXPECT_EQ(elSkatSortButtons[m], 0);
}

// [SECTION] selectGame

TEST_F(OptionsFrameTest, SelectGameTitlesTheGameMenu) {
  // addSimpleElement works on the current dialog, so the main menu is selected first. The test
  // reads elements 1, 7 and 8; the loop fills the menu up to 8 and adds nothing if they are there.
  setCurrentDialog(dlgMainMenu);
  while (dialogOf(dlgMainMenu).count < 8) addSimpleElement(ekLabel, 0, 0, "x");
  struct Row {
    TGameId g;
    const char *title, *upper, *lower;
  } rows[] = {{gidSkat, "Skat", "", ""}, {gidPoker, "No Limit Poker", "", "Texas Hold'em Poker"},
              {gidHearts, nullptr, "", ""}};
  for (const Row& r : rows) {
    // The order of the rows matters: Hearts follows Poker, so its empty element 8 shows that the
    // Hold'em line is cleared again. Hearts has no title in its row and takes the one in
    // gameNames.
    selectGame(r.g, 0);
    EXPECT_EQ(cg.gameId, r.g);
    EXPECT_EQ(cg.gs.optionsGameId, r.g);
    EXPECT_EQ(getElementText(dlgMainMenu, 1), r.title ? r.title : gameNames[r.g]);
    EXPECT_EQ(getElementText(dlgMainMenu, 7), r.upper);
    EXPECT_EQ(getElementText(dlgMainMenu, 8), r.lower);
    // Checked after each selection, so a scale or position that grew with repeated calls would be
    // noticed.
    EXPECT_FLOAT_EQ(elementOf(dlgMainMenu, 1).textScale, 2.2f);
    EXPECT_EQ(elementOf(dlgMainMenu, 1).y, 12);
    EXPECT_EQ(vtl.topDialog, dlgMainMenu);
  }
  // Hearts was selected last, so this also shows that the title of Poker's options dialog survives
  // the choice of another game.
  EXPECT_EQ(getElementText(dlgGameOptions[gidPoker], 1), "No Limit Poker");
  // A variant chosen after the menu was titled (the start's "--game splitlimit") heads it.
  selectGame(gidPoker, 0);
  for (const auto& [variant, title] : {std::pair{pokerSplitLimitVariant, "Split Limit Poker"},
                                       std::pair{pokerPotLimitVariant, "Pot Limit Poker"}}) {
    // No selectGame follows the choice, so choosePokerVariant itself has to rewrite the heading.
    // Two variants in a row show that the second replaces the first, while the line in element 8
    // stays.
    showPokerVariantChoice(variant);
    choosePokerVariant(0);
    EXPECT_EQ(getElementText(dlgMainMenu, 1), title);
    EXPECT_EQ(getElementText(dlgMainMenu, 8), "Texas Hold'em Poker");
  }
}

}  // namespace
