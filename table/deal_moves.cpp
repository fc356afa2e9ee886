// gethand, playCardToTrick and scatterTrickCard: the games' dealing, drawing and playing.
//
// [SECTION] gethand
// [SECTION] playCardToTrick
// [SECTION] scatterTrickCard
#include "table/deal_moves.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "platform/random.h"
#include "table/animation.h"
#include "table/move_internal.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "table/table_messages.h"
#include "table/table_questions.h"

// [SECTION] gethand

namespace {

// A card as addCardToSpieler puts it into a slot: rank, suit and tag.
void putCardInSlot(TCardSlot& to, const TCardSlot& from) {
  to.card.t = from.card.t;
  to.card.f = from.card.f;
  to.tag = from.tag;
}

// The seat's cards in slot order with the new cards in front, last taken first; seat 1's
// sorted by the game's card value. Each card carries its origin tag, so equal cards of
// several decks stay apart when their places are looked up. Every card gets its tag; a seat
// other than 1 that held no cards is given its new cards in taken order and needs no list.
TSpieler& gatherHand(int32_t seat, int32_t count, int32_t offset, int32_t srcStack,
                     int32_t first) {
  static TSpieler scratch;
  scratch.count = 0;
  TSpieler& hand = sp[seat];
  const int32_t old = stackUsed(hand);
  const bool ordered = seat == 1 || old > 0;
  // Where every card fits, each goes straight to the place the additions one by one (the old
  // cards behind, each new one in front) would leave it.
  const bool fits = old + count <= slotCapacity;
  for (int32_t k = 1; k <= old; k++) {
    hand.slots[k].tag = seat * 50 + k;
    if (fits) putCardInSlot(scratch.slots[count + k], hand.slots[k]);
    else addCardToSpieler(scratch, hand.slots[k], false);
  }
  TSpieler& src = sp[srcStack];
  for (int32_t j = 1; j <= count; j++) {
    TCardSlot& c = src.slots[first - j + 1];
    c.tag = srcStack * 50 + (src.count - offset - j + 1);
    if (ordered && fits) putCardInSlot(scratch.slots[count - j + 1], c);
    else if (ordered) addCardToSpieler(scratch, c, true);
  }
  if (ordered && fits) scratch.count = old + count;
  const TGameCallbacks& facts = tableFacts();
  if (seat == 1 && !facts.cardsKeepDealtOrder) {
    if (facts.userHandBySecondOrder) sortSlotsByValueN0(scratch, 1, 0, false);
    else sortSlotsByValue(scratch, 1, 0, false);
  }
  return scratch;
}

// Blackjack's opening deal holds a card back when the seat's first two cards lie
// differently, so the reveal reads.
float openingDealDelay(int32_t seat, int32_t target, float delay) {
  if (!blackjackOpeningDeal || !tableFacts().openingDealPaced) return delay;
  bool mixed = gameCardFaceUp(seat, 1) != gameCardFaceUp(seat, 2);
  bool grows = target == 2 && (mixed || (blackjackIs17und4() && seat == 1));
  return delay + (grows ? 0.25f : 0.05f);
}

void dealNewCards(int32_t seat, int32_t count, float delay, int32_t srcStack, int32_t first,
                  const TSpieler& order) {
  // The game stays the same while its cards are dealt: asked once, not per card.
  const TGameCallbacks& facts = tableFacts();
  const bool growsInPlace = facts.handsGrowInPlace;
  const bool eightRanks = facts.eightRanksOnly;
  // gethand found the packet within the source's count, which queuing leaves as it is (unless
  // the game lays out targets as its moves start): the source is checked once.
  const bool walked = stackAnimates(srcStack) && !facts.targetsAtMoveStart;
  for (int32_t j = 1; j <= count; j++) {
    int32_t idx = first - j + 1;
    const TCardSlot& c = sp[srcStack].slots[idx];
    int32_t target = seat == 1 ? findCardInSpieler(c, order) : j;
    if (growsInPlace) {
      target = sp[seat].count + j;
      if (validSlotNo(target)) sp[seat].slots[target].card = noCard();
    }
    if (eightRanks && c.card.t > 8) tableError("getcardtyp fehler");
    delay = openingDealDelay(seat, target, delay);
    uint8_t kind = srcStack <= playerCount && target <= playerCount ? moveStraight : moveDeal;
    const TMoveArgs a{srcStack, idx, -seat, target, 1, 2, kind, delay, count - j + 1, 0.0f};
    if (walked ? moveCanLandFromWalked(a) : moveCanLand(a)) queueCheckedMove(a);
  }
}

// The seat's earlier cards glide to their new places in the freshly laid out layout copy.
void resortOldCards(int32_t seat, float delay, const TSpieler& order) {
  const bool walked = stackAnimates(seat);  // each slot lies within the seat's count
  for (int32_t k = 1; k <= stackUsed(sp[seat]); k++) {
    int32_t target = findCardInSpieler(sp[seat].slots[k], order);
    if (!validSlotNo(target)) continue;
    spLayout[seat].slots[target].card = sp[seat].slots[k].card;
    const TMoveArgs a{seat, k, -seat, target, 0, 2, moveRelayout, delay, 0, 0.0f};
    if (walked ? moveCanLandFromWalked(a) : moveCanLand(a)) queueCheckedMove(a);
  }
}

void layOutCopy(int32_t stack, int32_t count) {
  TSpieler& l = spLayout[stack];
  l.count = count;
  l.stackNo = stack;
  // Cards that land at once are never seen in the copy's fan; the games that place the cards
  // of a seat themselves still do.
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  const bool placesCards = t && t->placeSeat;
  if (!tableLandsAtOnce || placesCards) placeSeat(l, false, float(count));
}

// The stack a single card was taken from closes the gap in its layout copy.
void closeGap(int32_t stack, int32_t taken) {
  TSpieler& l = spLayout[stack];
  const TSpieler& s = sp[stack];
  int32_t n = stackUsed(s);
  l.hand.anz = static_cast<int16_t>(n);
  for (int32_t i = 1; i <= n; i++) {
    l.hand.k[i] = s.slots[i].card;
    l.hand.k[i].hi = static_cast<int16_t>(i);
  }
  deleteCardAt(l.hand, taken);
  syncSlotsFromHand(l);
  layOutCopy(stack, l.count);
  noteCoreMove(stack, taken);
  for (int32_t k = 1; k <= n; k++) {
    if (k == taken) continue;
    int32_t target = k < taken ? k : k - 1;
    l.slots[target].card = s.slots[k].card;
    if (movecard(stack, k, -stack, target, 0, 2, moveRelayout, 0.0f, 0, 0.0f))
      cg.gs.pendingSlot = static_cast<int16_t>(k);
  }
}

// Without new cards: the seat is laid out for its count and its cards move to their places.
void relayoutSeat(int32_t seat, int32_t count, int32_t pos, float delay) {
  layOutCopy(seat, sp[seat].count + count);
  for (int32_t k = 1; k <= stackUsed(sp[seat]); k++) {
    int32_t target = k < pos ? k : k + count;
    if (!validSlotNo(target)) continue;
    spLayout[seat].slots[target].card = sp[seat].slots[k].card;
    movecard(seat, k, -seat, target, 0, 2, moveRelayout, delay, 0, 0.0f);
  }
}

std::string sortintoError(int32_t seat, int32_t srcIndex, int32_t offset) {
  return "Error in gethand.sortinto, spni:" + std::to_string(seat) + " geti:" +
         std::to_string(srcIndex) + " sub:" + std::to_string(offset);
}

}  // namespace

