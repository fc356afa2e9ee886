// The display settings: the timing tables with the games' factors and the rounding, the card
// scale, the first-start defaults of "Anzeige", the view, the reloads and the names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/card_names.h"
#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/env_param.h"
#include "engine/texts.h"
#include "net/net_lobby.h"
#include "net/net_rules.h"
#include "net/net_transport.h"
#include "platform/window.h"
#include "core/program_state.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/shell_services.h"
#include "table/card_sheet.h"
#include "table/move_queue.h"
#include "platform/paths.h"
#include "tests/engine/temp_folder.h"

namespace {

// Fills the "Anzeige" dialog by hand, lets the settings code read it, and compares the
// program-wide envParam and cg with known values. The usual path is that buildDisplayDialog stores
// the element numbers in the elDisplay globals, show picks an entry, and loadenv turns the entries
// into settings. The timing, scale and Canasta tests call the calculations without a dialog. Since
// dialogs, settings and game state are globals, SetUp and TearDown reset them around each test;
// the lobby and network tests put their own globals back at their end.
class DisplaySettingsTest : public ::testing::Test {
 protected:
  // The current game is Skat unless a test sets another, so expected values that name no game rest
  // on Skat's factors. Dialog and element numbers have to be cleared as well, because the
  // first-start test has a pass that counts on there being no dialog.
  void SetUp() override {
    resetEngineModel();
    winSetBackend(WindowBackend::null);
    winNullReset();
    clearGameDialogNumbers();
    clearDisplayElements();
    Tglapp::Setnames();
    envParam = TEnvParam{};
    cg.gameId = gidSkat;
    cg.gs = TGameState{};
    vtl.developerMode = false;
  }
  void TearDown() override {
    clearGameDialogNumbers();
    clearDisplayElements();
    resetEngineModel();
    envParam = TEnvParam{};
    cg.gameId = gidNone;
    cg.gs = TGameState{};
    vtl.developerMode = false;
  }

  // "Anzeige" with the selectors the settings read, each showing entry `shown`
  // (0 as at a first start without saved dialog states).
  void buildDisplayDialog(int32_t shown) {
    // addElement is given no dialog number and works on the dialog created last, so this call
    // comes first and no other dialog may be created before the check box is added.
    dlgDisplay = createDialog(85, 38, 640, 530, false, "Anzeige", false, 0, 1.0f);
    // Each row pairs the address of a global element number with its count of entries, so the loop
    // can store addElement's result where the settings code looks for it. The counts matter: the
    // out-of-range test needs a sixth table and a tenth card back.
    const struct {
      int32_t* element;
      int32_t entries;
    } lists[] = {{&elDisplayTableList, 6}, {&elDisplayBackList, 10}, {&elDisplayStyleList, 2},
                 {&elDisplayFadeList, 4},  {&elDisplaySizeList, 3},  {&elDisplayViewList, 2},
                 {&elDisplaySpeedList, 6}, {&elDisplayTimeList, 6},  {&elDisplayDealList, 2},
                 {&elDisplayVoiceList, 3}, {&elDisplayRoomList, 6}};
    for (const auto& l : lists) {
      *l.element = addElement(ekSelector, 150, 100, "", 160, 20, 0.0f, 1.0f);
      for (int i = 1; i <= l.entries; i++) addItem(*l.element, "Eintrag " + std::to_string(i), 0);
      setTopIndex(dlgDisplay, *l.element, shown);
    }
    elDisplayHelpCheck = addElement(ekCheckBox, 45, 286, "Hilfshinweise automatisch zeigen", -1, -1, 0.0f, 1.0f);
  }
  // Entries count from 1, and dlgDisplay must already be built.
  static void show(int32_t element, int32_t entry) { setTopIndex(dlgDisplay, element, entry); }
};

}  // namespace

