// The reactions of the network dialogs: "Netzwerkspiel" and "Internetspiel" of "Neues Spiel",
// the network choice, the create dialog (also the internet login), the join dialog with the
// LAN search, the table list and the internet lobby dialog with the lobby client's view.
//
// [SECTION] start-up
// [SECTION] menus
// [SECTION] network choice and create dialog
// [SECTION] join dialog and LAN search
// [SECTION] table list
// [SECTION] internet lobby
#include "shell/channel_parts.h"
#include "shell/network_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "net/net_discovery.h"
#include "net/net_events.h"
#include "net/net_glue.h"
#include "net/net_lobby.h"
#include "net/net_rules.h"
#include "net/net_transport.h"
#include "shell/event_channel.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"

std::vector<std::string>* lanHostList = nullptr;
bool lanSearchRunning = false;
bool lanAttemptEnded = true;
uint32_t lastLanSearchMs = 0;

namespace {

bool is(int32_t element, int32_t wanted) { return wanted != 0 && element == wanted; }

void setText(int32_t dialog, int32_t element, const std::string& text) {
  if (dialog != 0 && element != 0) setElementText(dialog, element, text, 0);
}

std::string netTitle() {
  std::string title;
  getNetGameTitle(title);
  return title;
}

// Several instances on one machine (tests only): each its own address, ports and broadcast
// target. Without the variables the defaults stay.
void takeNetTestSettings() {
  NetSettings& s = netTransport.settings;
  if (const char* address = std::getenv("SKAT_NET_ADDRESS"); address && *address) s.localAddress = address;
  if (const char* port = std::getenv("SKAT_NET_PORT"); port && *port) {
    const int value = std::atoi(port);
    if (value > 0 && value < 65535) {
      s.tcpPort = s.udpPort = uint16_t(value);
      s.udpAnswerPort = uint16_t(value + 1);
    }
  }
  if (const char* target = std::getenv("SKAT_NET_BROADCAST"); target && *target) s.broadcastTargets = {target};
}

// The steps both menu entries share; the lobby client lives from the first use on.
void prepareNetworkPlay(uint8_t internet) {
  takeNetTestSettings();
  vtl.keepRunningInBackground = true;
  cg.gs.tutorialMode = 0;
  cg.lobbyGame = 0;
  cg.internetMode = internet;
  netTransport.ownName = getElementText(dlgNetwork, elNetOwnName).substr(0, 32);
  waitingRoom.name = getElementText(dlgNetwork, elNetOwnName).substr(0, 20);
  if (!lobbyClient) {
    lobbyClient = std::make_unique<THTTPServer>(false, vtl.params.empty() ? "" : vtl.params[0]);
    installLobbyDialogHooks(*lobbyClient);
  }
  lobbyClient->serverType = 1;
  clearWaitingRoom();
}

}  // namespace

// [SECTION] start-up

void installNetworkDialogCalls() {
  TNetScreenCalls calls;
  calls.drawWaitingRoom = drawWaitingRoom;
  calls.showWaitingRoomTitle = showWaitingRoomTitle;
  calls.pickOwnVoice = pickOwnVoice;
  calls.leaveLobby = leaveLobby;
  calls.addChatLine = addChatLine;
  calls.showStartCountdown = showStartCountdown;
  calls.pressWaitingRoomAbort = pressWaitingRoomAbort;
  calls.showNetError = showNetErrorOnScreen;
  installNetScreenCalls(calls);
}

// [SECTION] menus

void openNetworkPlay() {
  prepareNetworkPlay(0);
  if (dlgNetworkChoice != 0) openDialog(dlgNetworkChoice);
}

void openInternetPlay() {
  prepareNetworkPlay(1);
  cg.lobbyGame = 1;
  lobbyClient->connect();
}

// [SECTION] network choice and create dialog

namespace {

// "Einleiten": the create dialog names a new local-network table.
void prepareCreateDialog() {
  const int32_t d = dlgNetworkCreate;
  const std::string own = getElementText(dlgNetwork, elNetOwnName);
  setText(d, elCreateNameEdit, own.substr(0, 21) + lookupText("f_sspiel"));
  setText(d, 1, lookupText("f_einl1") + netTitle() + lookupText("f_einl2"));
  TVTLElement& edit = elementOf(d, elCreateNameEdit);
  edit.rows = 28;
  edit.TopIndex = 0;
  edit.dragMark = 24;
  // The long request above, "Name:" beside the field, as the login form has them.
  setText(d, elCreateHintLabel, lookupText("f_bittespielname"));
  setText(d, elCreateNameLabel, "Name:");
  for (int32_t e : {elCreateVoice, elCreateVoice + 1, elCreatePrivate, elCreateHelp, elCreatePasswordEdit,
                    elCreatePasswordLabel})
    setElementShown(d, e, 0);
  openDialog(d);
}

bool lobbyInState(uint8_t state) { return lobbyClient && lobbyClient->state == state; }

}  // namespace

