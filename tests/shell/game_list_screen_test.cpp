// The game list's continue button: "*Zurück" only closes the list; "Weiter" and the network's
// countdown start the next game (in a network game this seat only says it is ready); any other
// caption ends the list, which in poker clears every seat's best-hand marks.
#include "shell/game_list_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/cg.h"
#include "sound/edition.h"
#include "core/game_list_dialog.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/pointer_input.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "engine/window_layout.h"
#include "games/casino/poker_state.h"
#include "games/skat/schafkopf_table.h"
#include "net/net_transport.h"
#include "shell/core_message_routes.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "core/program_state.h"
#include "tests/engine/temp_folder.h"
#include "tests/shell/channel_fixture.h"

namespace {

class GameListScreenTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
  }
};

TEST_F(GameListScreenTest, ZurueckOnlyClosesTheList) {
  cg.gameId = gidSkat;
  openDialog(dlgGameList);
  setElementText(dlgGameList, elGameListContinue, "*Zurück", 0);
  const int32_t played = cg.gs.gamesPlayed;
  gameListContinuePressed();
  EXPECT_FALSE(dialogOf(dlgGameList).open);
  EXPECT_EQ(cg.gs.gamesPlayed, played);
}

TEST_F(GameListScreenTest, TheEndOfAPokerListClearsTheBestHandMarks) {
  cg.gameId = gidPoker;
  playerCount = 3;
  for (int32_t s = 1; s <= 6; s++)
    for (uint8_t& b : pokerArea().seats[s].bestCards) b = 1;
  openDialog(dlgGameList);
  setElementText(dlgGameList, elGameListContinue, "Ende", 0);
  gameListContinuePressed();
  for (int32_t s = 1; s <= 3; s++)
    for (uint8_t b : pokerArea().seats[s].bestCards) EXPECT_EQ(b, 0) << "seat " << s;
  EXPECT_EQ(pokerArea().seats[4].bestCards[1], 1) << "seats beyond the table keep theirs";
  EXPECT_EQ(screenMode, 0);
}

// With the program's texts, which the captions are compared with.
class GameListCaptionTest : public GameListScreenTest {
 protected:
  void SetUp() override {
    GameListScreenTest::SetUp();
    folder = std::make_unique<TempProgramFolder>();
    for (const char* f : {"fragments.txt", "messages.txt"})
      std::filesystem::copy_file(std::filesystem::path(SKAT_SOURCE_DIR) / "data" / "local" / f,
                                 std::filesystem::path(folder->root()) / "data" / "local" / f);
    resetTextTables();
    setLanguage("deutsch", 1);
    loadFragments();
    installCoreMessageRoutes();
    if (isDialogOpen(dlgMainMenu)) closeDialog(dlgMainMenu);
  }
  void TearDown() override {
    removeCoreMessageRoutes();
    folder.reset();
    resetTextTables();
    GameListScreenTest::TearDown();
  }
  std::unique_ptr<TempProgramFolder> folder;
};

