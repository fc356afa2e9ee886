// The name tables of the games: display names, file-name keys and saved-game codes by game
// id, which the game start, saved games, the lobby's letters and the shell's screens read.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_id.h"
#include "platform/records.h"

// Display names, file-name keys and saved-game codes by game id, at most gameNameMax
// characters each. The game start copies a
// variant's row into its base row; resetGameNames puts the base rows back.
extern LArray<std::string, 0, gidNone - 1> gameNames;
extern LArray<std::string, 0, gidNone - 1> gameKeys;
extern LArray<std::string, 0, gidNone - 1> gameCodes;
constexpr size_t gameNameMax = 50;

// Fills the three tables (names of some games come from the text table).
void fillGameNames();
// The key and code a game's row starts with, before a variant renames it ("poker", "pok").
std::string ownGameKey(TGameId g);
std::string ownGameCode(TGameId g);
// Tglapp.resetGameNames: the rows of Schnapsen, Blackjack and Rommé back to their own, and
// a variant that ran under its base game (flag set) becomes the current and options game.
void resetGameNames();
