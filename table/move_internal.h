// Shared inside the card table's move code: the arguments of a queued move, the motion
// choice, the walked stack ranges, and the view and game tests the moves and the layout use.
#pragma once

#include <cstdint>

#include "core/cg.h"
#include "table/animation.h"
#include "table/move_queue.h"
#include "table/stack_ops.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"

struct TMoveArgs {
  int32_t srcStack, srcIndex, dstStack, dstIndex;
  uint8_t curved, animType, kind;
  float startDelay;
  int32_t option;
  float endHold;
};

// False, after the refusal's message, for a move that could never land.
bool moveCanLand(const TMoveArgs& a);

// movecard for a move moveCanLand passed, with nothing changed since.
void queueCheckedMove(const TMoveArgs& a);

// moveCanLand for a move whose source slot is known to lie within the count of a stack the
// animation walks: only the target, the card's own move and the queue are asked here, and a
// move that fails them goes to moveCanLand for its refusal. Inline: a deal asks it per card.
inline bool moveCanLandFromWalked(const TMoveArgs& a) {
  const TCardSlot& slot = stackOf(a.srcStack).slots[a.srcIndex];
  const bool lands = validStackNo(a.dstStack) && validSlotNo(a.dstIndex) && !(slot.moving && slot.animType != 1) &&
                     pendingMoveCount < moveQueueCapacity;
  return lands || moveCanLand(a);
}

// Sets the slot's motion, variation and, for some kinds, option, moveMark and startDelay, for
// a card that flies.
void chooseFlightMotion(TCardSlot& slot, const TMoveArgs& a);

// A card re-laid within its seat lands in its layout copy's slot at once, as its queued move
// would land: slot srcIndex's card goes to the place laid out for it at dstIndex.
void landRelayoutAtOnce(int32_t seat, int32_t srcIndex, int32_t dstIndex);
// The seat's cards other than slot index close up at once, each as landRelayoutAtOnce(seat,
// k, its place below) lands it: slot k's card goes through the layout copy's slot below it.
void landHandClosingAtOnce(int32_t seat, int32_t index);

// The end of a move as its entry leaves the queue: the landing sound, the last-move record and
// the source slot's move cleared.
void settleFinishedMove(const TPendingMove& m);
// Lands a move that was started (movecard's checks and start) but never queued, as the
// animation's walk would land its queue entry m: the finished-move report, the landing.
void landMoveNow(TCardSlot& slot, const TPendingMove& m);
// Lands moves[1..count], started as above from pile srcStack onto pile dstStack (kinds that
// lay the card on the target pile: collect, pile to pile, count), in their order, each as
// landMoveNow would land it.
void landPileMovesNow(int32_t srcStack, int32_t dstStack,
                      const LArray<TPendingMove, 1, moveQueueCapacity>& moves, int32_t count);

// Highest seat stack and highest pile the animation walks (seats from 1, piles from 11).
int32_t animatedSeatTop();
int32_t animatedPileTop();

// The trick-taking games that lay a trick card by seat.
bool isTrickGame();
// The frame rate the motion runs at: the engine's, or 60 before the engine measured one.
float tableFrameRate();

// chooseFlightMotion, but a card that lands at once never flies: it draws no motion, and
// keeps only the dealt option its landing reads. Inline: every move starts through here.
inline void chooseMotion(TCardSlot& slot, const TMoveArgs& a) {
  if (!tableLandsAtOnce) return chooseFlightMotion(slot, a);
  slot.motion = 0;
  if (a.kind == moveDeal && a.option != 0 && !tableFacts().dealsFlyStraight) slot.option = a.option;
}