// A delay is a base for the display time multiplied by the game's factors, rounded after each
// step. At time 4 the base 180 x 1.8 gives Skat's 324, and Go Fish's 486 is one and a half times
// that. Poker's 1.65 enters at "Kurz" but not at time 3, where 420 x 1.45 = 609 and x 1.8 = 1096.
TEST_F(DisplaySettingsTest, TimingBySpeedDisplayTimeAndGame) {
  const struct {
    TGameId game;
    int32_t speed, time;
    bool developer;
    int32_t anim, delay, bubble;
  } cases[] = {
      {gidSkat, 1, 3, false, 3, 756, 1710},
      {gidSkat, 2, 1, false, 6, 1620, 5040},
      {gidSkat, 3, 2, false, 10, 1080, 3060},
      {gidSkat, 4, 4, false, 14, 324, 1116},
      {gidSkat, 5, 5, false, 19, 162, 720},
      {gidSkat, 6, 6, false, 32, 36, 90},
      // developer values: 2, 50 and 10,000,000 for speeds 1, 5, 6; "Minimal" waits not at all
      {gidSkat, 1, 6, true, 1, 0, 0},
      {gidSkat, 5, 3, true, 32, 756, 1710},
      {gidSkat, 6, 3, true, 6451613, 756, 1710},
      // poker "Kurz": 180 x 1.65 = 297, x 1.45 = 431, x 1.8 = 776
      {gidPoker, 3, 4, false, 10, 776, 2669},
      {gidPoker, 3, 3, false, 10, 1096, 2480},
      // poker "Minimal": the bubble's 72.5 goes to the even 72, then 129.6 to 130
      {gidPoker, 3, 6, false, 10, 52, 130},
      {gidJass, 3, 3, false, 10, 1134, 3420},
      {gidGoFish, 3, 4, false, 10, 486, 2232},
      {gidBlackjack, 3, 4, false, 10, 486, 1674},
      {gidSchwimmen, 3, 3, false, 10, 756, 855},
  };
  for (const auto& c : cases) {
    envParam.gameSpeed = c.speed;
    envParam.displayTime = c.time;
    // Game and developer flag go in as arguments, so cg.gameId and vtl.developerMode play no part
    // in the cases. The developer speeds come out divided by 1.55 and rounded: 2 gives 1, 50 gives
    // 32 and 10,000,000 gives 6451613.
    deriveTiming(c.game, c.developer);
    const std::string what = "game " + std::to_string(c.game) + " speed " + std::to_string(c.speed) +
                             " time " + std::to_string(c.time) + (c.developer ? " developer" : "");
    EXPECT_EQ(envParam.animSpeed, c.anim) << what;
    EXPECT_EQ(envParam.aiDelay, c.delay) << what;
    EXPECT_EQ(envParam.bubbleTime, c.bubble) << what;
  }
}

// The table scale is the game's factor times the size's, 1.18 for size 3. View 1 adds 1.08 for
// Skat but not for Poker, so Skat has 0.96 x 1.18 x 1.08 = 1.223 there and 1.133 in view 2. The
// chips leave size and view out: 0.46 x (0.96 + 1) = 0.9016 in both.
TEST_F(DisplaySettingsTest, CardScaleByViewAndGame) {
  const struct {
    TGameId game;
    int32_t view;
    double scale;
    double chips;
  } cases[] = {
      {gidSkat, 1, 0.96 * 1.18 * 1.08, 0.96 * 0.46 + 0.46},
      {gidSkat, 2, 0.96 * 1.18, 0.96 * 0.46 + 0.46},
      {gidPoker, 1, 0.95 * 1.18, 0.95 * 0.46 + 0.46},
      {gidDoppelkopf, 0, 0.9 * 0.95 * 1.18, 0.9 * 0.95 * 0.46 + 0.46},
      {gidSchnapsen, 0, 1.18, 0.92},
  };
  for (const auto& c : cases) {
    cg.gameId = c.game;
    envParam.perspective = c.view;
    // setksize takes no arguments: the game comes from cg and the view from envParam, so both must
    // be set before the call.
    setksize();
    EXPECT_EQ(envParam.cardSize, 3) << "no dialog yet: size \"Normal\"";
    EXPECT_FLOAT_EQ(cg.gs.tableScale, float(c.scale)) << "game " << c.game << " view " << c.view;
    EXPECT_FLOAT_EQ(envParam.chipScale, float(c.chips)) << "game " << c.game;
  }
  // cardScaleFor multiplies size and game only, without the view; sizes 1 and 2 bring 0.7 and
  // 0.85.
  EXPECT_DOUBLE_EQ(cardScaleFor(1, gidSkat), 0.7 * 0.96);
  EXPECT_DOUBLE_EQ(cardScaleFor(2, gidWar), 0.85 * 1.06);
}

