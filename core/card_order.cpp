// Card order tables and sorting.
//
// [SECTION] order tables and comparisons
// [SECTION] value sorts
// [SECTION] Skat sort
// [SECTION] random draws and shuffling
// [SECTION] stack slots
#include "core/card_order.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/skat_codes.h"
#include "platform/alert.h"
#include "platform/random.h"
#include "table/stack_sync.h"

// [SECTION] order tables and comparisons

TCardValueTable cardValues;
TCardValueTable cardValues0;
LArray<double, 1, 15> skatSortWeights = {{1, 2, 3, 9, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0}};

namespace {

bool inTable(const TCard& c) { return c.f >= 1 && c.f <= 4 && c.t >= 1 && c.t <= 14; }

// Both comparisons read the tables only for cards inside them; anything else is the
// routine's range alert and "does not beat".
bool beats(const TCardValueTable& table, const TCard& a, const TCard& b, const char* routine) {
  if (!inTable(a) || !inTable(b)) {
    showAlert(std::string("ATTENTION! gtool.") + routine + ": range error while comparing card values");
    return false;
  }
  return table[a.f][a.t] > table[b.f][b.t];
}

}  // namespace

int32_t prlwert(const TCard& c) {
  if (!inTable(c)) {
    showAlert("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: " +
              std::to_string(c.f) + "," + std::to_string(c.t));
    return 0;
  }
  return cardValues[c.f][c.t];
}

bool mehrwertn(const TCard& a, const TCard& b) { return beats(cardValues, a, b, "mehrwertn"); }
bool mehrwertn0(const TCard& a, const TCard& b) { return beats(cardValues0, a, b, "mehrwertn0"); }
bool mehrwert(const TCardSlot& a, const TCardSlot& b) {
  return beats(cardValues, a.card, b.card, "mehrwert");
}

// [SECTION] value sorts

