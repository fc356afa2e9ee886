// The engine's calls upward, loud until installCoreHooks fills them.
#include "engine/engine_hooks.h"

#include "engine/engine_services.h"

TEngineGameHooks engineGameHooks = {
    [] {
      logNotAvailable("gameId");
      return TGameId(gidNone);
    },
    [] {
      logNotAvailable("tutorialMode");
      return false;
    },
    [] {
      logNotAvailable("seatToAct");
      return int32_t(0);
    },
};

TEngineMusicHooks engineMusicHooks = {
    [] { logNotAvailable("pauseMusic"); },
    [] { logNotAvailable("resumeMusic"); },
    [] { logNotAvailable("resumeMusicIfActive"); },
};
