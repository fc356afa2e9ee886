// The registry of the games' options refresh operations.
#include "core/options_refresh.h"

#include "platform/records.h"

namespace {
LArray<TOptionsRefresh, 0, gidNone> refreshHooks{};
}  // namespace

void setOptionsRefresh(TGameId g, TOptionsRefresh refresh) { refreshHooks[g] = refresh; }

TOptionsRefresh optionsRefreshOf(TGameId g) { return refreshHooks[g]; }
