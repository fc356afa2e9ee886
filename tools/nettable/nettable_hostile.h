// nettable's hostile peer: a machine that plays its seat and on the side sends the host
// records an honest peer never sends, for the tests that the others refuse them all.
#pragma once

#include <cstdint>

class TNetz;

// One random hostile record straight onto the connection to the host; its own random
// numbers, so the game's stay as in an honest run.
void injectHostileRecord(TNetz& t, uint32_t& rng);
