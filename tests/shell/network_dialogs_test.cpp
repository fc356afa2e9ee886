// Every box shows as the null window's system box here (no box has its buttons before a
// paint); a case shows none unless it says how many it expects.
//
// The network dialogs on the engine model: their elements after the dialog build, the menus'
// entries, the create, join and table-list reactions with real sockets on 127.0.0.148/149,
// the waiting room's "Abbruch" and "Senden", the chat, the events on screen and the seats'
// network status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/shell_hooks.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/fonts.h"
#include "engine/keyboard_input.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "net/net_discovery.h"
#include "net/net_events.h"
#include "net/net_lobby.h"
#include "net/net_rules.h"
#include "net/net_transport.h"
#include "shell/channel_parts.h"
#include "shell/event_channel.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/network_dialogs.h"
#include "shell/screen_stand_ins.h"
#include "platform/tick.h"
#include "platform/window_keys.h"
#include "table/player_panels.h"
#include "table/table_globals.h"
#include "core/program_state.h"
#include "tests/net/fake_lobby.h"
#include "tests/net/net_machine.h"
#include "platform/window.h"
#include "tests/shell/channel_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnAddress = "127.0.0.148";
constexpr const char* kOtherAddress = "127.0.0.149";

class NetworkDialogsTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    folder_ = fs::temp_directory_path() / ("skat-netdialogs-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "data" / "local");
    for (const char* f : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / f, folder_ / "data" / "local" / f,
                    fs::copy_options::overwrite_existing);
    setProgramFolder(folder_.string());
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    NetSettings& s = netTransport.settings;
    saved_ = s;
    s.localAddress = kOwnAddress;
    s.tcpPort = 48480;
    s.udpPort = 48482;
    s.udpAnswerPort = 48483;
    s.broadcastTargets = {"127.255.255.255"};
    TNetDiscovery& d = *netTransport.discovery;
    d.pumpOnce = [] { pumpFor(1); };
    d.pumpFrames = [&d] {
      for (int i = 0; i < 5; ++i) d.pumpOnce();
    };
  }
  void TearDown() override {
    EXPECT_EQ(winNullMessageBoxes().size(), expectedBoxes_)
        << (winNullMessageBoxes().empty() ? "" : winNullMessageBoxes().front());
    TNetz& t = netTransport;
    if (t.isHost) t.closeHost();
    if (t.isClient) t.closeClient();
    t.discovery->discoveryFailed = false;
    t.settings = saved_;
    t.phase = 0;
    t.countdownRunning = false;
    t.ownSeat = 0;
    t.hooks.isRelayMode = [] { return false; };
    lobbyClient.reset();
    screenMode = 0;
    resetEngineModel();
    resetTextTables();
    fs::remove_all(folder_);
    ChannelTest::TearDown();
  }
  static std::string text(int32_t d, int32_t e) { return getElementText(d, e); }
  static bool open(int32_t d) { return isDialogOpen(d); }
  static bool shown(int32_t d, int32_t e) { return isElementVisible(d, e); }

  fs::path folder_;
  NetSettings saved_;
  size_t expectedBoxes_ = 0;
};

// [SECTION] the elements

TEST_F(NetworkDialogsTest, EveryDialogHasItsPlaceAndEveryElementItsKindPlaceAndCaption) {
  struct TDialogCase {
    const int32_t* dialog;
    int x, y, width, height;
  };
  const TDialogCase dialogs[] = {{&dlgNetworkCreate, 100, 140, 600, 335}, {&dlgNetworkJoin, 100, 170, 600, 295},
                                 {&dlgNetworkGames, 120, 120, 580, 393},  {&dlgInternet, 85, 18, 640, 560},
                                 {&dlgNetwork, 22, 8, 752, 575}};
  for (const TDialogCase& c : dialogs) {
    const TVTLDialog& d = dialogOf(*c.dialog);
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.width, d.height}), (std::vector<int>{c.x, c.y, c.width, c.height}))
        << d.title.str();
    EXPECT_LE(d.count, 138);
  }
  // Positions after the element shift: 18 down in a dialog below y 50, 8 in the others.
  struct TElementCase {
    const int32_t* dialog;
    const int32_t* element;
    uint8_t kind;
    int x, y, width;
    const char* caption;
  };
  const TElementCase elements[] = {
      {&dlgNetworkCreate, &elCreateNameEdit, ekEdit, 150, 158, 180, "Spiel"},
      {&dlgNetworkCreate, &elCreateBack, ekButton, 115, 253, 180, "Zurück"},
      {&dlgNetworkCreate, &elCreateOk, ekButton, 300, 253, 160, "OK"},
      {&dlgNetworkCreate, &elCreateVoice, ekSelector, 324 + 35, 158, 56 - 29, "HorList3"},
      {&dlgNetworkCreate, &elCreatePrivate, ekCheckBox, 34, 198, -1, "Privater Bereich"},
      {&dlgNetworkCreate, &elCreatePasswordEdit, ekEdit, 326, 196, 105, ""},
      {&dlgNetworkCreate, &elCreateHelp, ekButton, 211, 196, 25, "?"},
      {&dlgNetworkJoin, &elJoinBack, ekButton, 177, 203, 236, "Zurück"},
      {&dlgNetworkJoin, &elJoinHostEdit, ekEdit, 130, 108, 180, ""},
      {&dlgNetworkJoin, &elJoinConnect, ekButton, 330, 102, 130, "Verbinden"},
      {&dlgNetworkGames, &elGameLB, ekListBox, 28, 88, 504, "GameLB"},
      {&dlgNetworkGames, &elNetworkGamesCancel, ekButton, 128, 303, 140, "!Abbruch"},
      {&dlgNetworkGames, &elNetworkGamesJoin, ekButton, 275, 303, 175, "!Teilnehmen"},
      {&dlgInternet, &elInternetBack, ekButton, 190, 478, 236, "Zurück"},
      {&dlgInternet, &elInternetTableList, ekListBox, 38, 128, 544, "InternetLB"},
      {&dlgInternet, &elInternetButton[1], ekButton, 37, 408, 203, "Button1"},
      {&dlgInternet, &elInternetButton[2], ekButton, 248, 708, 140, "Button2"},
      {&dlgInternet, &elInternetButton[3], ekButton, 396, 408, 192, "Button3"},
      {&dlgNetwork, &elNetAbort, ekButton, 178, 490, 129, "Abbruch"},
      {&dlgNetwork, &elNetStart, ekButton, 36, 490, 131, "Start"},
      {&dlgNetwork, &elRuleSelector[1], ekSelector, 466, 107, 205, "HorList2"},
      {&dlgNetwork, &elRuleSelector[7], ekSelector, 466, 107 + 6 * 33, 205, "HorList2"},
      {&dlgNetwork, &elRuleSelector[8], ekSelector, 466, 107, 205, "HorList2"},
      {&dlgNetwork, &elRuleLabel[8], ekLabel, 324, 102, -1, "Regel8"},
      {&dlgNetwork, &elSeatKind[1], ekSelector, 20, 32 + 73, 118, "HorList3"},
      {&dlgNetwork, &elSeatLevel[8], ekSelector, 144, 256 + 73, 115, "HorList2"},
      {&dlgNetwork, &elSeatRemove[8], ekPicture, 39, 256 + 79, 18, ""},
      {&dlgNetwork, &elNetChatList, ekListBox, 341, 384, 340, "ChatLB"},
      {&dlgNetwork, &elNetworkChatEdit, ekEdit, 341, 491, 250, "Nachricht"},
      {&dlgNetwork, &elNetSend, ekButton, 597, 488, 86, "Senden"},
      {&dlgNetwork, &elNetOwnName, ekEdit, 91, 395, 152, "Spieler 1"},
      {&dlgNetwork, &elNetReady, ekCheckBox, 32, 433, -1, "Bereit zum Start"},
      {&dlgNetwork, &elNetIp, ekButton, 223, 433, 55, "IP"},
      {&dlgNetwork, &elNetStatus, ekLabel, 24, 455, -1, "Info"},
  };
  for (const TElementCase& c : elements) {
    ASSERT_NE(*c.element, 0) << c.caption;
    const TVTLElement& el = elementOf(*c.dialog, *c.element);
    const std::string where = dialogOf(*c.dialog).title.str() + " / " + c.caption;
    EXPECT_EQ(int(el.kind), int(c.kind)) << where;
    EXPECT_EQ(el.x, c.x) << where;
    EXPECT_EQ(el.y, c.y) << where;
    if (c.width >= 0) {
      EXPECT_EQ(el.width, c.width) << where;
    }
    EXPECT_EQ(text(*c.dialog, *c.element), c.caption) << where;
  }
  // Edit fields: input mode and length.
  struct TEditCase {
    const int32_t* dialog;
    const int32_t* element;
    int mode, length;
  };
  const TEditCase edits[] = {{&dlgNetworkCreate, &elCreateNameEdit, ifFileName, 28},
                             {&dlgNetworkCreate, &elCreatePasswordEdit, ifFileName, 10},
                             {&dlgNetworkJoin, &elJoinHostEdit, ifFileName, 28},
                             {&dlgNetwork, &elNetworkChatEdit, ifAny, 64},
                             {&dlgNetwork, &elNetOwnName, ifAny, 20}};
  for (const TEditCase& c : edits) {
    const TVTLElement& el = elementOf(*c.dialog, *c.element);
    EXPECT_EQ(el.picture, c.mode) << text(*c.dialog, *c.element);
    EXPECT_EQ(el.rows, c.length) << text(*c.dialog, *c.element);
  }
  for (int b = 1; b <= 3; b++) EXPECT_FALSE(shown(dlgInternet, elInternetButton[b]));
  EXPECT_FLOAT_EQ(elementOf(dlgNetworkChoice, 1).textScale, elementOf(dlgNewGame, 1).textScale * 0.92f);
}

