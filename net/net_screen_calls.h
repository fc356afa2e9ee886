// The network dialogs as the network code calls them: the waiting room, the lobby and the
// error boxes belong to the shell, which installs its calls at start-up
// (installNetScreenCalls). Without an installed call each routine below writes one trace line
// "... : not available" and does nothing.
#pragma once

#include <cstdint>
#include <string>

struct TNetScreenCalls {
  void (*drawWaitingRoom)(bool initialise, bool send) = nullptr;
  void (*showWaitingRoomTitle)(const std::string& tableName) = nullptr;
  void (*pickOwnVoice)() = nullptr;
  void (*leaveLobby)(int32_t kind) = nullptr;
  void (*addChatLine)(const std::string& line) = nullptr;
  void (*showStartCountdown)(int32_t seconds) = nullptr;
  void (*pressWaitingRoomAbort)() = nullptr;     // the waiting room's "Abbruch"
  void (*showNetError)(int code) = nullptr;      // the error as a box or as a join-dialog notice
};

// Puts the shell's calls in force (a copy is kept).
void installNetScreenCalls(const TNetScreenCalls& calls);

// The waiting room's own-name edit; 0 until the shell built the waiting room.
extern int32_t elNetOwnName;

void netDrawWaitingRoom(bool initialise, bool send);
void netShowWaitingRoomTitle(const std::string& tableName);
void netPickOwnVoice();
void netLeaveLobby(int32_t kind);
void netAddChatLine(const std::string& line);
void netShowStartCountdown(int32_t seconds);
void netPressWaitingRoomAbort();
void netShowNetError(int code);
