// The waiting room of a network table: its seats, rules, ready box and start countdown drawn
// from the transport, its reactions, the chat list and the chat panel's line, and the steps
// that open a table and leave the lobby side.
//
// [SECTION] drawing
// [SECTION] chat
// [SECTION] opening and leaving
// [SECTION] reactions
#include <algorithm>
#include <string>
#include <vector>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_events.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/message_box.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "net/net_discovery.h"
#include "net/net_glue.h"
#include "net/net_lobby.h"
#include "net/net_rules.h"
#include "net/net_transport.h"
#include "platform/net.h"
#include "platform/random.h"
#include "shell/channel_parts.h"
#include "shell/event_channel.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/network_dialogs.h"
#include "shell/screen_stand_ins.h"

// Keeps the room's dialog and the transport's seats in step. drawWaitingRoom is the centre: while
// the transport's phase is at most 1 it reads the selectors into waitingRoom, has the leading
// machine derive the seat states from them, and draws seats, buttons and options from the result.
// A click that may change a choice runs that pass first and sends afterwards, so the stored
// choices are fresh when they leave. The countdown shares controlsLocked with the drawing, which
// keeps a redraw in between from unlocking the controls. Chat lines are wrapped and shortened here
// before they enter the dialog's list.
bool chatSent = false;

namespace {

// The widest chat row, in the units textWidth returns.
constexpr float kChatWidth = 29.28f;
bool controlsLocked = false;  // a start countdown runs

// An element number of 0 stands for one the dialog lacks; show and enable pass over it, so callers
// need not test.
void show(int32_t e, bool on) {
  if (dlgNetwork != 0 && e != 0) setElementShown(dlgNetwork, e, on ? 1 : 0);
}
void enable(int32_t e, bool on) {
  if (dlgNetwork != 0 && e != 0) setElementEnabled(dlgNetwork, e, on ? 1 : 0);
}
// A selector with its engine-added parts.
void showSelector(int32_t e, bool on, bool enabled) {
  show(e, on);
  enable(e, enabled);
  const TVTLElement& el = elementOf(dlgNetwork, e);
  // The parts are elements of their own, so hiding or disabling the selector alone would leave
  // them on screen or clickable.
  for (int k = 1; k <= el.childCount; k++) {
    show(el.children[k], on);
    enable(el.children[k], enabled);
  }
}

// What the user set in the dialog goes into the choices the rules are built from. Only the
// leading machine chooses seats and rules; elsewhere the selectors show the table's.
void readChoices() {
  const int32_t d = dlgNetwork;
  if (isGameMaster(netTransport)) {
    for (int s = 1; s <= 8; s++) {
      // An index of 0, nothing chosen, becomes 1, so the seat loop in drawWaitingRoom finds a kind
      // of 1 or 2 and a strength of 1 to 3.
      waitingRoom.seatKind[s] = std::clamp(getTopIndex(d, elSeatKind[s]), 1, 2);
      waitingRoom.seatStrength[s] = std::clamp(getTopIndex(d, elSeatLevel[s]), 1, 3);
    }
    // A hidden selector is not read; its option keeps the value stored before.
    for (int o = 1; o <= 8; o++)
      if (isElementVisible(d, elRuleSelector[o])) waitingRoom.option[o] = getTopIndex(d, elRuleSelector[o]);
  }
  waitingRoom.ready = elementOf(d, elNetReady).checked != 0;
  waitingRoom.voiceGroup = std::max(getTopIndex(d, elNetVoice), 1);
}

// Empty text means that no person holds the seat; drawWaitingRoom hides the name and the remove
// button by it. State 2 is the host and 1 a client, whose prefix is left out in relay mode. The
// last byte is one of two control codes, picked by the ready flag.
std::string seatText(const TNetz& t, int s) {
  const TNetSeat& seat = t.seats[s];
  const std::string mark(1, seat.ready ? '\x11' : '\x12');
  const std::string name = t.stripNameTag(std::string(seat.name.view()));
  if (seat.state == 2) return "Host: " + name + " " + mark;
  if (seat.state == 1) return (t.isRelayMode() ? name : "Client: " + name) + " " + mark;
  return "";
}

void drawOptionSelectors(bool leads) {
  const int32_t d = dlgNetwork;
  // addItem is given no dialog and fills the current one, so this has to come before the loop.
  setCurrentDialog(d);
  for (int o = 1; o <= 8; o++) {
    const TOptionRow row = optionRowLayout(o, false);
    std::string caption;
    // Value 0 of an option is its caption; 1 to the count are its choices.
    getNetOptionText(o, 0, caption);
    setElementText(d, elRuleLabel[o], caption, 0);
    TVTLElement& sel = elementOf(d, elRuleSelector[o]);
    const int32_t count = getNetOptionCount(o);
    // The items are refilled only when their count or the first text differs, which spares a
    // rebuild at every redraw. A new set of choices must differ in one of the two to be noticed.
    if (sel.Stringscount != count || getItem(d, elRuleSelector[o], 1) != [&] {
          std::string first;
          getNetOptionText(o, 1, first);
          return first;
        }()) {
      clearItems(d, elRuleSelector[o], false);
      for (int v = 1; v <= count; v++) {
        std::string item;
        getNetOptionText(o, v, item);
        addItem(elRuleSelector[o], item, 0);
      }
    }
    elementOf(d, elRuleLabel[o]).y = int16_t(row.labelY);
    // Its arrows and text move with it, or they would step the row they stand beside.
    moveElement(d, elRuleSelector[o], sel.x, row.controlY);
    // Set after a refill, so that the index refers to the new items.
    setTopIndex(d, elRuleSelector[o], waitingRoom.option[o]);
    show(elRuleLabel[o], row.visible);
    showSelector(elRuleSelector[o], row.visible, leads && !row.locked && !controlsLocked);
  }
}

}  // namespace

