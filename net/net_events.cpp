// The game side of the transport's events, and the start of play.
// [SECTION] start of play
// [SECTION] events
// [SECTION] continue reactions
// [SECTION] hooks
#include "net/net_events.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "core/cg.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "net/net_core_hooks.h"
#include "net/net_discovery.h"
#include "net/net_game_calls.h"
#include "net/net_glue.h"
#include "net/net_lobby.h"
#include "net/net_rules.h"
#include "net/net_screen_calls.h"
#include "net/net_shell_hooks.h"
#include "net/net_sync.h"
#include "net/net_transport.h"
#include "core/program_state.h"

// [SECTION] start of play

void fillEmptySeatsWithComputers() {
  TNetz& t = netTransport;
  // The table's own player count; a table whose seats say otherwise does not start. The
  // seat mapping of the rules (the first dealer) needs it first.
  int32_t count = t.rules.players > 0 ? t.rules.players : 8;
  count = std::clamp(count, 1, 6);
  cg.seatCount = count;
  playerCount = count;
  applyTableRulesToGame();
  int32_t computers = 0;
  for (int i = 1; i <= count; i++) {
    TNetSeat& seat = t.seats[i];
    const int32_t local = netSeatToLocal(i);
    if (seat.state == 1 || seat.state == 2) {
      cg.seatRecords[local].kind = i == t.ownSeat ? seatKindUser : seatKindNetwork;
    } else if (seat.state == 0) {
      seat.name = "Computer " + std::to_string(++computers);
      seat.strength = std::clamp(waitingRoom.seatStrength[i], 1, 3);
      cg.seatRecords[local].kind = seatKindComputer;
      cg.gs.seatProfiles[local].strength = seat.strength;
    } else if (seat.state == 3 || seat.state == 5) {
      cg.seatRecords[local].kind = seatKindComputer;
    } else if (seat.state == 4) {
      cg.gs.seatProfiles[local].strength = 2;  // a lost seat plays "Normal"
    }
  }
  for (int i = 1; i <= count; i++) cg.gs.netSeatName[netSeatToLocal(i)] = std::string(t.seats[i].name.view()).substr(0, 100);
  envParam.playDirection = 1;
  if (const TNetGameCalls* calls = netGameCalls(cg.gameId); calls && calls->seatsFilled) calls->seatsFilled();
}

namespace {
// The seats the table names agree with its player count: the taken ones all lie within it.
bool seatsAgree() {
  const TNetz& t = netTransport;
  const int32_t n = t.rules.players;
  if (n < 1 || n > 6) return false;
  for (int s = 1; s <= 8; s++) {
    const bool taken = t.seats[s].state < 3 || t.seats[s].state == 4;
    if (s > n && taken) return false;
  }
  return true;
}
}  // namespace

bool startNetworkGame() {
  TNetz& t = netTransport;
  t.countdownRunning = false;
  if (!seatsAgree()) {
    t.log("Start verweigert: die Plätze passen nicht zur Spielerzahl");
    showMessage("Die Plätze des Tisches passen nicht zur Spielerzahl; das Spiel startet nicht.", "");
    return false;
  }
  if (!t.isRelayMode()) t.discovery->stopDiscovery();
  netLeaveLobby(3);
  netShellHooks.loadenv(false);
  cg.gs.gamesPlayed = 0;
  fillEmptySeatsWithComputers();
  // The waiting room and the dialogs that led to it leave the table as a game's options dialog
  // does: hidden, so that no menu beneath them ("Neues Spiel") comes back on top of the game
  // when a panel over the table closes.
  for (int32_t d : {dlgNetwork, dlgNetworkJoin, dlgNetworkGames, dlgNetworkChoice})
    if (d != 0 && isDialogOpen(d)) hideDialog(d);
  t.resultShown = false;
  t.ownSeatOut = false;
  t.ownSyncValue = 0;
  t.syncDone = 0;
  t.clearEvents();
  resetSeatSyncFlags();
  screenMode = 1;
  t.sendGameStart(0);
  netCoreHooks.startGame(TGameId(cg.gameId), 0);
  return false;
}

// [SECTION] events