// [SECTION] menus, network choice, create dialog

TEST_F(NetworkDialogsTest, NetzwerkspielPreparesTheTransportAndTheLobbyClientAndOpensTheChoice) {
  cg.gs.tutorialMode = 1;
  cg.internetMode = 1;
  cg.lobbyGame = 1;
  setElementText(dlgNetwork, elNetOwnName, "Hanna", 0);
  send(dlgNewGame, elNewGameNetwork);
  EXPECT_TRUE(vtl.keepRunningInBackground);
  EXPECT_EQ(cg.gs.tutorialMode, 0);
  EXPECT_EQ(cg.internetMode, 0);
  EXPECT_EQ(cg.lobbyGame, 0);
  EXPECT_EQ(netTransport.ownName.str(), "Hanna");
  ASSERT_TRUE(lobbyClient);
  EXPECT_EQ(lobbyClient->serverType, 1);
  EXPECT_TRUE(open(dlgNetworkChoice));
}

TEST_F(NetworkDialogsTest, EinleitenNamesTheTableAfterTheFirst21CharactersOfTheOwnName) {
  const std::string name30 = "Abcdefghijklmnopqrstuvwxyz1234";
  setElementText(dlgNetwork, elNetOwnName, name30, 0);
  send(dlgNewGame, elNewGameNetwork);
  send(dlgNetworkChoice, elNetChoiceCreate);
  EXPECT_TRUE(open(dlgNetworkCreate));
  EXPECT_EQ(text(dlgNetworkCreate, elCreateNameEdit), name30.substr(0, 21) + lookupText("f_sspiel"));
  EXPECT_EQ(text(dlgNetworkCreate, 1), lookupText("f_einl1") + "Netzwerkspiel" + lookupText("f_einl2"));
  EXPECT_EQ(elementOf(dlgNetworkCreate, elCreateNameEdit).rows, 28);
  for (int32_t e : {elCreateVoice, elCreatePrivate, elCreateHelp, elCreatePasswordEdit, elCreatePasswordLabel})
    EXPECT_FALSE(shown(dlgNetworkCreate, e)) << text(dlgNetworkCreate, e);
  EXPECT_EQ(text(dlgNetworkCreate, elCreateHintLabel), lookupText("f_bittespielname")) << "the request above";
  EXPECT_EQ(text(dlgNetworkCreate, elCreateNameLabel), "Name:") << "beside the name field";
}

// Notice 102 (the connection ended before a table was joined) ends an attempt that is still
// showing its own status, and leaves a notice already given in place.
TEST_F(NetworkDialogsTest, NoticeOneHundredTwoEndsARunningAttemptAndKeepsAnEarlierNotice) {
  openDialog(dlgNetworkJoin);
  setElementText(dlgNetworkJoin, elJoinHostEdit, "10.0.0.9", 0);
  showLanConnectStatus(true);
  showNetErrorOnScreen(102);
  EXPECT_EQ(text(dlgNetworkJoin, elJoinStatus), lookupText("f_102"));
  EXPECT_EQ(getElementEnabled(dlgNetworkJoin, elJoinConnect), 1) << "\"Verbinden\" takes a new attempt";
  EXPECT_EQ(getElementEnabled(dlgNetworkJoin, elJoinHostEdit), 1);

  showLanConnectStatus(true);
  showNetErrorOnScreen(2);  // no free seat
  showNetErrorOnScreen(102);
  EXPECT_EQ(text(dlgNetworkJoin, elJoinStatus), lookupText("f_2"));
}

