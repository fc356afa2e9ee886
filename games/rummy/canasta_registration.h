// Canasta's registration with the core: its table of calls for game id 4.
#pragma once

#include <string>
#include <cstdint>

// Registers Canasta's table of calls and its part of network play; the program and the
// tests call it as they start.
void registerCanastaGame();
// The table's open-hands question: the other seats' hands lie open once a hand has ended.
bool canastaIsSeatHandOpen(int32_t seat);
struct TGameState;
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string canastaCheckArea(const TGameState& gs);
