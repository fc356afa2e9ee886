// Card order tables and sorting.
//
// [SECTION] order tables and comparisons
// [SECTION] value sorts
// [SECTION] Skat sort
// [SECTION] random draws and shuffling
#include "core/card_order.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/skat_codes.h"
#include "platform/alert.h"
#include "platform/random.h"

// [SECTION] order tables and comparisons

TCardValueTable cardValues;
TCardValueTable cardValues0;
LArray<double, 1, 15> skatSortWeights = {{1, 2, 3, 9, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0}};

// Both comparisons read the tables only for cards inside them; anything else is the
// routine's range alert and "does not beat".
bool cardValueBeats(const TCardValueTable& table, const TCard& a, const TCard& b, const char* routine) {
  if (!inCardValueTable(a) || !inCardValueTable(b)) {
    showAlert(std::string("ATTENTION! gtool.") + routine + ": range error while comparing card values");
    return false;
  }
  return table[a.f][a.t] > table[b.f][b.t];
}

int32_t prlwert(const TCard& c) {
  if (!inCardValueTable(c)) {
    showAlert("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: " +
              std::to_string(c.f) + "," + std::to_string(c.t));
    return 0;
  }
  return cardValues[c.f][c.t];
}

bool mehrwertn(const TCard& a, const TCard& b) { return cardValueBeats(cardValues, a, b, "mehrwertn"); }
bool mehrwertn0(const TCard& a, const TCard& b) { return cardValueBeats(cardValues0, a, b, "mehrwertn0"); }

// [SECTION] value sorts

namespace {

template <class List, class Cmp>
void sortListByValue(List& h, int capacity, int start, int n, bool ascending, Cmp cmp) {
  bubbleByValue(handUsed(h), capacity, start, n, ascending,
                [&](int i) { return cmp(h.k[i + 1], h.k[i]); },
                [&](int i) { swapCards(h.k[i], h.k[i + 1]); });
}

}  // namespace

void sortHandByValue(THand& h, int start, int n, bool ascending) {
  sortListByValue(h, handCapacity, start, n, ascending, mehrwertn);
}
void sortHandByValueN0(THand& h, int start, int n, bool ascending) {
  sortListByValue(h, handCapacity, start, n, ascending, mehrwertn0);
}
void sortCards64ByValue(THand64& h, int start, int n, bool ascending) {
  sortListByValue(h, hand64Capacity, start, n, ascending, mehrwertn);
}

// [SECTION] Skat sort

void setSkatSortWeights(int32_t type) {
  for (int r = 1; r <= 15; r++) skatSortWeights[r] = r <= 8 ? r : 0.0;
  if (type == skatTypeNull)
    skatSortWeights[rankTen] = 3.5;
  else
    skatSortWeights[rankJack] = 9.0;
}

namespace {

double sortWeight(const TCard& c) { return c.t >= 1 && c.t <= 15 ? skatSortWeights[c.t] : 0.0; }

// One bubble pass of (count - 1) sweeps over the pairs (1, 2) .. (count - 1, count).
template <class Exchange>
void skatPass(THand& h, Exchange exchange) {
  int n = handUsed(h);
  for (int sweep = 1; sweep < n; sweep++) {
    bool exchanged = false;
    for (int i = 1; i < n; i++)
      if (exchange(h.k[i], h.k[i + 1])) {
        swapCards(h.k[i], h.k[i + 1]);
        exchanged = true;
      }
    // A sweep that exchanged nothing left the list as it was, and so would every later one.
    if (!exchanged) return;
  }
}

void weightPass(THand& h) {
  skatPass(h, [](const TCard& a, const TCard& b) { return sortWeight(a) < sortWeight(b); });
}

// Up to this many cards (a Skat hand has at most twelve) each pass places every card at once.
constexpr int placedHandMost = 12;

// A pass over a list whose exchange is "the left key is the larger" leaves the stable order by
// key: each card goes after every card of a smaller key and after the cards of its own key
// before it. Placed so, all pairs are compared without a branch on the cards; the unused lanes
// hold a key no card has and never count.
template <class Key>
void placeByKey(THand& h, int n, const Key* keys) {
  TCard placed[placedHandMost];
  for (int i = 0; i < n; i++) {
    int at = 0;
    for (int j = 0; j < placedHandMost; j++) at += (keys[j] < keys[i]) | ((keys[j] == keys[i]) & (j < i));
    placed[at] = h.k[i + 1];
  }
  for (int i = 0; i < n; i++) h.k[i + 1] = placed[i];
}

// weightPass placed: the heavier card first, equal weights in their order.
void placeByWeight(THand& h, int n) {
  double keys[placedHandMost];
  for (int i = 0; i < placedHandMost; i++) keys[i] = HUGE_VAL;
  for (int i = 0; i < n; i++) keys[i] = -sortWeight(h.k[i + 1]);
  placeByKey(h, n, keys);
}

// Integer keys of the cards by key(card) placed, as the pass whose exchange they order.
template <class KeyOf>
void placeByIntKey(THand& h, int n, KeyOf key) {
  int32_t keys[placedHandMost];
  for (int i = 0; i < placedHandMost; i++) keys[i] = INT32_MAX;
  for (int i = 0; i < n; i++) keys[i] = key(h.k[i + 1]);
  placeByKey(h, n, keys);
}

// Whether no jack follows another card: the suit passes only ever exchange a jack with a jack
// then, and order as their keys below.
bool jacksLead(const THand& h, int n) {
  bool otherSeen = false, jackAfter = false;
  for (int i = 1; i <= n; i++) {
    const bool jack = h.k[i].t == rankJack;
    jackAfter |= jack & otherSeen;
    otherSeen |= !jack;
  }
  return !jackAfter;
}

// Jacks by suit, then the other cards by suit; the trump suit (1..4) right after the jacks.
// The trump pass after the suit pass leaves the order by both keys, the trump key first.
int32_t suitKey(const TCard& c) { return (c.t == rankJack ? 0 : 512) + c.f + 128; }
int32_t trumpKey(const TCard& c, int32_t type) { return c.t == rankJack ? 0 : c.f == type ? 1 : 2; }
int32_t suitAndTrumpKey(const TCard& c, int32_t type) { return trumpKey(c, type) * 1024 + suitKey(c); }

// The whole sort of a suit game or Grand in one placement, where the jacks outweigh every
// other card (then they lead after the weight pass) and every weight is a whole or half number
// below 32: the key holds the trump key, then the suit key, then the weight, as the passes
// leave them one after the other. False, the hand as it was, otherwise.
bool placeWholeSort(THand& h, int n, int32_t type) {
  int32_t keys[placedHandMost];
  for (int i = 0; i < placedHandMost; i++) keys[i] = INT32_MAX;
  double lightestJack = HUGE_VAL, heaviestOther = -HUGE_VAL;
  bool halves = true;
  for (int i = 0; i < n; i++) {
    const TCard& c = h.k[i + 1];
    const double w = sortWeight(c);
    const bool jack = c.t == rankJack;
    lightestJack = jack ? std::min(lightestJack, w) : lightestJack;
    heaviestOther = jack ? heaviestOther : std::max(heaviestOther, w);
    const double twice = 2 * w;
    const bool inRange = (twice >= 0) & (twice < 64);
    const int32_t doubled = int32_t(inRange ? twice : 0.0);
    halves &= inRange & (double(doubled) == twice);
    const int32_t trump = type >= 1 && type <= 4 ? trumpKey(c, type) : 0;
    keys[i] = (trump << 17) | (suitKey(c) << 6) | (63 - doubled);
  }
  if (!halves || !(lightestJack > heaviestOther)) return false;
  placeByKey(h, n, keys);
  return true;
}

}  // namespace