// [SECTION] join dialog and table list

TEST_F(NetworkDialogsTest, AHostWithALeadingBlankIsReachedWithoutItAndTheFieldIsEmptied) {
  bool accepted = false;
  auto listener = netListen(kOtherAddress, 48480);
  ASSERT_TRUE(listener);
  NetConnectionPtr peer;
  listener->onAccept = [&](NetConnectionPtr c) {
    accepted = true;
    peer = c;
  };
  setElementText(dlgNetworkJoin, elJoinHostEdit, std::string(" ") + kOtherAddress, 0);
  send(dlgNetworkJoin, elJoinConnect);
  EXPECT_EQ(text(dlgNetworkJoin, elJoinHostEdit), "");
  EXPECT_EQ(netTransport.ownSeat, 0);
  EXPECT_TRUE(pumpUntil([&] { return accepted; }, 5000));
}

TEST_F(NetworkDialogsTest, TheEmptyFieldSearchesTheNetworkAndListsTheTableByItsDescription) {
  Machine host(kOtherAddress, 48482, "Hanna");
  host.t->hooks.buildRulesString = [] { return std::string("11111111") + "320221120520520520520520" + "Abendrunde"; };
  host.host();
  setElementText(dlgNetworkJoin, elJoinHostEdit, "", 0);
  send(dlgNetworkJoin, elJoinConnect);
  EXPECT_EQ(lastLanSearchMs, 3000u);
  ASSERT_TRUE(open(dlgNetworkGames));
  ASSERT_EQ(elementOf(dlgNetworkGames, elGameLB).Stringscount, 1);
  EXPECT_NE(getItem(dlgNetworkGames, elGameLB, 1).find("Abendrunde"), std::string::npos)
      << getItem(dlgNetworkGames, elGameLB, 1);
  EXPECT_EQ(getSelIndex(dlgNetworkGames, elGameLB), 1);
  ASSERT_TRUE(lanHostList);
  EXPECT_EQ(*lanHostList, std::vector<std::string>{kOtherAddress});
  host.t->closeHost();
}

TEST_F(NetworkDialogsTest, AfterADiscoveryErrorTheSearchProbesOverTcpForSixSecondsAndTellsNothingWasFound) {
  netTransport.discovery->discoveryFailed = true;
  netTransport.settings.tcpPort = 48486;  // nothing listens there
  setElementText(dlgNetworkJoin, elJoinHostEdit, "", 0);
  send(dlgNetworkJoin, elJoinConnect);
  EXPECT_EQ(lastLanSearchMs, 6000u);
  EXPECT_FALSE(open(dlgNetworkGames));
  EXPECT_EQ(text(dlgNetworkJoin, elJoinStatus), lookupText("f_103"));
}

// A saved waiting room leaves its rule selectors shown but at no choice: the new table still
// sends its set-up rules, which every joiner takes.
TEST_F(NetworkDialogsTest, ANewTableSendsItsSetUpRulesWhateverTheSavedSelectorsHold) {
  cg.gameId = gidSkat;
  cg.gs.optionsGameId = gidSkat;
  for (int o = 1; o <= 8; o++) {
    setElementVisible(dlgNetwork, elRuleSelector[o], 1);
    setTopIndex(dlgNetwork, elRuleSelector[o], 0);
  }
  send(dlgNewGame, elNewGameNetwork);
  send(dlgNetworkChoice, elNetChoiceCreate);
  send(dlgNetworkCreate, elCreateOk);
  ASSERT_TRUE(netTransport.isHost);
  std::string rules;
  buildRulesString(rules);
  EXPECT_EQ(rulesStringFault(rules), "") << rules;
  EXPECT_EQ(rules.substr(0, 8), "11411111");  // "12 Spiele", every other rule its first choice
}

TEST_F(NetworkDialogsTest, TeilnehmenWithoutASelectedRowDoesNothing) {
  openDialog(dlgNetworkGames);
  send(dlgNetworkGames, elNetworkGamesJoin);
  EXPECT_TRUE(open(dlgNetworkGames));
  EXPECT_FALSE(netTransport.isClient);
}

// [SECTION] waiting room

class WaitingRoomTest : public NetworkDialogsTest {
 protected:
  void SetUp() override {
    NetworkDialogsTest::SetUp();
    cg.gameId = gidSkat;
    cg.gs.optionsGameId = gidSkat;
    setElementText(dlgNetwork, elNetOwnName, "Hanna", 0);
    send(dlgNewGame, elNewGameNetwork);
    send(dlgNetworkChoice, elNetChoiceCreate);
    send(dlgNetworkCreate, elCreateOk);
  }
  int chatRows() const { return elementOf(dlgNetwork, elNetChatList).Stringscount; }
};

TEST_F(WaitingRoomTest, OkOpensTheTableAsHostWithTheWaitingRoom) {
  EXPECT_TRUE(netTransport.isHost);
  EXPECT_EQ(netTransport.ownSeat, 1);
  EXPECT_TRUE(open(dlgNetwork));
  EXPECT_EQ(text(dlgNetwork, 1), "Hanna" + lookupText("f_sspiel"));
  EXPECT_NE(text(dlgNetwork, elSeatName[1]).find("Host: "), std::string::npos) << text(dlgNetwork, elSeatName[1]);
}

// The game starts over the dialogs that led to the table: none of them stays open beneath it.
TEST_F(WaitingRoomTest, TheStartClosesEveryDialogThatLedToTheTable) {
  openDialog(dlgNetworkChoice);
  openDialog(dlgNetworkJoin);
  openDialog(dlgNetwork);
  TNetz& t = netTransport;
  t.rules.players = 3;
  for (int s = 2; s <= 3; s++) t.seats[s].state = 0;
  for (int s = 4; s <= 8; s++) t.seats[s].state = 5;
  startNetworkGame();
  EXPECT_EQ(screenMode, 1);
  for (int32_t d : {dlgNetwork, dlgNetworkJoin, dlgNetworkGames, dlgNetworkChoice})
    EXPECT_FALSE(open(d)) << dialogOf(d).title.str();
}

