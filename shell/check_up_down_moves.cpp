// Tglapp.checkupdownmoves: raises the hand card or pile card the pointer (or the keyboard
// focus) rests on and lowers the one it left. Called every frame by the frame handler and by
// the core after automatic moves. Slot numbers kept from the previous frame may name a card
// that has left the stack since, so every slot is checked against the stack's present count.
//
// [SECTION] slots
// [SECTION] piles
// [SECTION] hand cards
#include "core/cg.h"
#include "core/game_callbacks.h"
#include "games/rummy/meld_table.h"
#include "shell/shell_services.h"
#include "sound/sound_events.h"
#include "table/move_queue.h"
#include "table/stacks.h"
#include "table/table_globals.h"
#include "table/table_game_hooks.h"
#include "table/table_questions.h"

namespace {
constexpr int32_t kStock = 11, kCentre = 12, kDiscard = 13;
constexpr uint8_t kAnimLift = 1;
constexpr int32_t kLastSeat = 6;  // the seats' stacks are 1 to 6

// [SECTION] slots

// Slot `index` of stack `stack` when the stack holds it now, else nullptr.
TCardSlot* slotAt(int32_t stack, int32_t index) {
  if (stack < 1 || stack > stackCount || index < 1 || index > stackUsed(sp[stack])) return nullptr;
  return &sp[stack].slots[index];
}

void raise(int32_t stack, int32_t index) {
  if (TCardSlot* slot = slotAt(stack, index)) setCardLift(*slot, 0, stack, index);
}

void lower(int32_t stack, int32_t index) {
  if (TCardSlot* slot = slotAt(stack, index)) setCardLift(*slot, 1, stack, index);
}

bool isMoving(int32_t stack, int32_t index) {
  const TCardSlot* slot = slotAt(stack, index);
  return slot && slot->moving != 0;
}

// [SECTION] piles

bool pileAccepted(int32_t pile) {
  const TDecisionBlock& bl = cg.gs.bl;
  return pile != 0 && (pile == bl.pileA || pile == bl.pileB);
}

bool isOpenPile(int32_t pile) { return (pile == kStock || pile == kDiscard) && pileAccepted(pile); }

// Step 1: the stock's and the discard pile's top card follow the pointer.
void stockAndDiscard() {
  if (pickedPile == prevPickedPile) return;
  if (isOpenPile(pickedPile) && pickedPileIndex >= 1 && pickedPileIndex <= slotCapacity) {
    try {
      const int32_t top = stackUsed(sp[pickedPile]);
      if (top >= 1) {
        if (!isMoving(pickedPile, top)) soundContainer.playEvent(soundCardRaised, pickedPile, top);
        raise(pickedPile, top);
      }
    } catch (...) {
      // a failed lift leaves the card where it is; the frame goes on
    }
  }
  if (isOpenPile(prevPickedPile)) lower(prevPickedPile, stackUsed(sp[prevPickedPile]));
}

// The meld of the meld table whose card lies in slot `index` of stack 12; 0 for none.
int32_t meldOfSlot(int32_t index) {
  if (index < 1) return 0;
  for (int32_t n = 1; n <= 60; n++) {
    if (!k12.inUse(n)) continue;
    const THand64& meld = k12.melds[n];
    for (int32_t i = 1; i <= meld.anz; i++)
      if (meld.k[i].hi == index) return n;
  }
  return 0;
}

// Every card of meld n goes up (the first with the sound) or, where it is moving, comes down.
void liftMeld(int32_t n, bool up) {
  const THand64& meld = k12.melds[n];
  for (int32_t i = 1; i <= meld.anz; i++) {
    const int32_t slot = meld.k[i].hi;
    if (!up) {
      if (isMoving(kCentre, slot)) lower(kCentre, slot);
      continue;
    }
    if (i == 1 && !isMoving(kCentre, slot) && slotAt(kCentre, slot))
      soundContainer.playEvent(soundTrickCardRaised, kCentre, slot);
    raise(kCentre, slot);
  }
}

// With the meld table in use whole melds go up and down under the pointer.
void meldUnderPointer() {
  if (pickedPile != kCentre && pickedPile != 0) return;
  if (pickedPileIndex == prevPickedPileIndex) return;
  const int32_t now = meldOfSlot(pickedPileIndex), before = meldOfSlot(prevPickedPileIndex);
  if (now == before) return;
  if (before != 0) liftMeld(before, false);
  if (now != 0) liftMeld(now, true);
}

// Step 3: the centre pile's card under the pointer.
void centrePile() {
  if (cg.gs.meldTableInUse != 0) return meldUnderPointer();
  const int32_t now = pickedPileIndex, before = prevPickedPileIndex;
  if (now == before) return;
  if (now != 0 && !isMoving(kCentre, now) && slotAt(kCentre, now))
    soundContainer.playEvent(soundTrickCardRaised, kCentre, now);
  if (before != 0) lower(kCentre, before);
  if (now != 0) raise(kCentre, now);
}

// [SECTION] hand cards

void handCards(int32_t seat) {
  // In Old Maid the pointer may go from one hand's card to the card of the same number in
  // another hand: the hand counts as well as the number.
  if (hoveredCard == prevHoveredCard && pickedPile == prevPickedPile) return;
  if (prevHoveredCard != 0) lower(prevPickedPile != 0 ? prevPickedPile : seat, prevHoveredCard);
  const TCardSlot* slot = slotAt(seat, hoveredCard);
  if (slot == nullptr || !isLegalCard(slot->card)) return;
  raise(seat, hoveredCard);
  // Schnapsen lifts a marriage's partner with the card.
  gameAnnounceMarriage(1, 0);
  soundContainer.playEvent(soundCardRaised, seat, hoveredCard);
}

// No input awaited: every lifted card of the own hand, and of every hand the user takes cards
// from (Old Maid), comes down. The hover is forgotten here, so a card left up now would stay
// up: the hand under the pointer when the input closed need not be the one last hovered.
void lowerAllLifted(int32_t seat) {
  hoveredCard = 0;
  prevHoveredCard = 0;
  for (int32_t s = 1; s <= kLastSeat; s++) {
    if (s != seat && !cg.isPickSeat(s)) continue;
    for (int32_t i = 1; i <= stackUsed(sp[s]); i++) {
      const TCardSlot& slot = sp[s].slots[i];
      if (slot.moving && slot.animType == kAnimLift) lower(s, i);
    }
  }
}

}  // namespace

void checkupdownmoves(int flag) {
  (void)flag;
  const int32_t seat = cg.lastActiveSeat();
  if (inputState == 1) {
    stockAndDiscard();
    if (cg.gs.bl.pileA == kCentre || cg.gameId == gidHearts) {
      // Hearts copies the user's raised cards into its selection; Rommé and Canasta do so
      // once their screens are built.
      if (cg.gs.akspieler == 1) gameCopySelection();
      centrePile();
    }
    if (cg.gs.bl.meldingMode == 0) handCards(seat);
    // This pick is handled. Below the every-frame pick rate a resting pointer is not picked
    // again, and a pile card's lift started anew each frame would never leave its start.
    prevPickedPile = pickedPile;
    prevPickedPileIndex = pickedPileIndex;
  } else {
    lowerAllLifted(seat);
  }
  prevHoveredCard = hoveredCard;
}
