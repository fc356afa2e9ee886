// Doppelkopf's registration with the core: its table of calls for game id 5.
#pragma once

#include <string>

// Registers Doppelkopf's table of calls; the program and the tests call it as they start,
// before any game.
void registerDoppelkopfGame();
struct TGameState;
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string doppelkopfCheckArea(const TGameState& gs);