void sortHandBySweeps(THand& h, int32_t type) {
  weightPass(h);
  if (type != skatTypeNull) {
    // Jacks stay in front; the other cards group by suit, each suit by weight.
    skatPass(h, [](const TCard& a, const TCard& b) {
      return a.f > b.f && !(a.t == rankJack && b.t != rankJack);
    });
  } else {
    setSkatSortWeights(skatTypeNull);
    weightPass(h);
    skatPass(h, [](const TCard& a, const TCard& b) { return a.f > b.f; });
    setSkatSortWeights(skatTypeGrand);
  }
  if (type >= 1 && type <= 4) {
    // The trump suit follows directly after the jacks.
    skatPass(h, [type](const TCard& a, const TCard& b) {
      return b.f == type && a.f != type && a.t != rankJack;
    });
  }
}

// The passes of sortHandBySweeps, each placing the cards at once where the stable order by its
// key is the order it leaves, a suit game's or Grand's all in one placement where they can: a
// hand's sweeps exchange cards on branches the cards decide.
void sortHand(THand& h, int32_t type) {
  const int n = handUsed(h);
  if (n > placedHandMost) return sortHandBySweeps(h, type);
  if (type != skatTypeNull && placeWholeSort(h, n, type)) return;
  placeByWeight(h, n);
  if (type == skatTypeNull) {
    setSkatSortWeights(skatTypeNull);
    placeByWeight(h, n);
    placeByIntKey(h, n, [](const TCard& c) { return int32_t(c.f); });
    setSkatSortWeights(skatTypeGrand);
    // Null is no suit game: no trump pass follows.
    return;
  }
  if (!jacksLead(h, n)) {
    // Weights that do not put the jacks first: the passes as they are.
    skatPass(h, [](const TCard& a, const TCard& b) { return a.f > b.f && !(a.t == rankJack && b.t != rankJack); });
    if (type >= 1 && type <= 4)
      skatPass(h, [type](const TCard& a, const TCard& b) { return b.f == type && a.f != type && a.t != rankJack; });
    return;
  }
  if (type >= 1 && type <= 4)
    placeByIntKey(h, n, [type](const TCard& c) { return suitAndTrumpKey(c, type); });
  else
    placeByIntKey(h, n, suitKey);
}

// [SECTION] random draws and shuffling

// The last position is drawn with weight 0.9 against 1 for the others; a draw of 0 would
// round to position 0, so the position is kept within 1..n (n >= 1).
TCard drawRandomCard(THand& h) {
  int n = handUsed(h);
  if (n == 0) return noCard();
  return deleteCardAt(h, randomDrawPosition(n));
}

void shuffleCards(TCard* cards, int n) { shuffleItems(cards, n); }

void shuffleHand(THand& h) {
  int n = handUsed(h);
  if (n > 0) shuffleCards(&h.k[1], n);
  h.anz = static_cast<int16_t>(n);
}


