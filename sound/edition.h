// The edition: the featured game the program is built around. The shell's dialog build and
// the voice catalogue's reader set it; the start screen, the menus and the voices read it.
#pragma once

#include <cstdint>

#include "engine/game_id.h"

// The featured game (18: every game offered on the start screen), and whether the start
// screen's grid holds every game. Set by the dialog build.
extern TGameId editionGame;
extern uint8_t editionAllGames;
