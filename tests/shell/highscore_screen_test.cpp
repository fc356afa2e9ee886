// The highscore screen: the table classes of all game ids, the three cell layouts, the
// title by the options game, the table buttons and the reset's "Nein".
#include "shell/highscore_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/modal_wait.h"
#include "engine/texts.h"
#include "shell/core_message_routes.h"
#include "shell/menus.h"
#include "tests/engine/temp_folder.h"
#include "tests/shell/channel_fixture.h"

namespace fs = std::filesystem;

namespace {

// Checks the highscore screen in two ways: highscoreClass is asked for the table count and labels
// of a game id, and the built dialog is driven by clicks and read back. The first needs no
// dialogs. For the second, the fixture copies the text files into a temporary program folder,
// builds the dialogs and fills cg.highscores with defaults before the test body runs. Message
// boxes raised by a click are answered from the presses queue, so a test must fill that queue
// before it sends the click.
TEST(HighscoreClasses, TablesAndLabelsOfEveryGame) {
  struct Case {
    TGameId game;
    int32_t tables;
    const char* first;
  } cases[] = {
      {gidMauMau, 2, "f_highscore_maumau_unter"},       {gidSkat, 3, "f_highscore_skat_isko"},
      {gidSchwimmen, 2, "Unter 10 Runden"},             {gidRomme, 2, "f_highscore_romme_unter"},
      {gidCanasta, 3, "f_highscore_canasta_zweier"},    {gidDoppelkopf, 3, "Unter 10 Spiele"},
      {gidSchafkopf, 3, "Unter 10 Spiele"},             {gidSchnapsen, 3, "f_highscore_blackjack_anfänger"},
      {gidPoker, 1, nullptr},                           {gidBlackjack, 3, "f_highscore_blackjack_anfänger"},
      {gidSechsundsechzig, 3, "f_highscore_blackjack_anfänger"}, {gidSiebzehnUndVier, 3, "f_highscore_blackjack_anfänger"},
      {gidJass, 3, "f_highscore_blackjack_anfänger"},   {gidHearts, 1, nullptr},
      {gidGinRummy, 3, "f_highscore_blackjack_anfänger"}, {gidWar, 1, nullptr},
      {gidGoFish, 3, "f_highscore_blackjack_anfänger"}, {gidOldMaid, 3, "f_highscore_blackjack_anfänger"},
      {gidNone, 1, nullptr},
  };
  for (const Case& c : cases) {
    const THighscoreClass k = highscoreClass(c.game);
    EXPECT_EQ(k.tables, c.tables) << int(c.game);
    // A null label is compared as an empty string, because a std::string must not be built from a
    // null pointer.
    EXPECT_EQ(k.labels[0] ? std::string(k.labels[0]) : "", c.first ? c.first : "") << int(c.game);
    // tables is a count and labels starts at 0, so the loop begins at the first unused slot: with
    // 2 tables only labels[2] is checked, with 1 both labels[1] and labels[2].
    for (int32_t t = k.tables; t < 3; t++) EXPECT_EQ(k.labels[size_t(t)], nullptr) << int(c.game);
  }
  EXPECT_EQ(std::string(highscoreClass(gidSchwimmen).labels[1]), "Über 10 Runden");
}

class HighscoreScreenTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    folder = std::make_unique<TempProgramFolder>();
    // copy_file without options throws when the source is missing or the target exists, so a
    // failed copy stops the set-up before the texts are loaded.
    for (const char* f : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / f, fs::path(folder->root()) / "data" / "local" / f);
    resetTextTables();
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    fillGameNames();
    resetEngineModel();
    createMessageDialogs();
    addMessageBoxButtons(0);
    createEngineDialogs();
    Tglapp::diagcreate();
    installCoreMessageRoutes();
    resetAllHighscores(cg.highscores);
    savedState = vtl.engineState;
    vtl.engineState = esRunning;
    // Each step taken while a box waits clicks one queued button. With nothing queued it clears
    // vtl.modalWait, so an unexpected box ends its wait instead of hanging the test.
    setNestedFrameStep([this] {
      if (presses.empty()) {
        vtl.modalWait = false;
        return;
      }
      const int32_t button = *presses.front();
      // The entry leaves the queue before the click, so a step caused by that click finds the next
      // press at the front.
      presses.erase(presses.begin());
      activateElement(vtl.boxDialog, button);
    });
  }
  void TearDown() override {
    // A press left over means that a box the test expected did not appear.
    EXPECT_TRUE(presses.empty());
    // The step captures this, so it must be removed before the fixture is destroyed.
    setNestedFrameStep(nullptr);
    removeCoreMessageRoutes();
    vtl.engineState = savedState;
    cg.gs.optionsGameId = 0;
    folder.reset();
    resetTextTables();
    ChannelTest::TearDown();
  }
  static std::string cell(int32_t i) { return getItem(dlgHighscore, elHighscoreList, i); }
  static int32_t cells() { return elementOf(dlgHighscore, elHighscoreList).Stringscount; }
  static bool buttonShown(int32_t k) { return elementOf(dlgHighscore, elHighscoreTableButtons[k]).visible != 0; }

  std::unique_ptr<TempProgramFolder> folder;
  // Addresses of button numbers, not the numbers themselves: they are read only when pressed, so a
  // button numbered after the queue was filled is still hit.
  std::vector<int32_t*> presses;
  decltype(vtl.engineState) savedState{};
};

