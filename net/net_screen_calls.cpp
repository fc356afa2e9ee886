// The shell's network dialogs behind the calls the network code makes.
#include "net/net_screen_calls.h"

#include <utility>

#include "engine/engine_services.h"

// Forwards each dialog call of the network code through callScreen to a function pointer held in
// screen, or logs the call's name when that pointer is null.
int32_t elNetOwnName = 0;

namespace {
TNetScreenCalls screen;

// Args and Given are deduced separately, so an argument need not have exactly the pointer's
// parameter type.
template <class... Args, class... Given>
void callScreen(void (*call)(Args...), const char* name, Given&&... given) {
  if (call) call(std::forward<Given>(given)...);
  else logNotAvailable(name);
}
}  // namespace

// Replaces the whole set: an entry left null switches off a call installed earlier.
void installNetScreenCalls(const TNetScreenCalls& calls) { screen = calls; }

void netDrawWaitingRoom(bool initialise, bool send) {
  callScreen(screen.drawWaitingRoom, "drawWaitingRoom", initialise, send);
}
void netShowWaitingRoomTitle(const std::string& tableName) {
  callScreen(screen.showWaitingRoomTitle, "showWaitingRoomTitle", tableName);
}
void netPickOwnVoice() { callScreen(screen.pickOwnVoice, "pickOwnVoice"); }
void netLeaveLobby(int32_t kind) { callScreen(screen.leaveLobby, "leaveLobby", kind); }
void netAddChatLine(const std::string& line) { callScreen(screen.addChatLine, "addChatLine", line); }
void netShowStartCountdown(int32_t seconds) { callScreen(screen.showStartCountdown, "showStartCountdown", seconds); }
void netPressWaitingRoomAbort() { callScreen(screen.pressWaitingRoomAbort, "pressWaitingRoomAbort"); }
// The logged name differs from the field's name, which matters when searching a trace.
void netShowNetError(int code) { callScreen(screen.showNetError, "showNetErrorOnScreen", code); }
