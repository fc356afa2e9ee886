// The card table's way to the meld table k12: each call answers from the record of
// meld_table.h, so the card table never includes it.
#include "games/rummy/meld_table_calls.h"

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "games/rummy/canasta_rules.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/meld_sides.h"
#include "games/rummy/meld_table.h"
#include "games/rummy/meld_take_back.h"
#include "games/rummy/romme_rules.h"
#include "table/stacks.h"

namespace {

TCard card(int32_t meldNo, int32_t meldPos) {
  THand meld{};
  k12.getMeld(meldNo, meld);
  return meldPos >= 1 && meldPos <= handUsed(meld) ? meld.k[meldPos] : noCard();
}

void meldCounts(int32_t& own, int32_t& other) {
  own = k12.ownMeldCount;
  other = k12.otherMeldCount;
}

int32_t owner(int32_t meldNo) { return k12.inUse(meldNo) ? k12.melds[meldNo].owner : 0; }

// The user's raised cards, arranged as a meld, may go onto the meld.
bool selectionFits(int32_t meldNo) { return k12.canLayOff(rommeArrangeMeld(), meldNo); }

int32_t packCount() {
  const int32_t packs = canastaArea().options.packs;
  return packs >= 1 && packs <= 3 ? packs : 2;
}

float placingSpeed() {
  const int32_t seat = k12.layOffSeat, slot = k12.layOffSeatSlot;
  if (seat < 1 || seat > stackCount || slot < 1 || slot > slotCapacity) return 0.0f;
  return sp[seat].slots[slot].speed;
}

void formLayOff(const THand& cards, int32_t meldNo, int32_t clickPos, THand& out) {
  out.anz = 0;
  if (const TGameCallbacks* t = registeredGameCallbacks(cg.gameId); t && t->formLayOff)
    t->formLayOff(cards, meldNo, clickPos, out);
}

// The card table has queued the cards into the last slots of stack 12 and written each one's
// position in the formed meld there; the formed meld is built again whole.
bool prepareLayOff(const THand& selection, const THand& cards, int32_t meldNo, int32_t clickPos, int32_t seat,
                   int32_t seatSlot, int32_t& jokerSlot, TCard& joker) {
  THand formed{};
  formLayOff(cards, meldNo, clickPos, formed);
  jokerSlot = 0;
  joker = noCard();
  // A laid card that takes a Joker's place (Rommé) sends the Joker back to the hand.
  bool exchange = false;
  for (int32_t p = 1; p <= handUsed(formed); p++) exchange = exchange || formed.k[p].hi == 444;
  THand meld{};
  k12.getMeld(meldNo, meld);
  const int32_t j = exchange ? lastRankPosition(meld, rankJoker) : 0;
  exchange = exchange && j >= 1;
  // The card in the Joker's place went into the Joker's slot, the others onto the top of the
  // stack one after the other.
  THand laid = cards;
  const int32_t n = handUsed(cards), base = sp[12].count;
  int32_t shift = 0;
  for (int32_t i = 1; i <= n; i++) {
    if (exchange && shift == 0) {
      int32_t at = 0;
      for (int32_t p = 1; p <= handUsed(formed) && at == 0; p++)
        if (formed.k[p].hi == 444 && cardsEqual(formed.k[p], cards.k[i])) at = p;
      if (at >= 1) {
        laid.k[i].hi = static_cast<int16_t>(at);
        k12.exchangeCard = cards.k[i];
        shift = 1;
        continue;
      }
    }
    const int32_t s = base + i - shift;
    laid.k[i].hi = static_cast<int16_t>(s >= 1 && s <= slotCapacity ? sp[12].slots[s].meldPos : 0);
  }
  exchange = exchange && shift == 1;
  k12.prepareLayOff(selection, laid, formed, meldNo, seat, seatSlot, exchange, base + n - shift);
  if (!exchange) return false;
  jokerSlot = meld.k[j].hi;
  joker = meld.k[j];
  joker.hi = 0;
  return true;
}

void layOff(TMeldLayOffView& out) {
  out.running = k12.layOffPending != 0;
  out.jokerSwap = k12.jokerExchange != 0;
  out.t = k12.layOffProgress;
  out.meld = k12.targetMeld;
  out.source = k12.layOffSeat;
  out.swapPosition = k12.exchangePos;
  out.swapJokerSlot = k12.jokerSlot;
  out.newPositions = &k12.meldBefore;
  out.cardSlots = &k12.laidOffHandSlots;
  out.cardPositions = &k12.pendingCards;
}

bool jokerReturning(int32_t slot, TCard& exchange) {
  if (!k12.jokerExchange || slot != k12.jokerSlot) return false;
  exchange = k12.exchangeCard;
  return true;
}

bool ownerPartnersPrevSeat(int32_t slot) {
  if (slot < 1 || slot > slotCapacity) return false;
  const int32_t n = sp[12].slots[slot].meldNo;
  return k12.inUse(n) && samePartnership(prevSeat(cg.gs.akspieler), k12.melds[n].owner);
}

}  // namespace

const TMeldTableCalls meldTableCalls = {
    .cardTarget = [](int32_t n, int32_t p, int32_t slot, bool asTarget, TCardSlot& out) {
      k12.meldCardTarget(n, p, out, asTarget, slot);
    },
    .card = card,
    .meldPose = [](int32_t n, bool withLayOff, int32_t mode, TCardPose& out) {
      k12.meldCardPose(n, withLayOff, out, mode);
    },
    .rowOffset = Tk12Container::meldRowOffset,
    .meldCounts = meldCounts,
    .getMeld = [](int32_t n, THand& out) { k12.getMeld(n, out); },
    .owner = owner,
    .selectionFits = selectionFits,
    .sameSide = samePartnership,
    .wildCard = canastaIsWildCard,
    .packCount = packCount,
    .addMeld = [](int32_t seat, int32_t count) { return k12.addMeld(seat, count); },
    .prepareLayOff = prepareLayOff,
    .placing = [] { return k12.layOffPending != 0; },
    .placingSpeed = placingSpeed,
    .advancePlacement = [](float step) { k12.layOffProgress += step; },
    .placeSelection = [] { k12.placeSelection(); },
    .layOff = layOff,
    .jokerReturning = jokerReturning,
    .removeFromMeld = [](int32_t n, int32_t p) { k12.removeFromMeld(n, p); },
    .writeSlotLocations = [] { k12.writeSlotLocations(); },
    .rebuildFromSlots = [] { k12.rebuildFromSlots(); },
    .closeGaps = meldTableCloseEmptySlots,
    .saveImage = [](TMeldTableImage& image) { meldTableToImage(k12, image); },
    .loadImage = [](const TMeldTableImage& image) { meldTableFromImage(image, k12); },
    .ownerPartnersPrevSeat = ownerPartnersPrevSeat,
};
