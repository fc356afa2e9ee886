// Slot and hand synchronisation of the card table's stacks.
#include "table/stack_sync.h"

#include <bit>

uint32_t stacksTouched = ~0u;

namespace {
int32_t spNumberOf(const TSpieler& stack) {
  const TSpieler* first = &sp[1];
  return &stack >= first && &stack <= &sp[stackCount] ? int32_t(&stack - first) + 1 : 0;
}
}  // namespace

void markStackTouched(const TSpieler& stack) { markStackTouched(spNumberOf(stack)); }

namespace {
// The hand copy holds as many cards as the slots and names the stack as its owner.
bool copyInStep(const TSpieler& s) {
  // Asked for every stack before every computer move, without a branch: which stacks changed
  // since the last move varies from move to move.
  return (s.hand.anz == stackUsed(s)) & (s.hand.extras.owner == static_cast<uint8_t>(s.stackNo));
}
bool handInStep(const TSpieler& s, int32_t n) { return !(stacksTouched & (1u << n)) && copyInStep(s); }

// syncHandFromSlots for a stack whose number in sp is known (0: none); numbered: the slots'
// cards take their slot numbers too, in the same pass.
template <bool numbered = false>
void syncHandOf(TSpieler& stack, int32_t number) {
  if (number != 0) stacksTouched &= ~(1u << number);
  int n = stackUsed(stack);
  stack.hand.anz = static_cast<int16_t>(n);
  stack.hand.extras.owner = static_cast<uint8_t>(stack.stackNo);
  // Every computer move and many game steps copy a hand: unrolled, the copy is mostly stores.
  // The numbering copy comes only with a hidden hand's play, after the players' search has
  // left the cache: kept short, it is read in fewer lines.
  if constexpr (numbered) {
#pragma GCC unroll 1
    for (int i = 1; i <= n; i++) {
      stack.slots[i].card.hi = static_cast<int16_t>(i);
      stack.hand.k[i] = stack.slots[i].card;
    }
    return;
  }
#pragma GCC unroll 4
  for (int i = 1; i <= n; i++) {
    stack.hand.k[i] = stack.slots[i].card;
    stack.hand.k[i].hi = static_cast<int16_t>(i);
  }
}

}  // namespace

void refreshChangedHands(uint32_t stacks) {
  const uint32_t asked = stacks & (((1u << stackCount) - 1) << 1);
  // A refresh changes only its own stack: the stale ones are all found first, each asked the
  // same way, so that only the refreshes depend on what changed.
  uint32_t stale = asked & stacksTouched;
  for (uint32_t left = asked; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    stale |= uint32_t(!copyInStep(sp[i])) << i;
  }
  for (uint32_t left = stale; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    syncHandOf(sp[i], i);
  }
}

void refreshChangedHand(TSpieler& stack) {
  const int32_t n = spNumberOf(stack);
  if (n == 0 || !handInStep(stack, n)) syncHandOf(stack, n);
}

void syncHandFromSlots(TSpieler& stack) { syncHandOf(stack, spNumberOf(stack)); }

void numberSlotsAndSyncHand(TSpieler& stack) { syncHandOf<true>(stack, spNumberOf(stack)); }

void syncSlotsFromHand(TSpieler& stack) {
  int n = handUsed(stack.hand);
  stack.count = n;
  for (int i = 1; i <= n; i++) stack.slots[i].card = stack.hand.k[i];
  markStackTouched(stack);
}
