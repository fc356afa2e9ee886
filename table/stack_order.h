// Card order on the card table's stacks: value sorts of a stack's slots, the shuffle of a
// stack, and the few operations that put a card into a stack or find one there. They read the
// order tables of core/card_order.h.
#pragma once

#include "core/card_order.h"
#include "core/cards.h"
#include "table/stacks.h"

bool mehrwert(const TCardSlot& a, const TCardSlot& b);

// The value sorts of core/card_order.h on a stack's slots (n = 0: the whole stack); they
// move rank, suit and tag and keep the slot numbers.
void sortSlotsByValue(TSpieler& s, int start, int n, bool ascending);
void sortSlotsByValueN0(TSpieler& s, int start, int n, bool ascending);

// The position before the first card the card beats (cardValues); count + 1 for none.
int sortedInsertPos(const TSpieler& s, const TCard& c);
// Shuffles the stack's cards with the draws of shuffleHand.
void shuffleStack(TSpieler& s);
void addCardToSpieler(TSpieler& s, const TCardSlot& src, bool atFront);
int findCardInSpieler(const TCardSlot& slot, const TSpieler& s);
void getLastPlayedCard(TCardSlot& out);