namespace {

// n sweeps over the neighbour pairs of start..start+n-1; a pair is exchanged when
// "the second beats the first" differs from the ascending flag. Pairs outside 1..capacity
// are skipped, so a call near the end of a short stack sorts what there is.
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

template <class List, class Cmp>
void sortListByValue(List& h, int capacity, int start, int n, bool ascending, Cmp cmp) {
  bubbleByValue(handUsed(h), capacity, start, n, ascending,
                [&](int i) { return cmp(h.k[i + 1], h.k[i]); },
                [&](int i) { swapCards(h.k[i], h.k[i + 1]); });
}

// The slot sorts move rank, suit and tag; the slot number and everything else stay. The
// sweeps run over a compact copy of the sorted range, which is written back once: the slots
// are large records and the deal sorts the whole stock.
struct TSlotSortItem {
  TCard card;
  int32_t tag;
  int32_t value;  // the table's value of the card, read once
};

// Sorts items lo..hi by value; false when two values are equal, the items then in no
// particular order. An equal value already placed is the one the new item stops at.
template <bool ascending>
bool insertionSortsDistinct(TSlotSortItem* items, int lo, int hi) {
  for (int i = lo + 1; i <= hi; i++) {
    const TSlotSortItem x = items[i];
    int j = i - 1;
    while (j >= lo && (ascending ? items[j].value > x.value : items[j].value < x.value)) {
      items[j + 1] = items[j];
      j--;
    }
    if (j >= lo && items[j].value == x.value) return false;
    items[j + 1] = x;
  }
  return true;
}

// The cards and tags of slots lo..hi with their values; false when a card lies outside the
// table (its value is then 0).
bool loadSortItems(const TSpieler& s, int lo, int hi, const TCardValueTable& table, TSlotSortItem* items) {
  bool allInTable = true;
  for (int i = lo; i <= hi; i++) {
    const TCard& c = s.slots[i].card;
    items[i] = TSlotSortItem{c, s.slots[i].tag, 0};
    if (inTable(c)) items[i].value = table[c.f][c.t];
    else allInTable = false;
  }
  return allInTable;
}

void sortSlots(TSpieler& s, int start, int n, bool ascending, const TCardValueTable& table, const char* routine) {
  using Item = TSlotSortItem;
  markStackTouched(s);
  if (n == 0) {
    start = 1;
    n = s.count;
  }
  const int lo = std::max(start, 1);
  const int hi = std::min(start + n - 1, slotCapacity);
  if (hi - lo < 1) return;
  Item items[slotCapacity + 1];
  const bool allInTable = loadSortItems(s, lo, hi, table, items);
  auto swap = [&](int i) {
    std::swap(items[i].card.t, items[i + 1].card.t);
    std::swap(items[i].card.f, items[i + 1].card.f);
    std::swap(items[i].tag, items[i + 1].tag);
    std::swap(items[i].value, items[i + 1].value);
  };
  // Cards outside the table compare through beats, which raises its alert for them. Cards of
  // distinct values (every card of one deck) have one sorted order, which the sweeps reach
  // too: an insertion sort finds it in fewer steps. Equal values are left to the sweeps, from
  // the slots' order.
  if (!allInTable) {
    bubbleByValue(n, hi, start, n, ascending,
                  [&](int i) { return beats(table, items[i + 1].card, items[i].card, routine); }, swap);
  } else if (!(ascending ? insertionSortsDistinct<true>(items, lo, hi)
                          : insertionSortsDistinct<false>(items, lo, hi))) {
    loadSortItems(s, lo, hi, table, items);
    bubbleByValue(n, hi, start, n, ascending, [&](int i) { return items[i + 1].value > items[i].value; }, swap);
  }
  for (int i = lo; i <= hi; i++) {
    s.slots[i].card.t = items[i].card.t;
    s.slots[i].card.f = items[i].card.f;
    s.slots[i].tag = items[i].tag;
  }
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
void sortSlotsByValue(TSpieler& s, int start, int n, bool ascending) {
  sortSlots(s, start, n, ascending, cardValues, "mehrwertn");
}
void sortSlotsByValueN0(TSpieler& s, int start, int n, bool ascending) {
  sortSlots(s, start, n, ascending, cardValues0, "mehrwertn0");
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

void shuffleStack(TSpieler& s) {
  int n = stackUsed(s);
  s.hand.anz = static_cast<int16_t>(n);
  for (int i = 1; i <= n; i++) {
    s.hand.k[i] = s.slots[i].card;
    s.hand.k[i].hi = static_cast<int16_t>(i);
  }
  shuffleHand(s.hand);
  for (int i = 1; i <= n; i++) s.slots[i].card = s.hand.k[i];
  s.count = n;
  markStackTouched(s);
}

// [SECTION] stack slots

int sortedInsertPos(const TSpieler& s, const TCard& c) {
  int n = stackUsed(s);
  for (int i = 1; i <= n; i++)
    if (mehrwertn(c, s.slots[i].card)) return i;
  return n + 1;
}

void addCardToSpieler(TSpieler& s, const TCardSlot& src, bool atFront) {
  if (s.count < 0 || s.count >= slotCapacity) {
    showAlert("ACHTUNG! addCardToSpieler: Fehler bei Bereichsüberprüfung");
    return;
  }
  auto put = [](TCardSlot& dst, const TCardSlot& from) {
    dst.card.t = from.card.t;
    dst.card.f = from.card.f;
    dst.tag = from.tag;
  };
  TCardSlot card = src;  // the source may be a slot of this stack
  markStackTouched(s);
  if (atFront)
    for (int i = s.count; i >= 1; i--) put(s.slots[i + 1], s.slots[i]);
  s.count++;
  put(s.slots[atFront ? 1 : s.count], card);
}

int findCardInSpieler(const TCardSlot& slot, const TSpieler& s) {
  int n = stackUsed(s);
  int i = 0;
  while (i < n) {
    i++;
    const TCardSlot& x = s.slots[i];
    if (x.card.t == slot.card.t && x.card.f == slot.card.f && x.tag == slot.tag) return i;
  }
  return i;
}

void getLastPlayedCard(TCardSlot& out) { out = sp[14].slots[1]; }