// What each caption leads to, in a game on this machine and at a network table.
TEST_F(GameListCaptionTest, TheCaptionDecidesWhatContinueDoes) {
  enum TWhere { kClosedOnly, kNextGame, kReadyOnly, kGameMenu };
  struct Case {
    std::string caption;
    bool network;
    TWhere where;
  } cases[] = {
      {lookupText("*Zurück"), false, kClosedOnly},
      {lookupText("f_dialog_weiter").substr(0, 26), false, kNextGame},
      {std::string(1, '\x18') + char(150) + " " + lookupText("f_weiter3"), false, kNextGame},
      {lookupText("f_dialog_weiter").substr(0, 26), true, kReadyOnly},
      {std::string(1, '\x18') + char(120) + " " + lookupText("f_weiter3"), true, kReadyOnly},
      {lookupText("f_dialog_ende"), false, kGameMenu},
      {lookupText("f_dialog_ende"), true, kGameMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + (c.network ? " (network)" : ""));
    cg.gameId = gidSkat;
    editionGame = gidSkat;
    playerCount = 3;
    screenMode = 0;
    netContinuePressed = 0;
    netTransport.isClient = c.network;
    netTransport.ownSyncValue = 0;
    setElementText(dlgIPanel, elSpeechBubble[2], "Achtzehn", 0);
    setElementShown(dlgMenuBar, elHelpButton, 1);  // the last situation let the user ask for help
    cg.gs.phase = 5;  // the last game is over
    openDialog(dlgGameList);
    setElementText(dlgGameList, elGameListContinue, c.caption, 0);
    gameListContinuePressed();
    netTransport.isClient = false;
    EXPECT_FALSE(dialogOf(dlgGameList).open);
    EXPECT_EQ(netContinuePressed, c.where == kReadyOnly ? 1 : 0);
    EXPECT_EQ(netTransport.ownSyncValue, c.where == kReadyOnly ? 1 : 0) << "the seat's ready state";
    EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]).empty(), c.where == kReadyOnly);
    EXPECT_EQ(screenMode, c.where == kNextGame ? 1 : 0);
    EXPECT_EQ(cg.gs.phase != 5, c.where == kNextGame) << "a game was started here";
    EXPECT_EQ(isDialogOpen(dlgMainMenu), c.where == kGameMenu);
    if (c.where == kGameMenu) {
      EXPECT_FALSE(isElementVisible(dlgMenuBar, elHelpButton)) << "\"?\" goes with the table";
    }
    if (isDialogOpen(dlgMainMenu)) closeDialog(dlgMainMenu);
  }
}

