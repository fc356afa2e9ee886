// nettable's shuffled slots: the seat's slots get a new random order after every deal or
// draw; only the cards move, as the table's slot sorts move them.
#include "tools/nettable/nettable_shuffle.h"

#include <utility>

#include "core/cg.h"
#include "engine/screen_mode.h"
#include "net/net_transport.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

namespace {
int32_t shuffledSeat = 0;
uint32_t shuffleRandom = 1;
int32_t lastCount = 0;
bool grown = false;  // the hand grew since its last shuffle

uint32_t nextRandom() {
  shuffleRandom = shuffleRandom * 1664525u + 1013904223u;
  return shuffleRandom >> 8;
}

void shuffleSlots(TSpieler& s) {
  for (int i = stackUsed(s); i > 1; i--) {
    const int j = 1 + int(nextRandom() % uint32_t(i));
    std::swap(s.slots[i].card.t, s.slots[j].card.t);
    std::swap(s.slots[i].card.f, s.slots[j].card.f);
    std::swap(s.slots[i].tag, s.slots[j].tag);
  }
  markStackTouched(s);
}
}  // namespace

void setUpSlotShuffle(int32_t netSeat, uint64_t seed) {
  shuffledSeat = netSeat;
  shuffleRandom = uint32_t(seed * 2654435761u) | 1u;
  lastCount = 0;
  grown = false;
}

bool shuffleSlotsAfterDeal() {
  if (shuffledSeat == 0 || !isNetGame() || screenMode == 0) return false;
  const int32_t local = netSeatToLocal(shuffledSeat);
  if (local < 1 || local > playerCount || local > stackCount) return false;
  TSpieler& s = sp[local];
  const int32_t count = stackUsed(s);
  grown = grown || count > lastCount;
  lastCount = count;
  // Only while the table waits for a decision and no card is under way: an answer the game
  // has taken but not yet carried out names its cards by slot, and no player could reorder
  // a hand in between.
  if (!grown || cg.gs.awaitingAction != 2) return false;
  if (pendingMoveCount != 0 || finishedMoves.count != 0 || cg.gs.pendingStack != 0) return false;
  grown = false;
  if (count < 2) return false;
  shuffleSlots(s);
  return true;
}
