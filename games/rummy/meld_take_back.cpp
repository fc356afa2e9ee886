// Melds taken back into a hand: the cards leave stack 12 and k12 together, and the hand is
// laid out anew. Cards that fly back leave their slots empty until all of them have landed;
// the slots then close up with the melds.
#include "games/rummy/meld_take_back.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "games/rummy/meld_table.h"
#include "table/stack_ops.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_layout.h"

namespace {

constexpr int32_t meldStack = 12;

// The melds numbered first..first+count-1 again without gaps, from the slots that still
// carry them; returns the new count.
int32_t renumberSide(int32_t first, int32_t count) {
  TSpieler& st = sp[meldStack];
  std::vector<THand64> melds;
  std::vector<uint8_t> closed;
  for (int32_t n = first; n < first + count; n++) {
    std::vector<std::pair<int32_t, int32_t>> cards;  // position, slot
    for (int32_t s = 1; s <= stackUsed(st); s++)
      if (st.slots[s].meldNo == n) cards.emplace_back(st.slots[s].meldPos, s);
    if (cards.empty()) continue;
    std::sort(cards.begin(), cards.end());
    const int32_t number = first + static_cast<int32_t>(melds.size());
    THand64 m = k12.melds[n];
    m.anz = static_cast<int16_t>(std::min<size_t>(cards.size(), hand64Capacity));
    for (int32_t p = 1; p <= handUsed(m); p++) {
      const int32_t s = cards[p - 1].second;
      m.k[p] = TCard{0, 0, static_cast<int16_t>(s)};
      st.slots[s].meldNo = number;
      st.slots[s].meldPos = p;
    }
    melds.push_back(m);
    closed.push_back(k12.canastaClosed[n]);
  }
  for (int32_t n = first; n < first + count; n++) {
    const size_t i = static_cast<size_t>(n - first);
    if (i < melds.size()) {
      k12.melds[n] = melds[i];
      k12.canastaClosed[n] = closed[i];
    } else {
      clearHand64Count(k12.melds[n]);
      k12.canastaClosed[n] = 0;
    }
  }
  return static_cast<int32_t>(melds.size());
}

}  // namespace

void meldTableRemoveSlots(const bool* leaving) {
  TSpieler& st = sp[meldStack];
  const int32_t n = stackUsed(st);
  int32_t kept = 0;
  for (int32_t i = 1; i <= n; i++) {
    if (leaving[i]) continue;
    if (++kept != i) st.slots[kept] = st.slots[i];
  }
  for (int32_t i = kept + 1; i <= n; i++) {
    st.slots[i].card = noCard();
    st.slots[i].meldNo = 0;
    st.slots[i].meldPos = 0;
  }
  st.count = kept;
  syncHandFromSlots(st);
  k12.ownMeldCount = renumberSide(1, k12.ownMeldCount);
  k12.otherMeldCount = renumberSide(21, k12.otherMeldCount);
}

void meldTableCloseEmptySlots() {
  const TSpieler& st = sp[meldStack];
  bool leaving[slotCapacity + 1] = {};
  bool any = false;
  for (int32_t i = 1; i <= stackUsed(st); i++)
    if (st.slots[i].card.t == 0 && !st.slots[i].moving) leaving[i] = any = true;
  if (any) meldTableRemoveSlots(leaving);
}

// The seat's hand becomes `cards`, laid out at once in its layout copy and on the table.
void meldTableSetSeatHand(int32_t seat, THand cards) {
  for (int32_t i = 1; i <= handUsed(cards); i++) cards.k[i].hi = 0;
  TSpieler& s = sp[seat];
  s.hand = cards;
  syncSlotsFromHand(s);
  TSpieler& lay = spLayout[seat];
  lay.stackNo = seat;
  lay.count = s.count;
  for (int32_t i = 1; i <= stackUsed(s); i++) lay.slots[i].card = s.slots[i].card;
  placeSeat(lay, false, float(s.count));
  for (int32_t i = 1; i <= stackUsed(s); i++) setPlacement(s.slots[i], placementOf(lay.slots[i]));
}