// The size drops only when enough is melded: 10 on the own side or 28 on the other suffice, 9 with
// 27 do not. With `above` set, 101 cards take size 3 to 2 and 136 take it to 1, while size 2 still
// holds at 120. With `side` set the drop starts at 106. With neither, even 136 cards change
// nothing, and size 1 stays 1.
TEST_F(DisplaySettingsTest, CanastaLowersTheSizeOnAFullMeldTable) {
  const struct {
    int32_t size, cards, own, other;
    bool above, side;
    int32_t want;
  } cases[] = {
      {3, 101, 10, 0, true, false, 2},  {3, 136, 10, 0, true, false, 1},
      {3, 100, 10, 0, true, false, 3},  {2, 136, 0, 28, true, false, 1},
      {2, 120, 10, 0, true, false, 2},  {1, 136, 10, 0, true, false, 1},
      {3, 136, 9, 27, true, false, 3},  {3, 106, 10, 0, false, true, 2},
      {3, 105, 10, 0, false, true, 3},  {3, 136, 10, 0, false, false, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(canastaCardSize(c.size, c.cards, c.own, c.other, c.above, c.side), c.want)
        << "size " << c.size << ", " << c.cards << " cards, melds " << c.own << "/" << c.other;
}

TEST_F(DisplaySettingsTest, FirstStartTakesTheDialogsDefaults) {
  TempProgramFolder folder;
  // The pass without a dialog has to come first, since nothing removes the dialog between the
  // passes. Both must end in the same defaults except for the view, which is 0 without a dialog
  // and 2 with the selectors at entry 0.
  for (bool withDialog : {false, true}) {
    envParam = TEnvParam{};
    if (withDialog) buildDisplayDialog(0);
    loadenv(true);
    const std::string what = withDialog ? "selectors at entry 0" : "no dialog";
    EXPECT_EQ(envParam.gameSpeed, 3) << what;
    EXPECT_EQ(envParam.displayTime, 3) << what;
    EXPECT_EQ(envParam.dealMode, 1) << what;
    EXPECT_EQ(envParam.voiceMode, 3) << what;
    EXPECT_EQ(envParam.cardSize, 3) << what;
    EXPECT_EQ(envParam.cardBack, 1) << what;
    EXPECT_EQ(envParam.cardStyle, 1) << what;
    EXPECT_EQ(envParam.tableDesign, 1) << what;
    EXPECT_EQ(envParam.roomNo, 1) << what;
    EXPECT_EQ(envParam.perspective, withDialog ? 2 : 0) << what << ": the side view shows the user's hand";
    EXPECT_EQ(envParam.animSpeed, 10) << what;
    EXPECT_EQ(envParam.commentLevel, 3) << what;
    EXPECT_EQ(envParam.shadeMode, 4) << what;
    EXPECT_EQ(envParam.tableDir, "\\1\\env1") << what;
    EXPECT_EQ(envParam.roomDir, "\\1\\env1") << what;
    // no param.txt in the folder: the plain table
    EXPECT_EQ(envParam.grayLevel, 50) << what;
    EXPECT_EQ(envParam.reflectionOff, 50) << what;
  }
}

TEST_F(DisplaySettingsTest, OutOfRangeChoicesReadAsOne) {
  TempProgramFolder folder;
  buildDisplayDialog(3);
  // These three show their last entry, which reads as 1. One entry lower, table 5 and back 9 are
  // taken as they stand, so the limit lies exactly between the two.
  show(elDisplayTableList, 6);
  show(elDisplayRoomList, 6);
  show(elDisplayBackList, 10);
  loadenv(true);
  EXPECT_EQ(envParam.tableDesign, 1);
  EXPECT_EQ(envParam.roomNo, 1);
  EXPECT_EQ(envParam.cardBack, 1);
  show(elDisplayTableList, 5);
  show(elDisplayBackList, 9);
  loadenv(false);
  EXPECT_EQ(envParam.tableDesign, 5);
  EXPECT_EQ(envParam.cardBack, 9);
}

TEST_F(DisplaySettingsTest, LoadenvTakesTheDialogAndReloadsOnlyWhatChanged) {
  TempProgramFolder folder;
  buildDisplayDialog(1);
  show(elDisplayTableList, 2);
  show(elDisplaySpeedList, 6);
  show(elDisplayTimeList, 4);
  show(elDisplayFadeList, 3);
  setElementChecked(dlgDisplay, elDisplayHelpCheck, 1);
  cg.gameId = gidPoker;
  loadenv(true);
  EXPECT_EQ(envParam.tableDesign, 2);
  EXPECT_EQ(envParam.animSpeed, 32);
  // Display time 4 with Poker current gives the 776 worked out in the timing cases, so loadenv
  // derives the timing for the game in cg.
  EXPECT_EQ(envParam.aiDelay, 776);
  EXPECT_EQ(envParam.shadeMode, 1) << "the fading selector is not read here";
  EXPECT_EQ(envParam.autoHelp, 1);
  EXPECT_EQ(envParam.perspective, 1);

  // Unchanged table and room: the design is not read again.
  envParam.tableDir = "kept";
  // The marker text would be overwritten if loadenv read the design, so its survival proves the
  // skip. A changed room then brings both folders up to date, which is why tableDir returns to
  // env2 although the table choice never moved from 2.
  loadenv(false);
  EXPECT_EQ(envParam.tableDir, "kept");
  show(elDisplayRoomList, 4);
  loadenv(false);
  EXPECT_EQ(envParam.tableDir, "\\1\\env2");
  EXPECT_EQ(envParam.roomDir, "\\1\\env4");
}

// The program starts on Skat, whose faces stop at the ace; a game of the full deck started
// later from the start screen composes the twos to sixes as its settings are loaded, and Skat
// after it loads nothing again.
TEST_F(DisplaySettingsTest, AFullDeckGameAfterSkatGetsTheFacesSkatLeftOut) {
  TempProgramFolder folder;
  std::filesystem::create_directories(programPath("\\data\\bilder\\1"));
  // Writes a one-coloured picture of 40 x 64 pixels a card, three bytes a pixel. The sheets hold 4
  // x 8 = 32 faces, 4 x 5 = 20 more and a single one. A failing ASSERT_TRUE leaves only the
  // lambda, not the test.
  auto sheet = [](const char* name, int32_t cols, int32_t rows) {
    TBgrPicture p;
    p.width = 40 * cols;
    p.height = 64 * rows;
    p.bgr.assign(size_t(p.width) * size_t(p.height) * 3, 90);
    ASSERT_TRUE(writeJpegFile(programPath(std::string("\\data\\bilder\\1\\") + name), p));
  };
  sheet("kb0.jpg", 4, 8);
  sheet("kbp.jpg", 4, 5);
  sheet("j0.jpg", 1, 1);
  buildDisplayDialog(1);
  loadenv(true);
  // The file names are built from the suit and then the rank: kb19 is suit 1, rank 9, and kb413 is
  // suit 4, rank 13. Ranks 9 to 13 are the twos to sixes, which Skat has no use for.
  ASSERT_FALSE(folder.exists("\\data\\kb19.jpg")) << "Skat's 32 faces only";
  cg.gameId = gidMauMau;
  loadenv(false);
  EXPECT_TRUE(folder.exists("\\data\\kb19.jpg")) << "the two of clubs";
  EXPECT_TRUE(folder.exists("\\data\\kb413.jpg")) << "the six of diamonds";
  // This removes a face that Skat does use, rank 8 of suit 4. If going back to Skat composed its
  // faces again, the file would reappear.
  std::filesystem::remove(programPath("\\data\\kb48.jpg"));
  cg.gameId = gidSkat;
  loadenv(false);
  EXPECT_FALSE(folder.exists("\\data\\kb48.jpg")) << "Skat's faces are among the full deck's";
}

TEST_F(DisplaySettingsTest, AnzactualizeAppliesTheFadingChoiceAtOnce) {
  TempProgramFolder folder;
  buildDisplayDialog(1);
  show(elDisplayFadeList, 3);
  loadenv(true);
  // loadenv leaves the shade at 4 although the selector already stands at 3. The call below is
  // made for the card back list, yet it takes over the fading choice too.
  EXPECT_EQ(envParam.shadeMode, 4);
  show(elDisplayBackList, 4);
  anzactualize(elDisplayBackList);
  EXPECT_EQ(envParam.shadeMode, 3);
  EXPECT_EQ(envParam.cardBack, 4);
}

// The view starts at 0 from SetUp, so a 0 after the first call means the selector was not read
// while pendingMove is set. In the tutorial the direction turns round: the view stays 2, and the
// selector is put back to entry 2 and disabled.
TEST_F(DisplaySettingsTest, ViewFollowsTheSelectorButNotWhileACardMoves) {
  buildDisplayDialog(1);
  show(elDisplayViewList, 2);
  cg.gs.pendingMove = 3;
  refreshPerspective();
  EXPECT_EQ(envParam.perspective, 0);
  cg.gs.pendingMove = 0;
  refreshPerspective();
  EXPECT_EQ(envParam.perspective, 2);
  EXPECT_EQ(getElementEnabled(dlgDisplay, elDisplayViewList), 1);
  show(elDisplayViewList, 1);
  cg.gs.tutorialMode = 1;
  refreshPerspective();
  EXPECT_EQ(envParam.perspective, 2) << "the tutorial keeps the side view";
  EXPECT_EQ(getTopIndex(dlgDisplay, elDisplayViewList), 2);
  EXPECT_EQ(getElementEnabled(dlgDisplay, elDisplayViewList), 0);
}

// Just one leading space is cut, so "  Carl" keeps its second. A field with nothing left gets the
// f_spieler text with " 1" instead. The result goes to seat 1 and back into the field, with
// SelIndex at the name's length, 4 for "Anna".
TEST_F(DisplaySettingsTest, SetPlayerNameCleansTheField) {
  dlgDisplay = createDialog(85, 38, 640, 530, false, "Optionen", false, 0, 1.0f);
  const int32_t edit = addElement(ekEdit, 20, 20, "", 200, 20, 0.0f, 1.0f);
  const std::string unnamed = lookupText("f_spieler") + " 1";
  const struct {
    const char* text;
    std::string name;
  } cases[] = {{" Anna", "Anna"}, {"Bert", "Bert"}, {"", unnamed}, {" ", unnamed}, {"  Carl", " Carl"}};
  for (const auto& c : cases) {
    setElementText(dlgDisplay, edit, c.text, 0);
    setPlayerName(dlgDisplay, edit);
    EXPECT_EQ(cg.seatNames[1].str(), c.name) << "'" << c.text << "'";
    EXPECT_EQ(getElementText(dlgDisplay, edit), c.name) << "'" << c.text << "'";
    EXPECT_EQ(elementOf(dlgDisplay, edit).SelIndex, int16_t(c.name.size()));
    EXPECT_EQ(elementOf(dlgDisplay, edit).TopIndex, 0);
  }
}

TEST_F(DisplaySettingsTest, SeatsGetOpponentsAndAtAFirstGameVoicesOfTheirGender) {
  TempProgramFolder folder;
  cg.gs.playerRecords[1].voice = 2;
  // The voices are drawn at random, so twenty rounds give a value outside its range a chance to
  // show. gamesPlayed is still 0, which makes each round a first game.
  for (int round = 0; round < 20; round++) {
    loadenv(false);
    EXPECT_GE(cg.seatVoice[1], 1);
    EXPECT_LE(cg.seatVoice[1], 3) << "a female user";
    for (int s = 2; s <= 6; s++) {
      const std::string name = cg.seatNames[s].str();
      int index = -1;
      for (int i = 0; i < 60; i++)
        if (firstNameTable[i].str() == name) index = i;
      ASSERT_GE(index, 0) << "seat " << s << " '" << name << "'";
      // The first 30 names go with voices 1 to 3 and the other 30 with 4 to 6: index 12 allows 1
      // to 3, index 45 allows 4 to 6.
      const int32_t low = index < 30 ? 1 : 4;
      EXPECT_GE(cg.seatVoice[s], low) << name;
      EXPECT_LE(cg.seatVoice[s], low + 2) << name;
    }
  }
  // Later games of the list keep the voices of the players' records.
  cg.gs.gamesPlayed = 1;
  for (int s = 2; s <= 6; s++) cg.gs.playerRecords[s].voice = 5;
  loadenv(false);
  for (int s = 1; s <= 6; s++) EXPECT_EQ(cg.seatVoice[s], s == 1 ? 2 : 5) << "seat " << s;
}

// At the first game of a network list the seats a person plays at another machine keep the
// voice their players chose; the others draw theirs, even seats female, odd ones male. Here
// this machine plays network seat 2 of three: network seat 3 is a guest's, seat 1 a computer.
TEST_F(DisplaySettingsTest, AtANetworkTableAPersonsSeatKeepsTheChosenVoice) {
  TempProgramFolder folder;
  // Local seats are counted from the own network seat: with ownSeat 2 of three, network seat 2 is
  // local seat 1, network seat 3 is local seat 2, and network seat 1 is local seat 3.
  TNetz& t = netTransport;
  t.isClient = true;
  t.ownSeat = 2;
  playerCount = 3;
  t.seats[1].state = 0;
  t.seats[2].state = 1;
  t.seats[3].state = 1;
  for (int round = 0; round < 20; round++) {
    // The 6 lies outside 1 to 3, the range from which an even seat would draw, so a drawn voice
    // could not pass for the kept one.
    cg.seatVoice[2] = 6;  // network seat 3, a guest
    loadenv(false);
    EXPECT_EQ(cg.seatVoice[2], 6);
    EXPECT_GE(cg.seatVoice[3], 4) << "the computer's seat 3 counts as male";
    EXPECT_LE(cg.seatVoice[3], 6);
  }
  // TearDown does not touch netTransport; without these lines later tests would still run as a
  // client with seats taken.
  t.isClient = false;
  t.ownSeat = 0;
  for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
}

// A relay lobby's letters "s" and a digit set the lowest pace of its tables: both speeds are
// raised to it, and never lowered.
TEST_F(DisplaySettingsTest, ARelayLobbysLowestPaceRaisesBothSpeeds) {
  TempProgramFolder folder;
  buildDisplayDialog(1);
  show(elDisplaySpeedList, 2);
  show(elDisplayTimeList, 6);
  cg.lobbyGame = 1;
  lobbyClient = std::make_unique<THTTPServer>(false, "");
  lobbyClient->serverType = 3;  // a lobby over the relay
  lobbyOptionLetters = "s:4";
  // Each speed becomes the larger of its entry and the lobby's 4: game speed 2 rises to 4, display
  // time 6 stays.
  loadenv(false);
  EXPECT_EQ(envParam.gameSpeed, 4);
  EXPECT_EQ(envParam.displayTime, 6);
  lobbyClient->serverType = 1;  // a lobby over HTTP: its letters set no pace
  // loadenv starts from the selectors again and not from the raised value, so the speed falls back
  // to entry 2 once the letters no longer count.
  loadenv(false);
  EXPECT_EQ(envParam.gameSpeed, 2);
  lobbyOptionLetters.clear();
  lobbyClient.reset();
  cg.lobbyGame = 0;
}