// The menus that led to the table stay beneath it: a panel that opens and closes over the
// game (the bid, the game type) leaves the table on top, at the host as at a guest.
TEST_F(WaitingRoomTest, APanelClosingOverTheGameBringsNoMenuBack) {
  const std::vector<std::vector<int32_t>> ways{{dlgMainMenu, dlgNewGame, dlgNetworkChoice, dlgNetwork},
                                               {dlgMainMenu, dlgNewGame, dlgNetworkChoice, dlgNetworkJoin, dlgNetwork}};
  TNetz& t = netTransport;
  for (const std::vector<int32_t>& way : ways) {
    for (int step = 0; step < 32 && vtl.topDialog != 0; step++) closeDialog(vtl.topDialog);
    for (int32_t d : way) openDialog(d);
    t.rules.players = 3;
    for (int s = 2; s <= 3; s++) t.seats[s].state = 0;
    for (int s = 4; s <= 8; s++) t.seats[s].state = 5;
    startNetworkGame();
    openDialog(dlgInGame);
    closeDialog(dlgInGame);
    EXPECT_EQ(vtl.topDialog, 0) << way.size() << " dialogs: " << dialogOf(vtl.topDialog).title.str();
  }
}

// A game started from a countdown, then a new table from "Netzwerkspiel": its waiting room shows
// no chat line of the table before and takes the ready box and the name again.
TEST_F(WaitingRoomTest, TheNextTableStartsWithoutTheChatAndTheLockOfTheLast) {
  addChatLine("Bert: Servus");
  showStartCountdown(2);
  ASSERT_EQ(getElementEnabled(dlgNetwork, elNetReady), 0);
  netTransport.closeHost();
  send(dlgNewGame, elNewGameNetwork);
  drawWaitingRoom(false, false);  // as a guest's granted join draws it
  EXPECT_EQ(chatRows(), 0);
  EXPECT_NE(getElementEnabled(dlgNetwork, elNetReady), 0);
  EXPECT_NE(getElementEnabled(dlgNetwork, elNetOwnName), 0);
}

// Canasta's team row at the host for every player count, then at a guest of a two-seat table:
// teams need four or six players, so otherwise the row and its arrows are locked at
// "Ohne Teams", whatever the host chose before.
TEST_F(NetworkDialogsTest, CanastasTeamRowIsLockedWithoutFourOrSixPlayersAtTheHostAndTheGuest) {
  cg.gameId = gidCanasta;
  cg.gs.optionsGameId = gidCanasta;
  const auto locked = [] {
    const TVTLElement& sel = elementOf(dlgNetwork, elRuleSelector[4]);
    bool anyEnabled = sel.enabled != 0;
    for (int k = 1; k <= sel.childCount; k++) anyEnabled = anyEnabled || elementOf(dlgNetwork, sel.children[k]).enabled != 0;
    return !anyEnabled;
  };
  send(dlgNewGame, elNewGameNetwork);
  send(dlgNetworkChoice, elNetChoiceCreate);
  send(dlgNetworkCreate, elCreateOk);
  ASSERT_TRUE(netTransport.isHost);
  ASSERT_TRUE(shown(dlgNetwork, elRuleSelector[4]));
  for (int players : {4, 2, 6, 3, 4, 5, 6}) {
    setTopIndex(dlgNetwork, elRuleSelector[1], players - 1);
    setTopIndex(dlgNetwork, elRuleSelector[4], 2);
    send(dlgNetwork, elRuleSelector[1]);
    const bool teams = players == 4 || players == 6;
    const std::string at = std::to_string(players) + " players";
    EXPECT_EQ(getTopIndex(dlgNetwork, elRuleSelector[4]), teams ? 2 : 1) << at;
    EXPECT_EQ(locked(), !teams) << at;
    EXPECT_FALSE(elementOf(dlgNetwork, elRuleSelector[2]).enabled == 0) << at << ": the time limit stays free";
  }
  send(dlgNetwork, elNetAbort);
  ASSERT_FALSE(netTransport.isHost);

  Machine host(kOtherAddress, 48480, "Hanna");
  host.t->hooks.buildRulesString = [&host] { return "12111111" + buildSeatDigits(*host.t) + "Zu zweit"; };
  host.t->hooks.gameTag = [] { return std::string("canas"); };
  host.host();
  host.t->seats[1].state = 2;
  host.t->seats[2].state = 3;
  for (int s = 3; s <= 8; s++) host.t->seats[s].state = 5;
  setElementText(dlgNetworkJoin, elJoinHostEdit, kOtherAddress, 0);
  send(dlgNetworkJoin, elJoinConnect);
  ASSERT_TRUE(pumpUntil([] { return open(dlgNetwork) && waitingRoom.option[1] == 1; }, 5000));
  EXPECT_FALSE(isGameMaster(netTransport));
  EXPECT_TRUE(shown(dlgNetwork, elRuleSelector[4]));
  EXPECT_EQ(getTopIndex(dlgNetwork, elRuleSelector[4]), 1);
  EXPECT_TRUE(locked());
  host.t->closeHost();
}

TEST_F(WaitingRoomTest, AbbruchInACountdownOnlyCancelsItASecondLeaves) {
  ASSERT_TRUE(netTransport.isHost);
  netTransport.startStartCountdown(1, 3000);
  showStartCountdown(3);
  EXPECT_FALSE(shown(dlgNetwork, elNetStart));
  EXPECT_EQ(text(dlgNetwork, elNetStatus), lookupText("f_gamestarts") + "3" + lookupText("f_sek"));
  send(dlgNetwork, elNetAbort);
  EXPECT_FALSE(netTransport.countdownRunning);
  EXPECT_TRUE(netTransport.isHost);
  EXPECT_TRUE(open(dlgNetwork));
  send(dlgNetwork, elNetAbort);
  EXPECT_FALSE(netTransport.isHost);
  EXPECT_FALSE(open(dlgNetwork));
}

