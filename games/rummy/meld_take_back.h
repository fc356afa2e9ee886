// Melds taken back into a hand (Canasta's take-back of a turn, Gin Rummy's "Neu beginnen"):
// stack 12 and k12 lose the cards together, the hand is laid out anew.
#pragma once

#include <cstdint>

#include "core/cards.h"

// Removes the stack-12 slots marked in `leaving` (indices 1..count of stack 12) and renumbers
// the melds of k12 and stack 12's slots so that both describe the same melds.
void meldTableRemoveSlots(const bool* leaving);
// The same for every resting slot of stack 12 whose card left it (rank 0): the cards a
// take-back flew into the hand leave such slots behind when they land.
void meldTableCloseEmptySlots();
// The seat's hand becomes `cards`, laid out at once in its layout copy and on the table.
void meldTableSetSeatHand(int32_t seat, THand cards);