// The list's end leads back to where the program was entered: the featured game's "Game Menü"
// (the current game becomes the featured one), the start screen when every game is offered. A
// tutorial's list ends the tutorial and gives the game menu its buttons back.
TEST_F(GameListCaptionTest, TheEndOfAListLeadsBackToWhereTheProgramWasEntered) {
  struct Case {
    const char* what;
    TGameId playing, featured;
    bool tutorial, startScreen;
  } cases[] = {
      {"Skat featured", gidSkat, gidSkat, false, false},
      {"Hearts featured", gidHearts, gidHearts, false, false},
      {"every game, Hearts played", gidHearts, gidNone, false, true},
      {"Skat's tutorial", gidSkat, gidSkat, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cg.gameId = c.playing;
    editionGame = c.featured;
    playerCount = c.playing == gidSkat ? 3 : 4;
    cg.gs.tutorialMode = c.tutorial ? 1 : 0;
    setElementShown(dlgGameMenu, elGameMenuSave, c.tutorial ? 0 : 1);
    if (isDialogOpen(dlgStartScreen)) closeDialog(dlgStartScreen);
    openDialog(dlgGameList);
    setElementText(dlgGameList, elGameListContinue, lookupText("f_dialog_ende"), 0);
    gameListContinuePressed();
    EXPECT_EQ(isDialogOpen(dlgStartScreen), c.startScreen);
    EXPECT_EQ(isDialogOpen(dlgMainMenu), !c.startScreen);
    if (!c.startScreen) {
      EXPECT_EQ(cg.gameId, c.featured);
    }
    EXPECT_EQ(cg.gs.tutorialMode, 0);
    EXPECT_TRUE(isElementVisible(dlgGameMenu, elGameMenuSave)) << "the game menu's save button";
    if (isDialogOpen(dlgMainMenu)) closeDialog(dlgMainMenu);
  }
  editionGame = gidSkat;
}

// The list opened from "Spielmenü" only closes again: the game goes on.
TEST_F(GameListCaptionTest, TheListFromTheGameMenuOnlyCloses) {
  cg.gameId = gidSkat;
  editionGame = gidSkat;
  cg.gs.phase = 4;
  cg.gs.gamesPlayed = 1;
  screenMode = 1;
  gameMenuClick(dlgGameMenu, elGameMenuGameList);
  ASSERT_TRUE(dialogOf(dlgGameList).open);
  EXPECT_EQ(getElementText(dlgGameList, elGameListContinue), "Zur\xfc" "ck");
  gameListContinuePressed();
  EXPECT_FALSE(dialogOf(dlgGameList).open);
  EXPECT_FALSE(isDialogOpen(dlgMainMenu)) << "the list did not end";
  EXPECT_EQ(cg.gs.phase, 4);
  EXPECT_EQ(cg.gs.gamesPlayed, 1);
}

// Schafkopf refreshes its table marks after every step, the one that scored the game too: the
// list opened by the scoring stays on top, so a press on its continue button reaches it and the
// next game starts.
TEST_F(GameListCaptionTest, SchafkopfsTableMarksLeaveTheListTakingThePointer) {
  cg.gameId = gidSchafkopf;
  editionGame = gidSchafkopf;
  playerCount = 4;
  screenMode = 1;
  openDialog(dlgIPanel);  // the table of the running game
  screenMode = 2;
  cg.gs.phase = 5;  // the scoring ended the game and opened the list
  openDialog(dlgGameList);
  setGameListContinueCaption(false);
  schafkopfRefreshPlayers();
  EXPECT_EQ(vtl.topDialog, dlgGameList);
  EXPECT_TRUE(isDialogOpen(dlgIPanel)) << "the table stays drawn";

  windowLayout.viewWidth = int32_t(kPointerUnitsX);
  windowLayout.viewHeight = int32_t(kPointerUnitsY);
  const TVTLDialog& list = dialogOf(dlgGameList);
  const TVTLElement& button = elementOf(dlgGameList, elGameListContinue);
  const int32_t x = list.x + button.x + button.width / 2, y = list.y + button.y + button.height / 2;
  setEngineEventHandler(Tglapp::FormMouseWheelDown);  // the press reaches the main window
  for (int32_t action : {kPointerPoll, kPointerPress, kPointerRelease}) processPointer(x, y, action, true, false, false);
  EXPECT_FALSE(dialogOf(dlgGameList).open);
  EXPECT_EQ(screenMode, 1);
  EXPECT_NE(cg.gs.phase, 5) << "the next game was started";
}

// The continue button acts only while the list is the open dialog on top, unless the table is
// idle (screen mode 2): a press that reaches it otherwise changes nothing.
TEST_F(GameListCaptionTest, TheListActsOnlyOnTopUnlessTheTableIsIdle) {
  struct Case {
    const char* what;
    uint8_t mode;
    bool listOpen, otherOnTop, acts;
  } cases[] = {
      {"on top", 1, true, false, true},
      {"under the game menu", 1, true, true, false},
      {"closed", 1, false, false, false},
      {"under the game menu, table idle", 2, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cg.gameId = gidSkat;
    editionGame = gidSkat;
    playerCount = 3;
    cg.gs.phase = 5;
    if (c.listOpen) openDialog(dlgGameList);
    if (c.otherOnTop) openDialog(dlgGameMenu);
    setElementText(dlgGameList, elGameListContinue, lookupText("f_dialog_weiter").substr(0, 26), 0);
    screenMode = c.mode;
    gameListContinuePressed();
    EXPECT_EQ(cg.gs.phase != 5, c.acts) << "the next game started";
    for (int32_t d : {dlgGameMenu, dlgGameList})
      if (isDialogOpen(d)) closeDialog(d);
  }
}

// The list holds its numbered rows from the start; the end of a list leaves the table's
// overlays closed and ends a waiting box's wait, in a game on this machine too.
TEST_F(GameListCaptionTest, TheListIsNumberedAndItsEndLeavesTheTable) {
  EXPECT_EQ(elementOf(dlgGameList, elGameList1).Stringscount, 80);
  for (int i : {1, 2, 80}) EXPECT_EQ(getItem(dlgGameList, elGameList1, i), "Nr. " + std::to_string(i)) << i;
  cg.gameId = gidSkat;
  editionGame = gidSkat;
  playerCount = 3;
  screenMode = 1;
  openDialog(dlgIPanel);
  screenMode = 2;
  openDialog(dlgGameList);
  setElementText(dlgGameList, elGameListContinue, lookupText("f_dialog_ende"), 0);
  vtl.modalWait = true;
  gameListContinuePressed();
  EXPECT_FALSE(isDialogOpen(dlgIPanel));
  EXPECT_FALSE(vtl.modalWait);
  EXPECT_TRUE(isDialogOpen(dlgMainMenu));
}

}  // namespace
