// The network's calls into the core, loud until installCoreHooks fills them.
#include "net/net_core_hooks.h"

#include "engine/engine_services.h"

TNetCoreHooks netCoreHooks = {
    [](TGameId, int32_t) { logNotAvailable("startGame"); },
    [] { logNotAvailable("showStandings"); },
    [] { logNotAvailable("prepareNewGame"); },
};