// [SECTION] drawing

void drawWaitingRoom(bool initialise, bool send) {
  TNetz& t = netTransport;
  const int32_t d = dlgNetwork;
  if (d == 0) return;
  // With send, this machine sets the table up itself. Without it, the lock, the status line and
  // the chat are reset and the seats opened, but the seat selectors keep their positions.
  if (initialise) {
    controlsLocked = false;  // a new room: no countdown runs yet
    setElementText(d, elNetStatus, "", 0);
    if (send) {
      if (!t.isRelayMode()) t.isHost = true;
      t.resultShown = false;
      t.openAllSeats();
      if (t.phase <= 1) {
        // Seats other than the own one go to state 3, and all selectors to kind 1 and strength 2.
        // readChoices runs soon after and picks up these values, not ones an earlier table left in
        // the dialog.
        for (int s = 1; s <= 8; s++) {
          if (s != t.ownSeat) t.seats[s].state = 3;
          setTopIndex(d, elSeatKind[s], 1);
          setTopIndex(d, elSeatLevel[s], 2);
        }
      }
    }
    t.openAllSeats();
    clearItems(d, elNetChatList, true);
  }
  // From phase 2 on the seats are left as they are and only the option rows are redrawn.
  if (t.phase <= 1) {
    readChoices();
    // The seat limit is the number that opens the chosen text of option 1. A result of 0 or less
    // sets no limit below. The max with 1 keeps an unset option from fetching the caption instead
    // of a choice.
    const int32_t players = parseLeadingNumber([] {
      std::string text;
      getNetOptionText(1, std::max(waitingRoom.option[1], 1), text);
      return text;
    }());
    t.ownReady = waitingRoom.ready;
    // ownSeat is tested because it indexes the seats; ownReady takes the flag either way.
    if (t.seats.inRange(t.ownSeat)) t.seats[t.ownSeat].ready = waitingRoom.ready ? 1 : 0;
    const bool leads = isGameMaster(t);
    if (leads) {
      // With a limit of 4, seats 5 to 8 go to state 5, and a client sitting there is kicked first.
      // If this machine's own seat lies above the limit, the end message is shown and the drawing
      // stops.
      for (int m = 1; m <= 8; m++) {
        TNetSeat& seat = t.seats[m];
        if (m == t.ownSeat) {
          if (players > 0 && m > players) {
            showNetEndMessage("", false);
            return;
          }
          seat.state = t.isHost ? 2 : 1;
          seat.substitute = 0;
        } else if (m <= players || players <= 0) {
          // A joined client (1) keeps its seat whatever the selector says. Otherwise kind 2 gives
          // state 0, a computer seat, and kind 1 gives state 3.
          if (seat.state != 1) {
            seat.state = waitingRoom.seatKind[m] == 2 ? 0 : 3;
            seat.substitute = 0;
          }
        } else {
          if (seat.state == 1) t.sendKick(m);
          seat.state = 5;
        }
      }
    }
    for (int s = 1; s <= 8; s++) {
      const TNetSeat& seat = t.seats[s];
      const std::string text = seatText(t, s);
      setElementText(d, elSeatName[s], text, 0);
      show(elSeatName[s], !text.empty());
      const bool kindShown = seat.state == 0 || seat.state == 3 || seat.state == 4;
      showSelector(elSeatKind[s], kindShown, leads && !controlsLocked);
      showSelector(elSeatLevel[s], seat.state == 0, leads && !controlsLocked);
      show(elSeatRemove[s], !text.empty() && leads && s != t.ownSeat && !t.countdownRunning);
      // The inverse of the leading machine's mapping above, so that the other machines show the
      // kinds the table really has.
      if (!t.isRelayMode()) {
        if (seat.state == 3) setTopIndex(d, elSeatKind[s], 1);
        if (seat.state == 0) setTopIndex(d, elSeatKind[s], 2);
      }
      // A computer seat's strength as the leading machine chose it (the rules' strength digit).
      const int32_t strength = waitingRoom.seatStrength[s];
      if (!leads && strength >= 1 && strength <= 3) setTopIndex(d, elSeatLevel[s], strength);
    }
    show(elNetStart, leads && !t.countdownRunning);
    // Locked only while a countdown runs: the state the dialog was saved with (after a game,
    // locked) never decides it. "Abbruch" stays with the machine that leads: it cancels the
    // countdown for all.
    enable(elNetReady, !controlsLocked);
    enable(elNetOwnName, !controlsLocked);
    showSelector(elNetVoice, isElementVisible(d, elNetVoice), !controlsLocked);
    enable(elNetAbort, !controlsLocked || leads);
    // Both tests must hold, and they are repeated at each pass, so the button follows the ready
    // flags and the number of taken seats.
    enable(elNetStart, t.allSeatsReady() && isForcedOptionValue(countTakenSeats()));
  }
  // Outside relay mode openNetworkGame sends the rules itself, after the dialog is open.
  if (initialise && send && t.isRelayMode()) t.sendGameInfo();
  drawOptionRows(false);
  drawOptionSelectors(isGameMaster(t));
  // The first pass read the choices before drawOptionSelectors had shown and set the rows. This
  // second one reads what is visible now and redraws the seats by it; with initialise false it
  // goes no deeper.
  if (initialise) drawWaitingRoom(false, false);
}

