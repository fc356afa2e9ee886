// The building of the own elements of the options dialogs of Doppelkopf, Schafkopf, Schnapsen
// and Sechsundsechzig, Jass and Hearts (the frame around them is options_frame.cpp). Their
// numbers, which the games read, are in core/trick_option_elements.h.
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "core/trick_option_elements.h"

// The game's own elements of its options dialog (the dialog under construction, its start
// button built); false for a game built elsewhere or not yet.
bool buildTrickOptionElements(TGameId g);