namespace {
void takeClockQueue() {
  TNetz& t = netTransport;
  // Only once the seat to act has been asked (decision state 3).
  if (!t.hasEvents() || cg.gs.akspieler == 1 || cg.gs.subState != 3) return;
  int32_t seat = 0, tenths = 0;
  t.popEvent(seat, tenths);
  if (seat == cg.gs.akspieler) t.startTurnClock(tenths * 100);
  else t.pushEvent(seat, tenths);
}

void endGameBySocketError() {
  TNetz& t = netTransport;
  if (screenMode == 0) return;
  t.gameEnded = true;
  markRemoteSeatsLost();
  showMessageById(32);
  if (isNetGame()) t.resultShown = true;
  if (dlgGameList == 0) return;
  setElementText(dlgGameList, 1, lookupText("f_ende"), 0);
  openDialog(dlgGameList);
  activateElement(dlgGameList, elGameListContinue);
}

void joinGranted() {
  TNetz& t = netTransport;
  if (t.phase >= 2) return;
  t.clockRunning = false;
  t.countdownRunning = false;
  if (isDialogOpen(dlgLobbyProgress)) closeDialog(dlgLobbyProgress);
  if (lobbyClient) lobbyClient->view.progressOpen = false;
  netPickOwnVoice();
  if (dlgNetwork != 0) {
    std::string title;
    getNetGameTitle(title);
    openDialog(dlgNetwork);
    setElementText(dlgNetwork, 1, title, 0);
    netDrawWaitingRoom(false, false);
  }
  t.sendPlayerInfo(false, 0);
}

void tableLost() {
  TNetz& t = netTransport;
  t.gameEnded = true;  // the relay's table is lost: the game ends here, a barrier too
  if (isDialogOpen(dlgNetwork)) closeDialog(dlgNetwork);
  screenMode = 0;
  netShellHooks.leaveNetGame();
  t.isHost = t.isClient = false;
  t.phase = 0;
  if (dlgHelpPanel != 0) setDialogOpen(dlgHelpPanel, 0);
  if (dlgTutorialPanel != 0) setDialogOpen(dlgTutorialPanel, 0);
  if (dlgMainMenu != 0) openDialog(dlgMainMenu);
}

// The own name typed in the waiting room becomes the seat's name at once.
void takeTypedName() {
  TNetz& t = netTransport;
  if (dlgNetwork == 0 || vtl.topDialog != dlgNetwork || elNetOwnName == 0) return;
  if (dialogOf(dlgNetwork).captureElement != elNetOwnName || !t.seats.inRange(t.ownSeat)) return;
  const std::string typed = getElementText(dlgNetwork, elNetOwnName).substr(0, 20);
  if (typed == t.seats[t.ownSeat].name.view()) return;
  t.seats[t.ownSeat].name = typed;
  t.ownName = typed;
  waitingRoom.name = typed;
  netDrawWaitingRoom(false, false);
  t.sendPlayerInfo(false, 0);
}

bool isStopDialog(int32_t d) { return d == dlgInGame || d == dlgMessage || d == dlgGameList; }

void turnClockStage(int32_t stage) {
  TNetz& t = netTransport;
  t.clockStageShown = stage;
  std::string title;
  getNetGameTitle(title);
  const bool normalPlay = screenMode == 1 && cg.gs.step != 99 && cg.gs.phase != 5;
  if ((stage >= 0 && stage <= 3) || stage == 100) {
    const int32_t top = vtl.topDialog;
    const bool boxOnTop = top != 0 && vtl.diags.valid(top) && !isStopDialog(top) && dialogOf(top).count >= 1 &&
                          getElementText(top, 1) == title;
    if (!normalPlay || boxOnTop) {
      if (boxOnTop) closeDialog(top);
      while (vtl.topDialog != 0 && !isStopDialog(vtl.topDialog)) closeDialog(vtl.topDialog);
      screenMode = 1;
      if (stage == 100) {
        if (isDialogOpen(dlgMessage)) activateElement(dlgMessage, elMessageContinue);
        else if (isDialogOpen(dlgGameList)) activateElement(dlgGameList, elGameListContinue);
        // The end of a game whose result panel is not up yet: its confirmation all the same.
        else if (cg.gs.subState == 6 && cg.gs.step == 99) activateElement(dlgMessage, elMessageContinue);
      }
    }
  }
  if (normalPlay) return;
  const double share = t.clockDuration > 0 ? double(std::max<int64_t>(t.clockRemainingMs(), 0)) / t.clockDuration : 0.0;
  const std::string text = std::string(1, '\x18') + char(100 + int(std::lround(100.0 * std::clamp(share, 0.0, 1.0)))) +
                           " " + lookupText("f_weiter3");
  if (!isDialogOpen(dlgGameList)) {
    if (dlgMessage != 0 && elMessageContinue != 0) setElementText(dlgMessage, elMessageContinue, text, 0);
  } else if (getElementText(dlgGameList, elGameListContinue) != lookupText("f_dialog_ende")) {
    setElementText(dlgGameList, elGameListContinue, text, 0);
  }
}
}  // namespace