void showWaitingRoomTitle(const std::string& tableName) {
  if (dlgNetwork != 0) setElementText(dlgNetwork, 1, tableName, 0);
}

// The lock is released even without a dialog, so that no later room starts out locked.
void clearWaitingRoom() {
  controlsLocked = false;
  if (dlgNetwork == 0) return;
  setElementText(dlgNetwork, elNetStatus, "", 0);
  clearItems(dlgNetwork, elNetChatList, true);
}

// Selector index 1 draws a voice from 1 to 3, any other index one from 4 to 6: a random 2 gives 3
// or 6. Without the dialog the second group is used.
void pickOwnVoice() {
  const bool female = dlgNetwork != 0 && elNetVoice != 0 && getTopIndex(dlgNetwork, elNetVoice) == 1;
  cg.seatVoice[1] = (female ? 1 : 4) + randomBelow(3);
}

void showStartCountdown(int32_t seconds) {
  const int32_t d = dlgNetwork;
  if (d == 0) return;
  // A negative value ends the countdown. The lock must go before the redraw, which enables the
  // controls by it.
  if (seconds < 0) {
    controlsLocked = false;
    setElementText(d, elNetStatus, "", 0);
    drawWaitingRoom(false, false);
    return;
  }
  controlsLocked = true;
  setElementText(d, elNetStatus, lookupText("f_gamestarts") + std::to_string(seconds) + lookupText("f_sek"), 0);
  show(elNetStart, false);
  // Each selector's visibility is passed back unchanged: the countdown takes away only its input,
  // and a hidden one must not appear.
  for (int s = 1; s <= 8; s++) {
    showSelector(elSeatKind[s], isElementVisible(d, elSeatKind[s]), false);
    showSelector(elSeatLevel[s], isElementVisible(d, elSeatLevel[s]), false);
    show(elSeatRemove[s], false);
  }
  for (int o = 1; o <= 8; o++) showSelector(elRuleSelector[o], isElementVisible(d, elRuleSelector[o]), false);
  enable(elNetReady, false);
  enable(elNetOwnName, false);
  showSelector(elNetVoice, isElementVisible(d, elNetVoice), false);
  enable(elNetAbort, isGameMaster(netTransport));
  // The focus does not stay on a box that takes no input now.
  if (vtl.focusDialog == d && vtl.focusElement == elNetReady) {
    vtl.focusElement = 0;
    vtl.focusShown = false;
  }
}

