// Program-wide values of the running game that the card table, the sound, the network and the
// core read; the lowest layer that reads them owns them.
#pragma once

#include <cstdint>

// Number of seats of the running game; copied from cg.seatCount at every new game.
extern int32_t playerCount;
