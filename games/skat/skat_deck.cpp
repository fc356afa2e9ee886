// The Skat deck on the stock.
#include "games/skat/skat_deck.h"

#include "core/card_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

// Writes each rank and suit pair once into the stock's slots from 1 up, then shuffles through the
// stack's hand list.
void skatBuildDeck() {
  TSpieler& stock = sp[skatStockStack];
  int slot = 0;
  for (int r = rank7; r <= rankAce; r++)
    for (int s = suitClubs; s <= suitDiamonds; s++) {
      TCard& c = stock.slots[++slot].card;
      c.t = static_cast<int8_t>(r);
      c.f = static_cast<int8_t>(s);
    }
  stock.count = skatDeckSize;
  markStackTouched(stock);
  syncHandFromSlots(stock);
  shuffleHand(stock.hand);
  // Only the hand list was shuffled; the slots still hold rank order until this.
  syncSlotsFromHand(stock);
}