void networkChoiceClick(int32_t, int32_t element) {
  if (is(element, elNetChoiceBack)) {
    closeDialog(dlgNetworkChoice);
  } else if (is(element, elNetChoiceJoin)) {
    showLanConnectNotice("");
    openDialog(dlgNetworkJoin);
  } else if (is(element, elNetChoiceCreate)) {
    prepareCreateDialog();
  }
}

namespace {

// The internet login's "OK": the name (with the private key's tag) and then the rooms.
void confirmLogin() {
  const int32_t d = dlgNetworkCreate;
  closeDialog(d);
  TLobbyLogin& login = lobbyClient->login;
  login.name = getElementText(d, elCreateNameEdit).substr(0, 20);
  login.privateArea = elementOf(d, elCreatePrivate).checked != 0;
  login.key = getElementText(d, elCreatePasswordEdit).substr(0, 10);
  setText(dlgNetwork, elNetOwnName, login.name);
  setTopIndex(dlgNetwork, elNetVoice, getTopIndex(d, elCreateVoice));
  handleNetEvent(8, "");
  pickOwnVoice();
  lobbyClient->loginConfirmed();
}

}  // namespace

void networkCreateClick(int32_t, int32_t element) {
  const int32_t d = dlgNetworkCreate;
  if (netTransport.isRelayMode() && dlgInternet != 0 && elInternetButton[2] != 0)
    setElementShown(dlgInternet, elInternetButton[2], 1);
  if (is(element, elCreateHelp)) {
    showMessageById(33);
  } else if (is(element, elCreatePrivate)) {
    const bool on = elementOf(d, elCreatePrivate).checked != 0;
    setElementEnabled(d, elCreatePasswordEdit, on ? 1 : 0);
    setElementEnabled(d, elCreatePasswordLabel, on ? 1 : 0);
  } else if (is(element, elCreateBack)) {
    closeDialog(d);
    if (lobbyInState(isWelcome)) {
      lobbyClient->disconnect(false, "");
    } else if (lobbyClient && lobbyClient->isOnline()) {
      // An announced table is withdrawn, so the lobby lists no table that never opens.
      if (lobbyClient->ownTableAnnounced) {
        lobbyClient->state = isInGame;
        lobbyClient->stepBack();
      } else {
        lobbyClient->state = isInRoom;
      }
      lobbyClient->ownTableAnnounced = false;
    }
  } else if (is(element, elCreateOk)) {
    if (lobbyInState(isWelcome)) {
      confirmLogin();
    } else {
      closeDialog(d);
      openNetworkGame(true);
    }
  }
}

// [SECTION] join dialog and LAN search

void showLanConnectStatus(bool withHost) {
  const int32_t d = dlgNetworkJoin;
  if (d == 0) return;
  for (int32_t e : {elJoinHostEdit, elJoinConnect}) setElementEnabled(d, e, 0);
  const std::string host = getElementText(d, elJoinHostEdit);
  if (withHost || !host.empty())
    setText(d, elJoinStatus, lookupText("f_verbindunghs") + host + "..");
  else
    setText(d, elJoinStatus, lookupText("f_netzscan"));
  lanAttemptEnded = false;
}

void showLanConnectNotice(const std::string& text) {
  const int32_t d = dlgNetworkJoin;
  lanAttemptEnded = true;
  if (d == 0) return;
  for (int32_t e : {elJoinHostEdit, elJoinConnect}) setElementEnabled(d, e, 1);
  if (lobbyClient && lobbyClient->isOnline()) {
    showLobbyScreen();
    return;
  }
  setText(d, elJoinStatus, text.empty() ? lookupText("f_feldleer") : text);
}

namespace {

// A relay table's number as typed: digits only, so a word never becomes table 0.
bool parseTableNumber(const std::string& text, int32_t& number) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  number = std::stoi(text);
  return true;
}

void searchLocalNetwork() {
  TNetz& t = netTransport;
  std::vector<std::string> descriptions, addresses, candidates;
  static std::vector<std::string> hosts;
  lanHostList = &hosts;
  hosts.clear();
  lanSearchRunning = true;
  TNetDiscovery& discovery = *t.discovery;
  if (discovery.discoveryFailed) {
    discovery.namesToIPs(candidates);
    discovery.addNeighbourAddresses(candidates);
    for (std::string& c : candidates) c.erase(0, c.find_first_not_of("/\\"));
    lastLanSearchMs = 6000;
    discovery.searchRunning = true;
    discovery.scanLanGames(descriptions, addresses, candidates, lastLanSearchMs);
  } else {
    lastLanSearchMs = 3000;
    discovery.searchLanTables(descriptions, addresses, "", lastLanSearchMs);
  }
  lanSearchRunning = false;
  if (descriptions.empty()) {
    t.showNetError(103);
    return;
  }
  showLanConnectNotice(" ");
  hosts = addresses;
  const int32_t d = dlgNetworkGames;
  setCurrentDialog(d);
  clearItems(d, elGameLB, true);
  for (const std::string& line : descriptions) addItem(elGameLB, line, 0);
  setTopIndex(d, elGameLB, 0);
  setSelIndex(d, elGameLB, 1);
  openDialog(d);
}

}  // namespace