// The ready box and the own name are locked only while a start countdown runs: a cancelled
// countdown gives them back, and after a game started from the room, its state saved at the
// close and read at the next start, the next table's room takes both again.
TEST_F(WaitingRoomTest, TheReadyBoxAndTheNameAreLockedOnlyWhileACountdownRuns) {
  const auto takesInput = [] {
    return std::vector<int>{getElementEnabled(dlgNetwork, elNetReady), getElementEnabled(dlgNetwork, elNetOwnName)};
  };
  const std::vector<int> both{1, 1}, neither{0, 0};
  TNetz& t = netTransport;
  EXPECT_EQ(takesInput(), both) << "a new room";
  t.startStartCountdown(1, 3000);
  showStartCountdown(3);
  EXPECT_EQ(takesInput(), neither) << "during the countdown";
  send(dlgNetwork, elNetAbort);
  EXPECT_EQ(takesInput(), both) << "after a cancelled countdown";

  t.startStartCountdown(1, 3000);
  showStartCountdown(3);
  t.rules.players = 3;
  for (int s = 2; s <= 3; s++) t.seats[s].state = 0;
  for (int s = 4; s <= 8; s++) t.seats[s].state = 5;
  startNetworkGame();
  fs::create_directories(folder_ / "data" / "settings");
  const std::string file = (folder_ / "data" / "settings" / "room.dco").string();
  saveDialogState(dlgNetwork, file);
  // The next start: the game and the table are gone, the room's state is read back.
  t.closeHost();
  t.phase = 0;
  screenMode = 0;
  loadDialogState(dlgNetwork, file, 0);
  send(dlgNewGame, elNewGameNetwork);
  send(dlgNetworkChoice, elNetChoiceCreate);
  send(dlgNetworkCreate, elCreateOk);
  ASSERT_TRUE(t.isHost);
  EXPECT_EQ(takesInput(), both) << "the next table's room";
}

// While a start countdown runs a waiting room takes no choice: not the name, the ready box or
// the voice; "Abbruch" stays only at the machine that leads, whose press cancels the countdown
// for all, and a keyboard focus on the ready box goes. The countdown's end gives them back.
TEST_F(NetworkDialogsTest, ACountdownLocksTheRoomAndLeavesAbbruchToTheLeader) {
  TNetz& t = netTransport;
  cg.gameId = gidSkat;
  cg.gs.optionsGameId = gidSkat;
  openDialog(dlgNetwork);
  // Ready box, own name, voice (the selector and its parts), "Abbruch".
  const auto takesInput = [] {
    const TVTLElement& voice = elementOf(dlgNetwork, elNetVoice);
    bool voiceTakes = voice.enabled != 0;
    for (int k = 1; k <= voice.childCount; k++) voiceTakes = voiceTakes && elementOf(dlgNetwork, voice.children[k]).enabled != 0;
    return std::vector<int>{getElementEnabled(dlgNetwork, elNetReady), getElementEnabled(dlgNetwork, elNetOwnName),
                            voiceTakes ? 1 : 0, getElementEnabled(dlgNetwork, elNetAbort)};
  };
  const std::vector<int> all{1, 1, 1, 1};
  struct Case {
    const char* who;
    bool host;
    std::vector<int> counting;
  } cases[] = {{"the host", true, {0, 0, 0, 1}}, {"a guest", false, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    t.isHost = c.host;
    t.isClient = !c.host;
    t.phase = 1;
    t.ownSeat = c.host ? 1 : 2;
    drawWaitingRoom(false, false);
    EXPECT_EQ(takesInput(), all) << "before the countdown";
    vtl.focusDialog = dlgNetwork;
    vtl.focusElement = elNetReady;
    vtl.focusShown = true;
    t.startStartCountdown(1, 3000);
    showStartCountdown(3);
    EXPECT_EQ(takesInput(), c.counting) << "during the countdown";
    EXPECT_FALSE(vtl.focusDialog == dlgNetwork && vtl.focusElement == elNetReady) << "the focus stayed on the box";
    drawWaitingRoom(false, false);  // as the room is redrawn every second meanwhile
    EXPECT_EQ(takesInput(), c.counting) << "redrawn during the countdown";
    t.countdownRunning = false;
    showStartCountdown(-1);
    EXPECT_EQ(takesInput(), all) << "after the countdown";
  }
  t.isHost = t.isClient = false;
  for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
}

TEST_F(WaitingRoomTest, SendenSendsTheFieldOnlyWhenItHoldsText) {
  const int before = chatRows();
  setElementText(dlgNetwork, elNetworkChatEdit, "", 0);
  send(dlgNetwork, elNetSend);
  EXPECT_EQ(chatRows(), before);
  setElementText(dlgNetwork, elNetworkChatEdit, "Hallo", 0);
  send(dlgNetwork, elNetSend);
  EXPECT_EQ(chatRows(), before + 1);
  EXPECT_EQ(getItem(dlgNetwork, elNetChatList, before + 1), "Hanna: Hallo");
  EXPECT_EQ(text(dlgNetwork, elNetworkChatEdit), "");
}

TEST_F(WaitingRoomTest, ShutdownInTheChatClosesTheProgramAfterSendingIt) {
  const int before = chatRows();
  setElementText(dlgChatPanel, elChatEdit, "shutdown", 0);
  sendChatLine();
  EXPECT_EQ(chatRows(), before + 1);
  EXPECT_EQ(vtl.engineState, esTerminating);
  vtl.engineState = esRunning;
}

TEST_F(WaitingRoomTest, ErrorInTheChatTouchesNoSeatAtTheHost) {
  const auto states = [] {
    std::vector<int> s;
    for (int i = 1; i <= 8; i++) s.push_back(netTransport.seats[i].state);
    return s;
  };
  const std::vector<int> before = states();
  setElementText(dlgChatPanel, elChatEdit, "error", 0);
  sendChatLine();
  EXPECT_EQ(states(), before);
  EXPECT_TRUE(netTransport.isHost);
}

TEST_F(WaitingRoomTest, ProtShowsTheProtocolPanelWithTheTransportsTextAndIsSentToo) {
  const int before = chatRows();
  vtl.dev.showFps = false;
  setElementText(dlgChatPanel, elChatEdit, "prot", 0);
  sendChatLine();
  EXPECT_TRUE(vtl.dev.showFps);
  // The host outside relay mode shows its checker block.
  EXPECT_NE(vtl.fpsSuffix.find("CHECKER:\rcachecount: 0\r"), std::string::npos) << vtl.fpsSuffix;
  if (vtl.overlayPanel > 0 && vtl.fpsLabel > 0) {
    EXPECT_NE(getElementText(vtl.overlayPanel, vtl.fpsLabel).find("CHECKER:"), std::string::npos);
    EXPECT_EQ(elementOf(vtl.overlayPanel, vtl.fpsLabel).visible, 1);
  }
  EXPECT_EQ(chatRows(), before + 1);
  vtl.dev.showFps = false;
}

// [SECTION] chat list

TEST_F(NetworkDialogsTest, AChatLineThatFitsIsOneRowALongOneBreaksAndEndsWithTwoDots) {
  // Every character one glyph cell wide.
  const auto savedWidths = fontSlots[currentFont].widths;
  for (int c = 0; c <= 255; c++) fontSlots[currentFont].widths[c] = 100;
  const int before = elementOf(dlgNetwork, elNetChatList).Stringscount;
  addChatLine("Hanna: Hallo");
  ASSERT_EQ(elementOf(dlgNetwork, elNetChatList).Stringscount, before + 1);
  EXPECT_EQ(getItem(dlgNetwork, elNetChatList, before + 1), "Hanna: Hallo");
  addChatLine(std::string(400, 'W'));
  ASSERT_EQ(elementOf(dlgNetwork, elNetChatList).Stringscount, before + 3);
  const std::string first = getItem(dlgNetwork, elNetChatList, before + 2);
  const std::string second = getItem(dlgNetwork, elNetChatList, before + 3);
  EXPECT_LT(first.size(), 400u);
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second.substr(second.size() - 2), "..");
  EXPECT_LE(textWidth(second, false), 29.28f);
  EXPECT_LE(textWidth(first, false), 29.28f + textWidth("W", false));
  fontSlots[currentFont].widths = savedWidths;
}

