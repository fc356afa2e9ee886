// What the engine asks of the layers above it: a few facts of the running card game and the
// music's pause and resume. installCoreHooks (core/core_hooks.h) fills them at start-up, from
// the places that install the shell's calls; a call not installed writes "<name>: not
// available" to the trace and answers no game, no tutorial, no seat, or does nothing.
#pragma once

#include <cstdint>

#include "engine/game_id.h"

struct TEngineGameHooks {
  TGameId (*gameId)();     // the running game (cg.gameId); a few layouts differ per game
  bool (*tutorialMode)();  // the game runs as a tutorial; the frame throttle stays off
  int32_t (*seatToAct)();  // the seat to act (gs.akspieler); places the marked glyph's disc
};

struct TEngineMusicHooks {
  void (*pauseMusic)();           // the program was minimised or changes its screen mode
  void (*resumeMusic)();          // the program came back
  void (*resumeMusicIfActive)();  // resumeMusic unless minimised or inactive
};

// Written once at start-up by installCoreHooks; read by the engine. Start with the stand-ins.
extern TEngineGameHooks engineGameHooks;
extern TEngineMusicHooks engineMusicHooks;
