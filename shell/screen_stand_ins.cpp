// The entry points into network play and the lobby client that the event channel and the
// frame handler reach: each passes the call on (see the header).
#include "shell/screen_stand_ins.h"

#include "engine/engine_services.h"
#include "net/net_lobby.h"
#include "net/net_transport.h"
#include "shell/main_window.h"

// [SECTION] network play

void netSendChat(const std::string& text) { netTransport.sendChat(text); }

int32_t netGamePhase() { return netTransport.phase; }

void netTick() { netTransport.tick(); }

// The user's own close: no error box follows it.
void netCloseConnection() { netTransport.leaveByUser(); }

// The lobby client is created by the network screens; without it the lobby is offline.
bool lobbyIsOnline() { return lobbyClient != nullptr && lobbyClient->isOnline(); }

void lobbyTick() {
  if (lobbyClient) lobbyClient->tick();
}

void lobbyJoinSelectedTable() {
  if (lobbyClient) lobbyClient->handleButton(1);
}
