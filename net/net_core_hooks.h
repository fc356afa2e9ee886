// What the network's game side asks of the card-game core's services: a game started for
// every seat, the game list redrawn, the game state cleared before a synchronised deal.
// installCoreHooks (core/core_hooks.h) fills them at start-up; a call not installed writes
// "<name>: not available" to the trace and does nothing.
#pragma once

#include <cstdint>

#include "engine/game_id.h"

struct TNetCoreHooks {
  void (*startGame)(TGameId id, int32_t continueList);  // TCG::startGame
  void (*showStandings)();                               // TCG::showStandings
  void (*prepareNewGame)();                              // TCG::prepareNewGame
};

// Written once at start-up by installCoreHooks; read by the network. Starts with the
// stand-ins.
extern TNetCoreHooks netCoreHooks;
