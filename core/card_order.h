// Card order tables, value comparisons and sorts, the Skat sort, shuffling and random
// draws. The same operations on the card table's stacks are in table/stack_order.h.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/cards.h"
#include "platform/random.h"
#include "platform/records.h"

using TCardValueTable = LArray<LArray<int32_t, 1, 14>, 1, 4>;

// Order values [suit][rank], higher beats lower. Each game fills what it needs when its
// game or contract starts; nothing here resets them.
extern TCardValueTable cardValues;   // trick strength, trump order, display order
extern TCardValueTable cardValues0;  // a second order of Rommé, Jass, Hearts and Go Fish

// Rank weights of the Skat sort, written by setSkatSortWeights (Skat weights at start).
extern LArray<double, 1, 15> skatSortWeights;

int32_t prlwert(const TCard& c);
bool mehrwertn(const TCard& a, const TCard& b);
bool mehrwertn0(const TCard& a, const TCard& b);
// A card inside the tables (suit 1..4, rank 1..14).
inline bool inCardValueTable(const TCard& c) { return c.f >= 1 && c.f <= 4 && c.t >= 1 && c.t <= 14; }
// Whether a beats b in the table; for a card outside it, the routine's range alert and false.
bool cardValueBeats(const TCardValueTable& table, const TCard& a, const TCard& b, const char* routine);

// n sweeps over the neighbour pairs of start..start+n-1 (n = 0: start 1, count pairs); a
// pair is exchanged when "the second beats the first" differs from the ascending flag. Pairs
// outside 1..capacity are skipped, so a call near the end of a short stack sorts what there
// is. The value sorts of lists here and of the table's stacks share it.
template <class Beats, class Swap>
void bubbleByValue(int count, int capacity, int start, int n, bool ascending, Beats second, Swap swap) {
  if (n == 0) {
    start = 1;
    n = count;
  }
  for (int sweep = 0; sweep < n; sweep++) {
    bool exchanged = false;
    for (int i = start; i <= start + n - 2; i++) {
      if (i < 1 || i + 1 > capacity) continue;
      if (second(i) != ascending) {
        swap(i);
        exchanged = true;
      }
    }
    // A sweep that exchanged nothing left the list as it was, and so would every later one.
    if (!exchanged) return;
  }
}

// Bubble sorts over positions start..start+n-1 (n = 0: the whole list). Not ascending:
// highest first, equal values keep their order. Ascending: equal neighbours are exchanged
// at every comparison, so their final order follows from the n sweeps.
void sortHandByValue(THand& h, int start, int n, bool ascending);
void sortHandByValueN0(THand& h, int start, int n, bool ascending);
void sortCards64ByValue(THand64& h, int start, int n, bool ascending);

// The Skat sort for a contract type (1..4 suit games, 10 Null, 11 Grand, 12 Ramsch).
void sortHand(THand& h, int32_t type);
// The same by its bubble passes, one exchange at a time: what sortHand leaves, which places
// the cards of a hand at once.
void sortHandBySweeps(THand& h, int32_t type);
void setSkatSortWeights(int32_t type);

// A position 1..n (n >= 1) as drawRandomCard and the shuffles draw it. Inline: the computer
// players shuffle for every card they choose. Adding and taking away 2^52 rounds the
// non-negative value (below 2^52) to an integer as nearbyint does in the default rounding
// mode, ties to even, without the library call.
inline int randomDrawPosition(int n) {
  const double x = randomReal() * (n - 0.1) + 0.5;
  int p = static_cast<int>((x + 0x1p52) - 0x1p52);
  if (p < 1) p = 1;
  if (p > n) p = n;
  return p;
}
TCard drawRandomCard(THand& h);
void shuffleHand(THand& h);
// The first n cards of an array, with the same draws as shuffleHand on a list of them.
void shuffleCards(TCard* cards, int n);
// The same for an array of any items (a card with what a caller keeps beside it): the same
// draws as drawing them one by one from a copy, done in place. The drawn item moves to the
// front of the items not yet drawn, which keep their order.
template <typename T>
void shuffleItems(T* items, int n) {
  for (int out = 0; out < n; out++) {
    int p = out + randomDrawPosition(n - out) - 1;
    T drawn = items[p];
    for (int i = p; i > out; i--) items[i] = items[i - 1];
    items[out] = drawn;
  }
}