// [SECTION] events

TEST_F(NetworkDialogsTest, EventFiveStopsOrStartsTheCountdown) {
  handleNetEvent(5, "5000");
  EXPECT_TRUE(netTransport.countdownRunning);
  EXPECT_EQ(netTransport.countdownDuration, 5000);
  handleNetEvent(5, "1");
  EXPECT_FALSE(netTransport.countdownRunning);
}

TEST_F(NetworkDialogsTest, EventThreeKeepsThePhaseOnlyInRelayMode) {
  for (bool relay : {false, true}) {
    netTransport.hooks.isRelayMode = [relay] { return relay; };
    netTransport.phase = 1;
    openDialog(dlgNetwork);
    handleNetEvent(3, "");
    EXPECT_EQ(netTransport.phase, relay ? 1 : 0) << relay;
    EXPECT_FALSE(open(dlgNetwork)) << relay;
  }
}

TEST_F(NetworkDialogsTest, EventFourteenWithoutAStartedGameDoesNothing) {
  screenMode = 0;
  handleNetEvent(14, "");
  EXPECT_FALSE(netTransport.gameEnded);
  EXPECT_FALSE(open(dlgGameList));
}

TEST_F(NetworkDialogsTest, EventTwentySixAtTheEndOfTimeClosesDownToTheWaitingPanel) {
  for (const int32_t* panel : {&dlgInGame, &dlgMessage, &dlgGameList}) {
    screenMode = 0;
    openDialog(*panel);
    openDialog(dlgOptions);
    handleNetEvent(26, "100");
    EXPECT_FALSE(open(dlgOptions)) << dialogOf(*panel).title.str();
    EXPECT_EQ(screenMode, 1);
    EXPECT_EQ(netTransport.clockStageShown, 100);
    while (vtl.topDialog != 0) closeDialog(vtl.topDialog);
  }
}

// The time runs out while a game has ended but its result panel is not up: the end of the game
// (sub-state 6 at step 99) is confirmed in the panel's place, and nothing else is.
TEST_F(NetworkDialogsTest, EventTwentySixAtTheEndOfTimeConfirmsAnEndedGameWithoutItsPanel) {
  struct Case {
    uint8_t subState;
    int32_t step;
    bool confirmed;
  };
  TNetz& t = netTransport;
  setEngineEventHandler(Tglapp::FormMouseWheelDown);  // a pressed element reaches the channel
  for (const Case& c : {Case{6, 99, true}, Case{3, 99, false}, Case{6, 5, false}}) {
    t.isHost = true;
    t.ownSyncValue = 0;
    screenMode = 1;
    cg.gs.phase = 4;
    cg.gs.subState = c.subState;
    cg.gs.step = c.step;
    handleNetEvent(26, "100");
    EXPECT_EQ(t.ownSyncValue == 4, c.confirmed) << "sub-state " << int(c.subState) << ", step " << c.step;
    EXPECT_EQ(open(dlgGameList), c.confirmed) << "sub-state " << int(c.subState) << ", step " << c.step;
    while (vtl.topDialog != 0) closeDialog(vtl.topDialog);
    t.isHost = false;
    t.clockRunning = false;
  }
  cg.gs.subState = 0;
  cg.gs.step = 0;
  cg.gs.phase = 0;
}

// During a network game a typed character opens the chat line, and so do F1 to F11 (the codes
// 48 to 122); F12 and keys beyond do not.
TEST_F(NetworkDialogsTest, DuringANetworkGameACharacterOrAFunctionKeyUpToF11OpensTheChatLine) {
  struct Case {
    int32_t key;
    bool opens;
  };
  TNetz& t = netTransport;
  t.isHost = true;
  t.phase = 2;
  screenMode = 1;
  for (const Case& c : {Case{'A', true}, Case{'5', true}, Case{kVkReturn, true}, Case{kVkF1, true},
                        Case{kVkF1 + 10, true}, Case{kVkF1 + 11, false}, Case{47, false}}) {
    closeChatWindow();
    channelKey(c.key);
    EXPECT_EQ(open(dlgChatPanel), c.opens) << "key " << c.key;
  }
  closeChatWindow();
  t.isHost = false;
}

// A decision panel that opens while a chat line is being typed during a network game: the line
// stays above the panel and keeps the keys, its caret at the end; closed, it leaves the panel
// open for the answer.
TEST_F(NetworkDialogsTest, ADecisionPanelOpeningUnderAChatLineLeavesTheLineTheKeys) {
  TNetz& t = netTransport;
  const TCoreShellHooks savedHooks = coreShellHooks;
  coreShellHooks.openChatInput = openChatInput;
  t.isHost = true;
  t.phase = 2;
  screenMode = 1;
  channelKey('H');
  ASSERT_TRUE(open(dlgChatPanel));
  setElementText(dlgChatPanel, elChatEdit, "Hal", 0);
  cg.gs.akspieler = 1;
  cg.seatRecords[1].kind = seatKindUser;
  cg.gs.bl.showOptions = 1;
  cg.gs.bl.optionCount = 2;
  cg.gs.awaitingAction = 2;
  cg.showDecisionDialog(false, false);
  EXPECT_TRUE(open(dlgInGame));
  EXPECT_EQ(vtl.topDialog, dlgChatPanel);
  EXPECT_EQ(vtl.keyDialog, dlgChatPanel);
  EXPECT_EQ(dialogOf(dlgChatPanel).captureElement, elChatEdit);
  EXPECT_EQ(elementOf(dlgChatPanel, elChatEdit).SelIndex, 3) << "the caret after the typed text";
  for (char c : std::string("lo")) {
    WinEvent typed;
    typed.kind = WinEventKind::character;
    typed.key = uint8_t(c);
    appMessage(typed);
  }
  EXPECT_EQ(text(dlgChatPanel, elChatEdit), "Hallo") << "typing goes on in the line";
  closeChatWindow();
  EXPECT_TRUE(open(dlgInGame)) << "the panel stays for the answer";
  coreShellHooks = savedHooks;
  cg.gs.awaitingAction = 0;
  cg.gs.bl.showOptions = 0;
  cg.gs.bl.optionCount = 0;
  t.isHost = false;
  inputState = 0;
}

