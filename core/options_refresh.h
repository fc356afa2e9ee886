// The games' refresh operations of their options dialogs, registered where the game installs
// its callbacks and called by the options dialogs' frame in the shell.
#pragma once

#include <cstdint>

#include "engine/game_id.h"

// A game's refresh operation: (changed element or 0 on opening, 1 after a selector's left
// arrow). Games register theirs here; a game in the refresh list without one is reported as
// not available. Skat's is called directly.
using TOptionsRefresh = void (*)(int32_t element, int32_t decrement);
void setOptionsRefresh(TGameId g, TOptionsRefresh refresh);
// The registered operation; nullptr until the game registered one.
TOptionsRefresh optionsRefreshOf(TGameId g);
