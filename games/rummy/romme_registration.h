// Rommé's table of calls, which Gin Rummy runs under, and the check of a loaded Rommé area.
#pragma once

#include <string>

// Registers the table of calls of Rommé (game 3), which Gin Rummy (game 14) runs under.
void registerRommeGame();
struct TGameState;
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string rommeCheckArea(const TGameState& gs);
