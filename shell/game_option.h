// The command line's "--game NAME": which game the program is built around for this run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_id.h"

// The featured game the option chose (featuredGameChoice) is the voice catalogue's:
// sound/voice_catalogue.h.
// Poker's variant the option named: "nolimit" 1, "potlimit" 2, "splitlimit" 3; "poker" 0
// keeps the one the options dialog was left with. Chosen in the dialog at start-up.
extern int32_t featuredPokerVariant;

// The names "--game" accepts, joined by ", ".
std::string acceptedGameNames();
// The game of a name, or false when the name is not accepted.
bool gameOfOptionName(const std::string& name, TGameId& game);
bool gameOfOptionName(const std::string& name, TGameId& game, int32_t& pokerVariant);

// Takes "--game NAME" out of params, so that the remaining switches keep their places.
// Without the option game is Skat. An unknown or missing name, or the option given twice,
// returns false with a one-line reason in error and leaves game as it was.
bool takeGameOption(std::vector<std::string>& params, TGameId& game, std::string& error);
