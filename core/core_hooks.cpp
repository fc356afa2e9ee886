// The core's and the sound's calls installed into the lower layers' hook records.
#include "core/core_hooks.h"

#include "core/cg.h"
#include "engine/engine_hooks.h"
#include "net/net_core_hooks.h"
#include "sound/music_control.h"
#include "table/table_core_hooks.h"

// Points the lower layers' hook records at cg and the music control; the lambdas read cg at each
// call, so a later change of game or seat needs no new installation.
void installCoreHooks() {
  // Assignment replaces the whole record: a hook not named here falls back to its default.
  engineGameHooks = {
      .gameId = [] { return cg.gameId; },
      .tutorialMode = [] { return cg.gs.tutorialMode != 0; },
      .seatToAct = [] { return cg.gs.akspieler; },
  };
  engineMusicHooks = {
      .pauseMusic = pauseMusic,
      .resumeMusic = resumeMusic,
      .resumeMusicIfActive = resumeMusicIfActive,
  };
  // The table gets shortened names, with seatNameFit's other arguments at their defaults.
  tableCoreHooks = {
      .seatNameFit = [](int32_t seat) { return cg.seatNameFit(seat, true); },
      .isPickSeat = [](int32_t seat) { return cg.isPickSeat(seat); },
  };
  netCoreHooks = {
      .startGame = [](TGameId id, int32_t continueList) { cg.startGame(id, continueList); },
      .showStandings = [] { cg.showStandings(); },
      .prepareNewGame = [] { cg.prepareNewGame(); },
  };
}