// A server's notice shows in a box with an OK button, titled as the record says.
TEST_F(NetworkDialogsTest, AServersNoticeShowsInABox) {
  netTransport.hooks.showNotice("Wartung um 22 Uhr", "Server");
  expectedBoxes_ = 1;
  ASSERT_EQ(winNullMessageBoxes().size(), 1u);
  EXPECT_EQ(winNullMessageBoxes().front(), "Server|Wartung um 22 Uhr");
}

// A guest's waiting room takes the table's name from the rules as its title.
TEST_F(NetworkDialogsTest, AGuestsWaitingRoomIsTitledWithTheTablesName) {
  TNetz& t = netTransport;
  cg.gameId = gidSkat;
  t.isClient = true;
  t.phase = 1;
  t.ownSeat = 2;
  t.tableName = "";
  openDialog(dlgNetwork);
  setElementText(dlgNetwork, 1, lookupText("f_netzwerkspiel"), 0);
  applyRulesString("15422111" "320" "221" "120" "520520520520520" "Abendrunde", 1);
  EXPECT_EQ(text(dlgNetwork, 1), "Abendrunde");
  t.isClient = false;
  for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
}

// A guest's computer seats show the strength the host chose, and follow each change of it:
// Canasta for three, the host on seat 1, a guest on seat 2, a computer on seat 3.
TEST_F(NetworkDialogsTest, AGuestsComputerSeatShowsTheHostsStrengthAndItsChanges) {
  TNetz& t = netTransport;
  cg.gameId = gidCanasta;
  cg.gs.optionsGameId = gidCanasta;
  t.isClient = true;
  t.phase = 1;
  t.ownSeat = 2;
  openDialog(dlgNetwork);
  for (const char* strength : {"Profi", "Anfänger", "Normal"}) {
    const char digit = strength[0] == 'P' ? '3' : strength[0] == 'A' ? '1' : '2';
    applyRulesString(std::string("21111111" "320" "221" "1") + digit + "0" "520520520520520" "Abendrunde", 1);
    ASSERT_TRUE(shown(dlgNetwork, elSeatLevel[3])) << strength;
    EXPECT_EQ(getItem(dlgNetwork, elSeatLevel[3], getTopIndex(dlgNetwork, elSeatLevel[3])), strength);
    EXPECT_FALSE(shown(dlgNetwork, elSeatLevel[2])) << "a guest's seat has no strength";
  }
  t.isClient = false;
  for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
}

// The host left at the end of the list and this machine waits for the substitute, between two
// tries with no connection of its own: the user's leaving ends the wait, which would otherwise
// reach into the next table.
TEST_F(NetworkDialogsTest, LeavingTheGameEndsAWaitForASubstituteHost) {
  TNetz& t = netTransport;
  t.phase = 2;
  ASSERT_TRUE(t.startReconnectWait(2, 3000));
  ASSERT_FALSE(isNetGame());
  leaveNetGame();
  EXPECT_EQ(t.getReconnectKind(), 0);
  EXPECT_FALSE(t.reconnectPending);
}

// [SECTION] seat status

TEST_F(NetworkDialogsTest, TheSeatStatusSaysWhoIsAwaitedWhoIsOutAndWhoIsLost) {
  TNetz& t = netTransport;
  t.isHost = true;
  t.ownSeat = 1;
  playerCount = cg.seatCount = 3;
  cg.gs.gameCounter = 2;
  for (int s = 1; s <= 3; s++) t.seats[s].state = s == 1 ? 2 : 1;
  t.inTransfer = true;
  netContinuePressed = 1;
  t.seats[2].syncValue = 1;
  t.seats[3].syncValue = 0;
  ASSERT_EQ(localSeatToNet(2), 2);
  ASSERT_EQ(t.seats[2].state, 1);
  ASSERT_TRUE(isDialogOpen(dlgGameList) || netContinuePressed != 0);
  EXPECT_EQ(networkSeatStatus(1, ""), "Warte auf Spieler");
  EXPECT_EQ(networkSeatStatus(2, ""), "\x11");
  EXPECT_EQ(networkSeatStatus(3, ""), "\x12");
  t.seats[3].state = 4;
  EXPECT_EQ(networkSeatStatus(3, ""), "\x01");
  t.inTransfer = false;
  netContinuePressed = 0;
  EXPECT_EQ(networkSeatStatus(3, "Hallo?"), "\x01") << "a hidden bubble shows the mark alone";
  setElementShown(dlgIPanel, elSpeechBubble[3], 1);
  EXPECT_EQ(networkSeatStatus(3, "Hallo?"), "\x01 Hallo");
  EXPECT_EQ(networkSeatStatus(2, "Na?"), "");
  t.isHost = false;
  EXPECT_EQ(networkSeatStatus(2, ""), "") << "outside a network game nothing";
  for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
}

}  // namespace

