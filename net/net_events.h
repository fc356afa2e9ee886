// What the game does with the table transport's events, and the start of play on every
// machine. The waiting room's and the chat's reactions belong to their dialogs.
#pragma once

#include <cstdint>
#include <string>

class TNetz;

void handleNetEvent(int32_t code, const std::string& text);
// The transport's event hook: the start of play waits for handleQueuedNetEvents, which a
// frame that is not nested calls; every other event is handled at once.
void takeNetEvent(int32_t code, const std::string& text);
void handleQueuedNetEvents();
bool hasQueuedNetEvents();
// Starts play on this machine when the start countdown has run out.
bool startNetworkGame();
// Seats and options of the game from the table: seat kinds, computer names and strengths.
void fillEmptySeatsWithComputers();
// The continue reactions between games of a list: the result panel's "Weiter" (ready state
// 4, sent) and the game list's continue button (state summary stored, ready state 1).
void netResultContinue();
void netGameListContinue();
// The transport's tick is due every third frame of a network game, and while this machine
// tries to reach a new host: it is then neither host nor client, and only the tick retries
// and gives up in time.
bool netTickDue();
// The game's hooks on the program's transport.
void installNetGameHooks(TNetz& transport);
