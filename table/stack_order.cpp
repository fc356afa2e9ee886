// Card order on the card table's stacks: value sorts of a stack's slots, the shuffle of a
// stack, and putting a card into a stack or finding one there.
//
// [SECTION] comparison
// [SECTION] value sorts
// [SECTION] shuffling
// [SECTION] stack slots
#include "table/stack_order.h"

#include <algorithm>
#include <utility>

#include "platform/alert.h"
#include "table/stack_sync.h"

// [SECTION] comparison

bool mehrwert(const TCardSlot& a, const TCardSlot& b) {
  return cardValueBeats(cardValues, a.card, b.card, "mehrwert");
}

// [SECTION] value sorts

namespace {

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
    if (inCardValueTable(c)) items[i].value = table[c.f][c.t];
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
  // Cards outside the table compare through cardValueBeats, which raises its alert for them. Cards of
  // distinct values (every card of one deck) have one sorted order, which the sweeps reach
  // too: an insertion sort finds it in fewer steps. Equal values are left to the sweeps, from
  // the slots' order.
  if (!allInTable) {
    bubbleByValue(n, hi, start, n, ascending,
                  [&](int i) { return cardValueBeats(table, items[i + 1].card, items[i].card, routine); }, swap);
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

void sortSlotsByValue(TSpieler& s, int start, int n, bool ascending) {
  sortSlots(s, start, n, ascending, cardValues, "mehrwertn");
}
void sortSlotsByValueN0(TSpieler& s, int start, int n, bool ascending) {
  sortSlots(s, start, n, ascending, cardValues0, "mehrwertn0");
}

// [SECTION] shuffling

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