TEST_F(HighscoreScreenTest, BestenlisteShowsTheDefaultsWithTheTableButtons) {
  cg.gameId = gidSkat;
  cg.gs.optionsGameId = gidSkat;
  send(dlgExtras, elExtrasHighscore);
  ASSERT_TRUE(dialogOf(dlgHighscore).open);
  EXPECT_EQ(getElementText(dlgHighscore, 1), gameNames[gidSkat] + lookupText("f_highscore_name"));
  EXPECT_EQ(getElementText(dlgHighscore, elHighscoreListTitle), "!" + lookupText("f_highscore_skat_isko"));
  // Five columns by twelve rows: the headings in cells 1 to 5, ten places in 6 to 55 and a closing
  // row in 56 to 60. The first place's points are therefore cell 5 + 3 = 8 and its name cell 5 + 5
  // = 10.
  ASSERT_EQ(cells(), 5 * 12);
  EXPECT_EQ(cell(2), lookupText("f_highscore_platz"));
  EXPECT_EQ(cell(3), lookupText("f_highscore_punkte"));
  EXPECT_EQ(cell(7), "1.");
  EXPECT_EQ(cell(10), cg.highscores[gidSkat][1][1].name.str());
  // Keeps the comparison above from passing on two empty names.
  EXPECT_FALSE(cg.highscores[gidSkat][1][1].name.empty());
  EXPECT_EQ(cell(8), std::to_string(cg.highscores[gidSkat][1][1].points));
  for (int32_t i = 56; i <= 60; i++) EXPECT_EQ(cell(i), "!");
  for (int32_t k = 1; k <= 3; k++) EXPECT_TRUE(buttonShown(k)) << k;
  send(dlgHighscore, elHighscoreTableButtons[3]);
  EXPECT_EQ(getElementText(dlgHighscore, elHighscoreListTitle), "!" + lookupText("f_highscore_skat_über"));
  send(dlgHighscore, 2);
  EXPECT_FALSE(dialogOf(dlgHighscore).open);
}

TEST_F(HighscoreScreenTest, LayoutsButtonsAndTitleByGame) {
  struct Case {
    // The layout follows game and the title follows optionsGame; the Blackjack case sets them
    // apart.
    TGameId game, optionsGame;
    const char* third;   // heading of column 3
    const char* fifth;   // heading of column 5
    int32_t buttons;
  } cases[] = {
      {gidPoker, gidPoker, "Name", "Ergebnis", 0},
      {gidSchnapsen, gidSchnapsen, "Differenz", "Name", 3},
      {gidJass, gidJass, "Differenz", "Name", 3},
      {gidHearts, gidHearts, nullptr, nullptr, 0},
      {gidWar, gidWar, nullptr, nullptr, 0},
      {gidBlackjack, gidSiebzehnUndVier, nullptr, nullptr, 3},
      {gidSchwimmen, gidSchwimmen, nullptr, nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.game));
    cg.gameId = c.game;
    cg.gs.optionsGameId = c.optionsGame;
    Tglapp::buildhighscore(1);
    EXPECT_EQ(cell(3), c.third ? c.third : lookupText("f_highscore_punkte"));
    EXPECT_EQ(cell(5), c.fifth ? c.fifth : lookupText("f_highscore_player"));
    // gidSchwimmen has 2 buttons and follows a case with 3, so button 3 must be hidden again, not
    // just left alone.
    for (int32_t k = 1; k <= 3; k++) EXPECT_EQ(buttonShown(k), k <= c.buttons) << k;
    EXPECT_EQ(getElementText(dlgHighscore, 1), gameNames[c.optionsGame] + lookupText("f_highscore_name"));
  }
  // Relies on gidSchwimmen being the last case, since the dialog still shows what that case built.
  EXPECT_EQ(getElementText(dlgHighscore, elHighscoreTableButtons[1]), "Unter 10 Runden");
  EXPECT_NE(gameNames[gidSiebzehnUndVier].find("17 und 4"), std::string::npos);
}

TEST_F(HighscoreScreenTest, ResetAnsweredNoChangesNothing) {
  cg.gameId = gidSkat;
  // Planted before the screen opens, so that both the stored value and the shown cell can reveal a
  // reset.
  cg.highscores[gidSkat][1][1].points = 4711;
  openHighscores();
  presses = {&vtl.boxNoButton};
  send(dlgHighscore, elHighscoreReset);
  EXPECT_EQ(cg.highscores[gidSkat][1][1].points, 4711);
  EXPECT_EQ(cell(8), "4711");
  // Yes confirms the reset and OK closes the box that follows it.
  presses = {&vtl.boxYesButton, &vtl.boxOkButton};
  send(dlgHighscore, elHighscoreReset);
  EXPECT_NE(cg.highscores[gidSkat][1][1].points, 4711);
  EXPECT_EQ(cell(8), std::to_string(cg.highscores[gidSkat][1][1].points));
}

}  // namespace