void gethand(int32_t seat, int32_t count, int32_t offset, float delay, int32_t srcStack,
             int32_t srcIndex) {
  if (seat < 1 || seat > stackCount || srcStack < 1 || srcStack > stackCount) {
    tableError(sortintoError(seat, srcIndex, offset));
    return;
  }
  pickedPileIndex = 0;
  prevPickedPileIndex = 0;
  if (srcIndex == 0) srcIndex = sp[srcStack].count;
  int32_t first = srcIndex - offset;
  // The cards to take must lie in the source: a card that is not there would never land.
  int32_t lowest = count >= 1 ? first - count + 1 : first;
  if (count >= 1 && (lowest < 1 || first > stackUsed(sp[srcStack]))) {
    tableError(sortintoError(seat, srcIndex, offset));
    return;
  }
  int32_t pos = 1;
  if (seat == 1 && validSlotNo(first)) pos = sortinto(seat, sp[srcStack].slots[first]);
  const TGameCallbacks& facts = tableFacts();
  if (facts.handsGrowInPlace || facts.cardsKeepDealtOrder) pos = sp[seat].count + 1;
  if (count < 1) {
    relayoutSeat(seat, count, pos, delay);
    return;
  }
  if (!facts.cardsKeepDealtOrder && srcStack == 11) sortSlotsByValue(sp[11], lowest, count, true);
  const TSpieler& order = gatherHand(seat, count, offset, srcStack, first);
  dealNewCards(seat, count, delay, srcStack, first, order);
  spLayout[seat].count = sp[seat].count + count;
  if (seat != 15 && !facts.handsGrowInPlace) {
    layOutCopy(seat, spLayout[seat].count);
    resortOldCards(seat, delay, order);
  }
  if (count == 1 && srcStack < 11) closeGap(srcStack, first);
}