// [SECTION] chat

namespace {
float chatWidth(const std::string& text) { return textWidth(text, false); }

// The list holds as many rows as the element has item slots: a long chat drops its oldest
// rows so that the newest always find room.
void dropOldestChatRows(int32_t adding) {
  const int32_t d = dlgNetwork;
  const TVTLElement& list = elementOf(d, elNetChatList);
  const int32_t capacity = list.itemSlots - 1;
  if (list.Stringscount + adding <= capacity) return;
  std::vector<std::string> rows;
  for (int32_t row = 1; row <= list.Stringscount; row++) rows.push_back(getItem(d, elNetChatList, row));
  // With 101 slots the capacity is 100. At 99 rows and 2 to add, the newest 100 - 2 - 25 = 73
  // stay, so that after the addition 25 more rows fit without another rebuild. The max covers a
  // list too small for that sum.
  const size_t keep = size_t(std::max(0, capacity - adding - capacity / 4));
  clearItems(d, elNetChatList, false);
  // Relies on addChatLine having made this dialog the current one.
  for (size_t i = rows.size() - std::min(keep, rows.size()); i < rows.size(); i++) addItem(elNetChatList, rows[i], 0);
}
}  // namespace

void addChatLine(const std::string& line) {
  const int32_t d = dlgNetwork;
  if (d == 0 || elNetChatList == 0) return;
  float width = 0;
  size_t breakAt = std::string::npos, blankAt = std::string::npos;
  // Widths are added up character by character until the row is full, and the break goes to the
  // last blank seen. If "hello world" overflows at its second r-sound letter, the "r", the rows
  // are "hello" and "world". Without a blank, the overflowing character opens the second row.
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == ' ') blankAt = i;
    width += chatWidth(line.substr(i, 1));
    if (width > kChatWidth) {
      breakAt = blankAt != std::string::npos ? blankAt : i;
      break;
    }
  }
  std::string first = line, second;
  if (breakAt != std::string::npos) {
    first = line.substr(0, breakAt);
    second = line.substr(breakAt + (line[breakAt] == ' ' ? 1 : 0));
    // Each round cuts three characters and adds two dots, one shorter in all: "abcdef" becomes
    // "abc..", then "ab..". A message thus takes at most two rows and the rest is dropped. The
    // size test ends the loop once only the dots are left.
    while (second.size() > 2 && chatWidth(second) > kChatWidth)
      second = second.substr(0, second.size() >= 3 ? second.size() - 3 : 0) + "..";
  }
  const TNetz& t = netTransport;
  setCurrentDialog(d);
  dropOldestChatRows(second.empty() ? 1 : 2);
  addItem(elNetChatList, t.stripNameTag(first), 0);
  if (!second.empty()) addItem(elNetChatList, t.stripNameTag(second), 0);
  TVTLElement& list = elementOf(d, elNetChatList);
  // Scrolls to the newest rows: 20 rows in a list that shows 8 give 12, and a list not yet full
  // stays at 0.
  list.TopIndex = int16_t(std::max(0, list.Stringscount - std::max<int>(list.rows, 1)));
}

