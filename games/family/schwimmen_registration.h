// Schwimmen's table of calls, registered at start-up.
#pragma once

#include <string>

void registerSchwimmenGame();
struct TGameState;
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string schwimmenCheckArea(const TGameState& gs);