// [SECTION] playCardToTrick

namespace {

bool hidesPlayedSlot(int32_t seat, int32_t dstStack, int32_t dstIndex) {
  // The plain facts in one test: which seat plays changes from card to card.
  const bool hiddenSeat = (dstIndex == 0) & (dstStack == 12) & (seat != 1);
  // The tutorial's script names every seat's card by its slot: nothing is hidden there.
  return hiddenSeat && isTrickGame() && !isSeatHandOpen(seat) && cg.gs.tutorialMode == 0;
}

// A hidden computer hand plays from a random slot, so the slot tells nothing of the card.
// The slot draws from the players' generator, not the table's: the swap changes the hand's
// order, which the computer player reads.
int32_t hidePlayedSlot(int32_t seat, int32_t index) {
  TSpieler& s = sp[seat];
  int32_t n = stackUsed(s);
  if (n < 1 || index < 1 || index > n) return index;
  int32_t r = 1 + randomBelow(n);
  // The two slots swap their cards, each card numbered by the slot it left, as a swap in the
  // hand copy written back to the slots leaves them; the copy is then taken afresh. Numbered
  // and copied in one pass before the swap, the copy swaps its two cards back to their slots.
  s.count = n;
  numberSlotsAndSyncHand(s);
  swapCards(s.slots[index].card, s.slots[r].card);
  std::swap(s.hand.k[index], s.hand.k[r]);
  s.hand.k[index].hi = static_cast<int16_t>(index);
  s.hand.k[r].hi = static_cast<int16_t>(r);
  return r;
}

void layTrickCard(int32_t seat, int32_t target, int32_t dstIndex, bool givenAsMinusOne) {
  if (!validSlotNo(dstIndex)) return;
  TCardSlot& slot = sp[target].slots[dstIndex];
  // A card that lands at once is never seen lying in the trick: it is not scattered.
  const bool scatter = !tableLandsAtOnce;
  const TGameCallbacks& facts = tableFacts();
  bool openMiddle = (target == 12 || target == 16) && facts.middleLayout == middleFourOpen;
  if (openMiddle && !givenAsMinusOne) {
    if (scatter) setPlacement(slot, scatterTrickCard(seat, seat));
    slot.pose.z = -97;
  }
  if (target == 12 && isTrickGame()) {
    if (scatter) setPlacement(slot, scatterTrickCard(seat, seat));
    // Trick cards lie in the order of the game's trick positions.
    if (facts.trickPosition) slot.pose.z = float(gameTrickPosition() - 97);
  }
}

// Moves that land at once show nothing of the hand closing up: a game that never reads the
// closing hand's finished moves has its cards take their places at once instead of queuing a
// move each, unless one of them is on its way already (the played card at index lands by
// itself and sees its slot refilled).
bool closesAtOnce(int32_t seat, int32_t index) {
  if (!tableLandsAtOnce || tableCardLifted) return false;
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  if (!(t && t->handClosesWithoutMoves)) return false;
  const TSpieler& s = sp[seat];
  // Counted without a branch per slot (the played slot changes from card to card), the played
  // slot's own move taken off after.
  const int32_t n = stackUsed(s);
  int32_t moving = 0;
  for (int32_t k = 1; k <= n; k++) moving += s.slots[k].moving != 0;
  if (index >= 1 && index <= n) moving -= s.slots[index].moving != 0;
  return moving == 0;
}

// The rest of the hand moves to its places in the layout copy by queued moves (resorted: in
// the hand's own sorted order). Out of line: where moves land at once most hands
// close up at once instead.
__attribute__((noinline)) void closeHandByMoves(int32_t seat, int32_t index, bool resorted) {
  TSpieler& s = sp[seat];
  THand rest;
  if (resorted) {
    syncHandFromSlots(s);
    rest = s.hand;
    deleteCardAt(rest, index);
    sortHandByValueN0(rest, 1, 0, false);
  }
  for (int32_t k = 1; k <= stackUsed(s); k++) {
    if (k == index) continue;
    int32_t target = resorted ? indexOfCard(rest, s.slots[k].card) : k < index ? k : k - 1;
    if (!validSlotNo(target)) continue;
    spLayout[seat].slots[target].card = s.slots[k].card;
    movecard(seat, k, -seat, target, 0, 2, moveRelayout, 0.0f, 0, 0.0f);
  }
}

// The rest of the hand moves together in its layout copy.
void closeHand(int32_t seat, int32_t index) {
  layOutCopy(seat, sp[seat].count - 1);
  if (seat >= 11) return;
  const bool resorted = tableFacts().userHandResortsOnPlay && seat == 1;
  if (!resorted && closesAtOnce(seat, index)) {
    landHandClosingAtOnce(seat, index);
    return;
  }
  closeHandByMoves(seat, index, resorted);
}

// The refusal of a trick target outside the stacks, built out of line: the play's checks run
// for every card.
__attribute__((cold, noinline)) int32_t refuseTrickTarget(int32_t seat, int32_t index) {
  tableError("Fehler: Bereichsüberschreitung bei glu.movecard:" + std::to_string(seat) + "." +
             std::to_string(index));
  return 0;
}

}  // namespace