void pressJoinConnect() {
  TNetz& t = netTransport;
  const int32_t d = dlgNetworkJoin;
  showLanConnectStatus(false);
  if (dlgNetwork != 0 && elNetReady != 0) elementOf(dlgNetwork, elNetReady).checked = 0;
  waitingRoom.ready = false;
  std::string host = getElementText(d, elJoinHostEdit);
  if (!host.empty() && host[0] == ' ') {
    setText(d, elJoinHostEdit, "");
    host.erase(0, 1);
  }
  t.ownSeat = 0;
  if (!host.empty()) {
    bool connected = false;
    if (t.isRelayMode()) {
      int32_t table = 0;
      if (parseTableNumber(host, table)) {
        t.relayTable = table;
        connected = t.connectAsClient(uint16_t(lobbyClient->relayPort), lobbyClient->serverAddress, false);
      }
    } else {
      connected = t.connectAsClient(t.settings.tcpPort, host, false);
    }
    if (!connected) t.showNetError(101);
    return;
  }
  searchLocalNetwork();
}

void networkJoinClick(int32_t, int32_t element) {
  if (is(element, elJoinBack)) {
    lanSearchRunning = false;
    if (netTransport.discovery) netTransport.discovery->searchRunning = false;
    closeDialog(dlgNetworkJoin);
  } else if (is(element, elJoinConnect)) {
    pressJoinConnect();
  }
}

// [SECTION] table list

void networkGamesClick(int32_t, int32_t element) {
  const int32_t d = dlgNetworkGames;
  if (is(element, elNetworkGamesJoin)) {
    const int32_t row = getSelIndex(d, elGameLB);
    if (row < 1 || !lanHostList || size_t(row) > lanHostList->size()) return;
    closeDialog(d);
    setText(dlgNetworkJoin, elJoinHostEdit, " " + (*lanHostList)[size_t(row) - 1]);
    activateElement(dlgNetworkJoin, elJoinConnect);
  } else if (is(element, elNetworkGamesCancel)) {
    closeDialog(d);
    showLanConnectNotice("");
  }
}

// [SECTION] internet lobby

void internetClick(int32_t, int32_t element) {
  if (!lobbyClient) return;
  if (is(element, elInternetBack)) {
    lobbyClient->stepBack();
  } else if (is(element, elInternetTableList)) {
    lobbyClient->view.selected = getSelIndex(dlgInternet, elInternetTableList);
  } else {
    for (int b = 1; b <= 3; b++)
      if (is(element, elInternetButton[b])) lobbyClient->handleButton(b);
  }
  drawLobbyView();
}

// [SECTION] network errors

void showNetErrorOnScreen(int code) {
  TNetz& t = netTransport;
  const bool relay = t.isRelayMode();
  auto box = [](const std::string& key) { showMessage(lookupText(key), netTitle()); };
  auto notice = [](const std::string& key) { showLanConnectNotice(lookupText(key)); };
  switch (code) {
    case 1: box(relay ? "f_1s" : "f_1"); break;
    case 2:
      if (relay) {
        box("f_2s");
        leaveLobby(2);
      } else {
        notice("f_2");
      }
      break;
    case 3: box("f_3"); break;
    case 4:
      if (relay) {
        box("f_4h");
        leaveLobby(2);
      } else {
        notice("f_4");
      }
      break;
    case 5: box("f_5"); break;
    case 6: box("f_6"); break;
    case 7: box("f_7"); break;
    case 10: box("f_8"); break;
    case 11: box("f_99"); break;
    case 101:
      // A join through the lobby closed the join dialog: the progress window goes and a box
      // says the join failed.
      if (cg.lobbyGame != 0 && !isDialogOpen(dlgNetworkJoin)) {
        if (isDialogOpen(dlgLobbyProgress)) closeDialog(dlgLobbyProgress);
        lobbyClient->view.progressOpen = false;
        box("f_101");
      } else {
        notice("f_101");
      }
      break;
    case 102:
      // Only while the attempt's own status shows: a notice already given (no free seat)
      // stays, and an attempt that ended without one is ended by this one.
      if (!lanAttemptEnded) notice("f_102");
      break;
    case 103: notice("f_103"); break;
    default: break;
  }
}
