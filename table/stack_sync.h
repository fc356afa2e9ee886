// Keeps a stack's card slots and its card-list copy in step. Every module calls one of
// these after changing one side and before reading the other.
#pragma once

#include <cstdint>

#include "table/stacks.h"

// hand := the cards of slots 1..count, each with its slot number; the hand's owner := the
// stack number. Slot count and hand count are kept within 0..166.
void syncHandFromSlots(TSpieler& stack);
// The same after each slot's card takes its slot number (card.hi := slot), in one pass.
void numberSlotsAndSyncHand(TSpieler& stack);
// slots 1..hand count := the hand's cards (all 32 bits, slot numbers included); the rest of
// each slot (its display and animation state) stays. count := the hand count.
void syncSlotsFromHand(TSpieler& stack);

// Stacks of sp whose slots may differ from their hand copy, bit n for sp[n]: every writer of
// slot cards through the table, the slot sorts and syncSlotsFromHand marks its stack, and
// syncHandFromSlots clears the mark. The game start marks every stack.
extern uint32_t stacksTouched;
// Marks the stack if it is one of sp (a layout copy or a scratch stack is never marked).
void markStackTouched(const TSpieler& stack);
inline void markStackTouched(int32_t n) {
  if (n >= 1 && n <= stackCount) stacksTouched |= 1u << n;
}
// Refreshes the hand copy of every marked stack and of every stack whose copy holds another
// count than its slots; the others are in step already. Only the stacks of `stacks` (bit n
// for sp[n]) are looked at.
void refreshChangedHands(uint32_t stacks = ~0u);
// The same for one stack; a stack that is not one of sp is always refreshed.
void refreshChangedHand(TSpieler& stack);

// The stack number kept beside the hand copy by syncHandFromSlots (the seat, for Skat's seats).
inline int32_t handOwner(const TSpieler& stack) { return stack.hand.extras.owner; }