int32_t playCardToTrick(int32_t seat, int32_t index, int32_t dstStack, int32_t dstIndex) {
  if (seat < 1) seat = 1;
  if (seat > stackCount) return 0;
  if (hidesPlayedSlot(seat, dstStack, dstIndex)) index = hidePlayedSlot(seat, index);
  bool givenAsMinusOne = dstStack == -1;
  int32_t target = givenAsMinusOne ? 12 : dstStack;
  if (target < 1 || target > stackCount) return refuseTrickTarget(seat, index);
  if (dstIndex == 0) dstIndex = sp[target].count + 1;
  uint8_t animType = seat == 11 ? 3 : 2;
  TMoveArgs play{seat, index, target, dstIndex, 1, animType, movePlay, 0.0f, 0, 0.0f};
  // Refused before the trick slot is laid out: nothing changes for a card that cannot go.
  const bool walked = index >= 1 && index <= stackUsed(sp[seat]) && stackAnimates(seat);
  if (!(walked ? moveCanLandFromWalked(play) : moveCanLand(play))) return 0;
  // Laying out the trick slot leaves what the check read as it was.
  layTrickCard(seat, target, dstIndex, givenAsMinusOne);
  queueCheckedMove(play);
  closeHand(seat, index);
  return index;
}

// [SECTION] scatterTrickCard

namespace {

constexpr double pi = 3.14159;

float rnd() { return static_cast<float>(tableRandomReal()); }

double minusTurns(double angle, int32_t turns) { return turns > 1 ? angle - 360.0 * turns : angle; }

// The trick cards in front of each seat: of a table of three or of four seats.
void seatTrickPlace(TPlacementBlock& b, int32_t seat, double c, int32_t turns, bool threeSeats) {
  b.pose.z = float(0.5 * handUsed(trickCards) - 97);
  if (threeSeats) {
    if (seat == 1) b.pose.y -= 10;
    if (seat == 2) b.pose.y -= 100, b.pose.x -= 120;
    if (seat == 3) b.pose.y -= 100, b.pose.x += 120;
  } else {
    if (seat == 1) b.pose.y -= 10;
    if (seat == 2) b.pose.y -= 90, b.pose.x -= 140;
    if (seat == 4) b.pose.y -= 90, b.pose.x += 140;
    if (seat == 3) b.pose.y -= 160;
  }
  b.pose.rotZ = float(minusTurns(90 * rnd() + 245 - 180 * c, turns));
  b.poseExtra[0] = 0;
  b.poseExtra[1] = 0;
}

}  // namespace

TPlacementBlock scatterTrickCard(int32_t seat, int32_t turns) {
  TPlacementBlock b = placementOf(sp[12].slots[1]);
  double c = seat == 1 ? 1.02 : (-(seat - 1) - 0.5) * pi / 2 - 0.18;
  b.pose.x = float(12 * std::sin(pi * c) + 40 * rnd() - 20);
  b.pose.y = float(-12 * std::cos(pi * c) + 40 * rnd() + 20);
  const TGameCallbacks& facts = tableFacts();
  if (!facts.trickKeepsHeight) b.pose.z = float(-120 - 10 * seat);
  b.pose.rotX = 0;
  b.pose.rotY = 0;
  b.pose.rotZ = float(minusTurns(100 * rnd() + 290 - 180 * c, turns));
  b.poseFlag = rnd() < 0.5f ? 1 : 0;
  b.poseExtra[0] = rnd();
  b.poseExtra[1] = rnd();
  if (facts.trickPlace == trickBeforeFourSeats) seatTrickPlace(b, seat, c, turns, false);
  b.pose.x *= facts.trickSpread, b.pose.y *= facts.trickSpread, b.pose.rotZ *= facts.trickTurn;
  if (facts.trickPlace == trickBeforeThreeSeats) seatTrickPlace(b, seat, c, turns, true);
  gameTrickLayout();
  if (facts.straightTrick) {
    b.pose.rotZ = 0;
    b.pose.y += facts.straightTrickShift;
  }
  return b;
}