void handleNetEvent(int32_t code, const std::string& text) {
  TNetz& t = netTransport;
  switch (code) {
    case 1: joinGranted(); break;
    case 2:
      if (t.phase == 1) netDrawWaitingRoom(false, false);
      break;
    case 3:
      if (t.phase == 1 && isDialogOpen(dlgNetwork)) closeDialog(dlgNetwork);
      t.isHost = t.isClient = false;
      if (!t.isRelayMode()) t.phase = 0;
      break;
    case 4: startNetworkGame(); break;
    case 5:
      if (text == "1") t.countdownRunning = false;
      else t.startStartCountdown(0, std::atoi(text.c_str()));
      break;
    case 7: tableLost(); break;
    case 8:
      if (lobbyClient) lobbyClient->restoreSavedState();
      break;
    case 11: takeReceivedStock(t.pileSeat != 0 ? t.pileSeat : leadingSeat(), text); break;
    case 14: endGameBySocketError(); break;
    case 25:
      takeClockQueue();
      takeTypedName();
      break;
    case 26: turnClockStage(std::atoi(text.c_str())); break;
    case 6:
    case 12:
    case 13:
    case 27: break;
    default: break;
  }
}

namespace {
// Events taken from the transport that wait for the next frame that is not nested.
std::deque<std::pair<int32_t, std::string>> pendingEvents;
}  // namespace

void takeNetEvent(int32_t code, const std::string& text) {
  // The start of play runs the first deal's barrier, whose frames must read the socket again:
  // from inside the read that brought _GAMESTART they could not.
  if (code == 4) pendingEvents.emplace_back(code, text);
  else handleNetEvent(code, text);
}

void handleQueuedNetEvents() {
  while (!pendingEvents.empty()) {
    const auto [code, text] = pendingEvents.front();
    pendingEvents.pop_front();
    // A start announced by a table this machine has left since is not played.
    if (code == 4 && !isNetGame()) continue;
    handleNetEvent(code, text);
  }
}

bool hasQueuedNetEvents() { return !pendingEvents.empty(); }

// [SECTION] continue reactions

void netResultContinue() {
  TNetz& t = netTransport;
  if (!isNetGame()) return;
  if (isSeatLostInGame(1)) t.ownSeatOut = true;
  t.ownSyncValue = 4;
  t.sendSync(false);
  if (!t.ownSeatOut) {
    t.clockRunning = false;
    t.startTurnClock(0);
  }
}

void netGameListContinue() {
  TNetz& t = netTransport;
  if (!isNetGame()) return;
  updateSeatSyncStatus();
  t.clockRunning = false;
  buildStateChecksum(t.ownChecksum);
  if (t.seats.inRange(t.ownSeat)) t.seats[t.ownSeat].checksum = t.ownChecksum.substr(0, 32);
  t.ownSyncValue = 1;
}

// [SECTION] hooks

bool netTickDue() { return isNetGame() || netTransport.isReconnecting(); }

void installNetGameHooks(TNetz& t) {
  // The host hands a client's move to the game only at that seat's turn.
  t.hooks.continuePressed = [] { return netContinuePressed != 0; };
  t.hooks.seatToAct = [] {
    const int32_t local = cg.gs.akspieler;
    return local >= 1 && local <= playerCount ? localSeatToNet(local) : 0;
  };
  t.hooks.event = [](int code, const std::string& text) { takeNetEvent(code, text); };
  t.hooks.applyReceivedSync = [](const TNetMessage& r) { applyReceivedSync(r); };
  t.hooks.resetSeatSyncFlags = [] { resetSeatSyncFlags(); };
  t.hooks.startNetworkGame = [] { startNetworkGame(); };
  t.hooks.isForcedOptionValue = [](int32_t n) { return isForcedOptionValue(n); };
  t.hooks.gameTag = [] {
    std::string tag;
    getGameIdText(tag);
    return tag;
  };
  t.hooks.buildRulesString = [] {
    std::string text;
    buildRulesString(text);
    return text;
  };
  t.hooks.applyRulesString = [](const std::string& text, int sender) { applyRulesString(text, sender); };
  t.hooks.addChatLine = [](const std::string& line) { netAddChatLine(line); };
  t.hooks.showNotice = [](const std::string& text, const std::string& caption) { showMessage(text, caption); };
  t.hooks.drawWaitingRoom = [] { netDrawWaitingRoom(false, false); };
  t.hooks.showTableName = [](const std::string& name) { netShowWaitingRoomTitle(name); };
  // Left to the end of the table: leaving it gives the list its own title back.
  t.hooks.showListNotice = [](const std::string& text) {
    if (dlgGameList != 0) setElementText(dlgGameList, 1, text, 0);
  };
  t.hooks.showStartCountdown = [](int32_t seconds) { netShowStartCountdown(seconds); };
  t.hooks.pressWaitingRoomAbort = [] { netPressWaitingRoomAbort(); };
  t.hooks.showNetError = [](int code) { netShowNetError(code); };
  t.discovery->formatRulesDescription = [](const std::string& rules) {
    std::string line;
    formatRulesDescription(rules, line);
    return line;
  };
}