void openChatInput() {
  const int32_t d = dlgChatPanel;
  if (d == 0) return;
  vtl.keyDialog = d;
  TVTLDialog& dlg = dialogOf(d);
  dlg.captureElement = int16_t(elChatEdit);
  // The line takes the typed characters, as a click into it would give it them.
  dlg.typingElement = int16_t(elChatEdit);
  TVTLElement& edit = elementOf(d, elChatEdit);
  edit.focused = 1;
  // The selection index goes behind the existing text, so typing continues a line that was not
  // sent.
  edit.SelIndex = int16_t(getElementText(d, elChatEdit).size());
}

void closeChatWindow() {
  if (isDialogOpen(dlgChatPanel)) closeDialog(dlgChatPanel);
}

void showProtocolPanel() {
  TNetz& t = netTransport;
  t.buildDebugStatus();
  t.setStatusText(t.statusText);  // the line takes the fresh protocol text
  vtl.dev.showFps = true;
  showFrameRate();
}

void sendChatLine() {
  TNetz& t = netTransport;
  closeChatWindow();
  // Set even when the line turns out to be empty.
  chatSent = true;
  const std::string text = dlgChatPanel != 0 ? getElementText(dlgChatPanel, elChatEdit) : "";
  if (dlgChatPanel != 0) setElementText(dlgChatPanel, elChatEdit, "", 0);
  if (text.empty()) return;
  // These words trigger an action on this machine and are still sent as chat below, like other
  // text.
  if (text == "error") {
    t.chatConnectionError();
  } else if (text == "selfkick") {
    showNetEndMessage("", false);
  } else if (text == "prot") {
    showProtocolPanel();
  }
  t.sendChat(text);
  // Comes after sendChat, so the line is handed over before the form closes.
  if (text == "shutdown") formClose();
}

void chatPanelClick(int32_t, int32_t element) {
  if (element == elChatClose) closeChatWindow();
  else if (element == elChatSend) sendChatLine();
}

// [SECTION] opening and leaving

void leaveLobby(int32_t kind) {
  // The countdown ends even without a lobby client. Kinds 1 and 3 only end a live connection,
  // without or with a text; kind 2 steps back, in relay mode even when offline.
  netTransport.countdownRunning = false;
  if (!lobbyClient) return;
  // A relay table gave up the lobby connection when it opened, so the state is set to match before
  // stepBack runs.
  if (kind == 2 && netTransport.isRelayMode() && !lobbyClient->isOnline()) lobbyClient->state = isNotConnected;
  if (!lobbyClient->isOnline() && !(kind == 2 && netTransport.isRelayMode())) return;
  if (kind == 1) lobbyClient->disconnect(false, "");
  else if (kind == 3) lobbyClient->disconnect(false, "Internetspiel starten..");
  else if (kind == 2) lobbyClient->stepBack();
}

bool openNetworkGame(bool create) {
  if (!create) return false;
  TNetz& t = netTransport;
  const int32_t d = dlgNetwork;
  t.tableName = getElementText(dlgNetworkCreate, elCreateNameEdit).substr(0, 32);
  if (t.isRelayMode()) {
    t.relayTable = -1;
    // The relay connection is made before the lobby is left: its port and address come from the
    // lobby client, and a failure keeps the lobby connection.
    const bool ok = t.connectAsClient(uint16_t(lobbyClient->relayPort), lobbyClient->serverAddress, false);
    if (!ok) {
      showMessageById(27);
      return false;
    }
    lobbyClient->disconnect(false, lookupText("f_einleiten"));
    drawWaitingRoom(true, true);
    t.clockRunning = false;
    t.countdownRunning = false;
    showWaitingRoomTitle(std::string(t.tableName.view()));
    pickOwnVoice();
    if (t.isClient) openDialog(d);
    return true;
  }
  // The box and the flag are cleared together. readChoices copies the box into the flag, so a tick
  // kept from an earlier table would announce this machine as ready.
  elementOf(d, elNetReady).checked = 0;
  waitingRoom.ready = false;
  if (!t.createHost(1, false)) {
    showMessageById(38);
    return false;
  }
  // The options are set up before the first rules leave this machine, and the selectors show
  // them before the room reads its choices back (a saved dialog state leaves them at none).
  drawOptionRows(true);
  drawOptionSelectors(true);
  drawWaitingRoom(true, true);
  t.clockRunning = false;
  t.countdownRunning = false;
  pickOwnVoice();
  openDialog(d);
  showWaitingRoomTitle(std::string(t.tableName.view()));
  t.sendGameInfo();
  return true;
}

