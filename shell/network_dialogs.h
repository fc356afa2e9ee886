// The network dialogs: the choice between opening and joining a table, the create dialog
// (also the internet login), the join dialog, the table list, the internet lobby dialog and
// the waiting room with its seats, rules and chat; their element numbers and reactions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/net_screen_calls.h"
#include "platform/records.h"

// [SECTION] element numbers

extern int32_t elNetChoiceBack, elNetChoiceCreate, elNetChoiceJoin;

extern int32_t elCreateNameLabel, elCreateHintLabel, elCreateNameEdit, elCreateBack, elCreateOk, elCreateVoice,
    elCreatePrivate, elCreatePasswordLabel, elCreatePasswordEdit, elCreateHelp;

extern int32_t elJoinBack, elJoinHostLabel, elJoinHostEdit, elJoinConnect, elJoinStatus;

extern int32_t elGameLB, elNetworkGamesLabel, elNetworkGamesCancel, elNetworkGamesJoin;

extern int32_t elInternetBack, elInternetText, elInternetTableList;
extern LArray<int32_t, 1, 3> elInternetButton;

extern int32_t elNetAbort, elNetStart, elNetChatList, elNetworkChatEdit, elNetSend, elNetVoice, elNetReady, elNetIp,
    elNetStatus, elNetInfoText;
extern LArray<int32_t, 1, 8> elRuleLabel, elRuleSelector;
extern LArray<int32_t, 1, 8> elSeatKind, elSeatLevel, elSeatName, elSeatRemove;

// #chatpanel: the input line, its send button and its close button.
extern int32_t elChatEdit, elChatSend, elChatClose;
// Set by each line sent from #chatpanel.
extern bool chatSent;
// The main window's protocol panel: the frame-rate line at the window's top, which carries the
// transport's status line and protocol text behind the rate. The chat word "prot" shows it.
void showProtocolPanel();

// [SECTION] building (in the dialog build's order)

void buildWaitingRoom();
void buildNetworkChoice();
void buildNetworkJoin();
void buildNetworkGames();
void buildInternetDialog();
void buildNetworkCreate();

// [SECTION] start-up

// Installs the routines below that the network code calls (net/net_screen_calls.h, with the
// waiting room's own-name edit elNetOwnName); the program and the tests call it as they start.
void installNetworkDialogCalls();

// [SECTION] menus

void openNetworkPlay();   // "Netzwerkspiel"
void openInternetPlay();  // "Internetspiel"

// [SECTION] reactions

void networkChoiceClick(int32_t dialog, int32_t element);
void networkCreateClick(int32_t dialog, int32_t element);
void networkJoinClick(int32_t dialog, int32_t element);
void networkGamesClick(int32_t dialog, int32_t element);
void internetClick(int32_t dialog, int32_t element);
void waitingRoomClick(int32_t dialog, int32_t element);
void chatPanelClick(int32_t dialog, int32_t element);

// [SECTION] lobby

class THTTPServer;
// The lobby client's view into "Internetspiel" and the progress window; every frame.
void drawLobbyView();
void forgetDrawnLobbyView();
void installLobbyDialogHooks(THTTPServer& client);

// [SECTION] LAN connection

// The join dialog's "Verbinden".
void pressJoinConnect();

void showLanConnectStatus(bool withHost);
void showLanConnectNotice(const std::string& text);
// TNetz.showNetError: the error as a box or as a notice in the join dialog.
void showNetErrorOnScreen(int code);
// The addresses that belong to the rows of the table list (row n is entry n - 1).
extern std::vector<std::string>* lanHostList;
extern bool lanSearchRunning;
extern bool lanAttemptEnded;
// The search's wait in milliseconds, as the last empty-field "Verbinden" ran it (tests).
extern uint32_t lastLanSearchMs;

// [SECTION] waiting room

void drawWaitingRoom(bool initialise, bool send);
// The table's name as the waiting room's title (a client takes it from the table's rules).
void showWaitingRoomTitle(const std::string& tableName);
// Before a new table: no chat line or status of an earlier one, no countdown's lock (a game
// that started from a countdown never lifted it).
void clearWaitingRoom();
void pickOwnVoice();
void addChatLine(const std::string& line);
void showStartCountdown(int32_t seconds);
bool openNetworkGame(bool create);
void leaveLobby(int32_t kind);
// The waiting room's "Abbruch".
void pressWaitingRoomAbort();
