// nettable's shuffled slots: one machine keeps a seat's card slots in an order of its own,
// as a player who rearranges the hand on the table would, while the game's cards stay the
// same. Moves name cards by their place in the hand as every machine sorts it, so the other
// machines must not notice.
#pragma once

#include <cstdint>

// The network seat whose slots this machine shuffles (0: none), and the shuffle's own seed,
// so the game's random numbers stay as in a run without it.
void setUpSlotShuffle(int32_t netSeat, uint64_t seed);
// Between frames: once the seat's hand grew (a deal or a draw) and no card is under way,
// its slots get a new random order. True when it shuffled.
bool shuffleSlotsAfterDeal();