namespace {

// [SECTION] mended faults, against the fake lobby and a refused relay port

class LobbyDialogsTest : public NetworkDialogsTest {
 protected:
  void SetUp() override {
    NetworkDialogsTest::SetUp();
    useRealTick();  // a request's answer is taken once 50 ms have passed
    lobbyClient = std::make_unique<THTTPServer>(false, "");
    installLobbyDialogHooks(*lobbyClient);
    lobbyClient->hooks.frame = [] { pumpFor(2); };
    lobbyClient->serverAddress = lobby_.url("/lobby");
  }
  void TearDown() override {
    lobbyClient.reset();
    useFakeTick(100000);
    NetworkDialogsTest::TearDown();
  }
  FakeLobby lobby_{kOwnAddress, 48490};
};

TEST_F(LobbyDialogsTest, BackFromTheCreateDialogWithdrawsAnAnnouncedTable) {
  lobbyClient->state = isInRoom;
  lobbyClient->ownTableAnnounced = true;
  lobby_.reply("/lobby", "CLOSE", "1");
  openDialog(dlgNetworkCreate);
  send(dlgNetworkCreate, elCreateBack);
  bool withdrawn = false;
  for (const std::string& target : lobby_.targets())
    if (target.find("ACTION=CLOSE&PARAM1=1") != std::string::npos) withdrawn = true;
  EXPECT_TRUE(withdrawn);
  EXPECT_EQ(lobbyClient->state, isInRoom);
  EXPECT_FALSE(lobbyClient->ownTableAnnounced);
  EXPECT_FALSE(open(dlgNetworkCreate));
}

// The progress window closes a frame after the client's hook opened the next dialog: that
// dialog stays on top, where the clicks go, and the one beneath the window comes back after it.
TEST_F(LobbyDialogsTest, ADialogOpenedAboveTheProgressWindowStaysOnTopWhenTheWindowCloses) {
  openDialog(dlgNewGame);
  lobbyClient->view.progressOpen = true;
  drawLobbyView();
  ASSERT_EQ(vtl.topDialog, dlgLobbyProgress);
  lobbyClient->view.progressOpen = false;
  lobbyClient->login.open = true;
  lobbyClient->hooks.openLoginDialog();
  drawLobbyView();
  EXPECT_FALSE(open(dlgLobbyProgress));
  EXPECT_EQ(vtl.topDialog, dlgNetworkCreate);
  closeDialog(dlgNetworkCreate);
  EXPECT_EQ(vtl.topDialog, dlgNewGame);
}

TEST_F(LobbyDialogsTest, OverTheRelayAHostTextThatIsNoNumberIsRefusedAndConnectsNowhere) {
  cg.lobbyGame = 1;
  lobbyClient->serverType = 3;
  lobbyClient->relayPort = 48491;
  netTransport.hooks.isRelayMode = [] { return true; };
  openDialog(dlgNetworkJoin);
  for (const char* typed : {"abc", "12x"}) {
    setElementText(dlgNetworkJoin, elJoinHostEdit, typed, 0);
    send(dlgNetworkJoin, elJoinConnect);
    EXPECT_FALSE(netTransport.isClient) << typed;
  }
  EXPECT_EQ(text(dlgNetworkJoin, elJoinStatus), lookupText("f_101"));
  cg.lobbyGame = 0;
}

TEST_F(LobbyDialogsTest, ARelayJoinThatIsRefusedClosesTheProgressAndSaysSoInABox) {
  cg.lobbyGame = 1;
  lobbyClient->serverType = 3;
  lobbyClient->relayPort = 48491;  // nothing listens there
  lobbyClient->serverAddress = kOwnAddress;
  netTransport.hooks.isRelayMode = [] { return true; };
  lobbyClient->view.progressOpen = true;
  openDialog(dlgLobbyProgress);
  lobbyClient->hooks.pressJoin(" 7");
  EXPECT_EQ(netTransport.relayTable, 7);
  ASSERT_TRUE(pumpUntil([] { return !winNullMessageBoxes().empty(); }, 5000));
  expectedBoxes_ = 1;
  EXPECT_EQ(winNullMessageBoxes().front(), lookupText("f_internetspiel") + "|" + lookupText("f_101"));
  EXPECT_FALSE(open(dlgLobbyProgress));
  EXPECT_FALSE(lobbyClient->view.progressOpen);
  cg.lobbyGame = 0;
}

}  // namespace

namespace {

// [SECTION] random bytes

std::string randomBytes(std::mt19937& rng, size_t maxLength) {
  std::string text(std::uniform_int_distribution<size_t>(0, maxLength)(rng), '\0');
  for (char& c : text) c = char(std::uniform_int_distribution<int>(0, 255)(rng));
  return text;
}

TEST_F(WaitingRoomTest, RandomBytesAsChatLinesNamesRowsAndSeatMessagesFaultNothing) {
  std::mt19937 rng(48);
  const auto savedWidths = fontSlots[currentFont].widths;
  for (int c = 0; c <= 255; c++) fontSlots[currentFont].widths[c] = int16_t(50 + c % 100);
  TNetz& t = netTransport;
  for (int round = 0; round < 200; round++) {
    const int before = chatRows();
    addChatLine(randomBytes(rng, 220));
    for (int row = before + 1; row <= chatRows(); row++) {
      const std::string line = getItem(dlgNetwork, elNetChatList, row);
      if (row > before + 1) {
        EXPECT_LE(textWidth(line, false), 29.28f) << round;
      }
    }
    t.seats[2].state = 1;
    t.seats[2].name = randomBytes(rng, 20);
    t.seats[2].ready = uint8_t(round % 2);
    drawWaitingRoom(false, false);
    lobbyClient->view.open = true;
    lobbyClient->view.rows.assign(round == 5 ? size_t(kLobbyListCapacity) : size_t(round % 7), randomBytes(rng, 120));
    lobbyClient->view.title = randomBytes(rng, 60);
    lobbyClient->view.buttonText[1] = randomBytes(rng, 30);
    drawLobbyView();
    t.addSeatMessage(randomBytes(rng, 64), 2);
    std::string seatText;
    t.getSeatMessages(2, seatText);
    (void)networkSeatStatus(2, randomBytes(rng, 40));
  }
  t.seats[2] = TNetSeat{};
  fontSlots[currentFont].widths = savedWidths;
}

}  // namespace

// The waiting room lays its rule rows out from the table's rules: every shown selector moves to
// its label's row together with its arrows and its text, so each label shows its own value and
// its arrows step its own rule, not the row's above or below.
TEST_F(WaitingRoomTest, EveryRuleRowKeepsItsArrowsAndValueBesideItsLabel) {
  int rows = 0;
  for (int o = 1; o <= 8; o++) {
    if (!shown(dlgNetwork, elRuleSelector[o])) continue;
    rows++;
    const TVTLElement& sel = elementOf(dlgNetwork, elRuleSelector[o]);
    EXPECT_EQ(elementOf(dlgNetwork, elRuleLabel[o]).y, sel.y - 4) << "rule " << o;
    ASSERT_EQ(sel.childCount, 3) << "rule " << o;
    for (int k = 1; k <= sel.childCount; k++)
      EXPECT_EQ(elementOf(dlgNetwork, sel.children[k]).y, sel.y) << "rule " << o << ", part " << k;
    const int32_t before = getTopIndex(dlgNetwork, elRuleSelector[o]);
    activateElement(dlgNetwork, sel.children[2]);  // its right arrow
    EXPECT_EQ(getTopIndex(dlgNetwork, elRuleSelector[o]), std::min(before + 1, int32_t(sel.Stringscount)))
        << "rule " << o;
  }
  EXPECT_GE(rows, 3);
}
