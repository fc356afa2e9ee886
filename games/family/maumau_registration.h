// Mau-Mau's registration with the core: its table of calls for game id 0.
#pragma once

#include <string>

// Registers Mau-Mau's table of calls; the program and the tests call it as they start.
void registerMaumauGame();
struct TGameState;
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string maumauCheckArea(const TGameState& gs);