// [SECTION] reactions

void pressWaitingRoomAbort() {
  TNetz& t = netTransport;
  // During a countdown the button only cancels it: the others get a start message with 1 in place
  // of 3000 or 5000, and the room stays open. Leaving takes another press.
  if (t.countdownRunning) {
    t.countdownRunning = false;
    t.sendGameStart(1);
    showStartCountdown(-1);
    return;
  }
  // Read once before leaving, so that both halves take the same branch even if leaveByUser changes
  // the mode.
  const bool relay = t.isRelayMode();
  if (!relay) leaveLobby(2);
  t.leaveByUser();
  if (relay) {
    if (isDialogOpen(dlgNetwork)) closeDialog(dlgNetwork);
    leaveLobby(2);
    showLanConnectNotice("");
  } else {
    showLanConnectNotice("");
    if (isDialogOpen(dlgNetwork)) closeDialog(dlgNetwork);
  }
}

namespace {

void showIpBox() {
  TNetz& t = netTransport;
  std::string text;
  const std::string own = t.discovery ? t.discovery->ownIP() : "";
  // A host or an unconnected machine shows the address discovery knows, and the internet address
  // if the lobby is online. A client shows the local end of its link to the host, the address this
  // connection really uses.
  if (t.isHost || !t.isClient) {
    text = lookupText("f_lochost") + ": " + ipToHostName(own) + "\r" + lookupText("f_locip") + ": " + own;
    if (lobbyClient && lobbyClient->isOnline()) {
      std::string address;
      lobbyClient->getOwnIp(lookupText("f_ipauslesen"), address);
      if (!address.empty()) text += "\r" + lookupText("f_internetip") + ": " + address;
    }
  } else {
    const std::string local = t.hostLink() ? t.hostLink()->conn->localAddress() : "";
    text = lookupText("f_lochost") + ": " + ipToHostName(local) + "\r" + lookupText("f_locip") + ": " + local;
  }
  showMessage(text, "IP");
}

}  // namespace

void waitingRoomClick(int32_t, int32_t element) {
  TNetz& t = netTransport;
  const int32_t d = dlgNetwork;
  // The voice selector's click arrives on the element after it. The test against 0 matters:
  // without a selector, element 1, the title, would match.
  if (element == elNetVoice + 1 && elNetVoice != 0) {
    pickOwnVoice();
    t.sendPlayerInfo(false, 0);
    return;
  }
  if (element == elNetSend && elNetSend != 0) {
    const std::string text = getElementText(d, elNetworkChatEdit);
    if (!text.empty()) t.sendChat(text);
    setElementText(d, elNetworkChatEdit, "", 0);
    return;
  }
  if (element == elNetIp && elNetIp != 0) {
    showIpBox();
    return;
  }
  for (int s = 1; s <= 8; s++) {
    if (element != elSeatRemove[s] || elSeatRemove[s] == 0) continue;
    t.sendKick(s);
    // Hidden at once, without waiting for a redraw, so the same seat is not kicked twice.
    show(elSeatRemove[s], false);
    enable(elSeatName[s], false);
    return;
  }
  if (element == elNetAbort && elNetAbort != 0) {
    pressWaitingRoomAbort();
    return;
  }
  if (element == elNetStart && elNetStart != 0) {
    if (!isDialogOpen(d)) return;
    // Five seconds with the lobby online or in relay mode, otherwise three. The same value runs
    // here and goes to the others.
    const int32_t ms = (lobbyClient && lobbyClient->isOnline()) || t.isRelayMode() ? 5000 : 3000;
    t.startStartCountdown(1, ms);
    t.sendGameStart(ms);
    return;
  }
  // Clicks on the chat and status elements change no choice, so nothing is redrawn or sent for
  // them.
  if (element == elNetChatList || element == elNetworkChatEdit || element == elNetStatus) return;
  drawWaitingRoom(false, false);
  if (isGameMaster(t)) t.sendGameInfo();
  t.sendPlayerInfo(false, 0);
}
