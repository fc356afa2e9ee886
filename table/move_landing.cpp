// The landing of a moving card: the card is written into its target by the queued kind,
// the queued move completes, and Blackjack's card counting and the card-AI object hear of
// it.
//
// [SECTION] by kind
// [SECTION] landCard
// [SECTION] landing at once by kind
// [SECTION] landing never queued
#include <algorithm>
#include <cstdint>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "table/animation.h"
#include "table/animation_internal.h"
#include "table/move_internal.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_ops.h"
#include "table/stack_sync.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_questions.h"

namespace {

// The facts of the move the landing needs after completeQueuedMove cleared the slot's move.
struct TLanding {
  int32_t src, srcIndex, dst, dstIndex;
  int32_t moveMark, option;
  uint8_t kind;
  TCard card;  // R0's card unless replaced
  int32_t meldNo, meldPos;  // R0's place in the meld table
  TCard started;  // the card as the move started
  // Another card of the hand closed the gap and came into the source slot before this card
  // arrived: the card is the one that started, and the slot keeps the one that came.
  bool refilled;
};

bool isMeldVariantGame() {
  const auto empties = tableFacts().lastMeldEmptiesHand;
  return empties && empties();
}

TSpieler& srcStackOf(const TLanding& l) { return stackOf(l.src); }
TSpieler& dstStackOf(const TLanding& l) { return sp[absStack(l.dst)]; }

// A card takes the place of the slot it lands in: its pose, and the tag and meld place the
// games read. A card that lands at once is never drawn and takes only what the games read.
void takePlace(TCardSlot& into, const TCardSlot& from) {
  if (!tableLandsAtOnce) {
    setPlacement(into, placementOf(from));
    return;
  }
  into.tag = from.tag;
  into.meldNo = from.meldNo;
  into.meldPos = from.meldPos;
}

void setRankSuit(TCard& to, const TCard& from) {
  to.t = from.t;
  to.f = from.f;
}

// [SECTION] by kind

void landFace(const TLanding& l) { setRankSuit(dstStackOf(l).slots[l.dstIndex].card, l.card); }

void landMauMauPile(const TLanding& l) {
  TSpieler& dst = dstStackOf(l);
  TSpieler& src = srcStackOf(l);
  dst.count++;
  setRankSuit(dst.slots[l.dstIndex].card, l.card);
  src.count--;
  src.slots[l.srcIndex].card.t = 0;
  // An empty trick pile takes the last card of the discard pile back.
  if (sp[12].count == 0 && sp[13].count == 1) movecard(13, 1, 12, 1, 1, 3, moveRefillMau, 0, 0, 0);
}

bool anotherPlayMoving() {
  for (int32_t q = 1; q <= pendingMoveCount; q++) {
    const TPendingMove& m = pendingMoves[q];
    if (m.kind == movePlay && stackOf(m.srcStack).slots[m.srcIndex].moving) return true;
  }
  return false;
}

void landPlayed(const TLanding& l) {
  TSpieler& dst = dstStackOf(l);
  TSpieler& src = srcStackOf(l);
  TCardSlot& target = dst.slots[l.dstIndex];
  dst.count++;
  bool placed = false;
  if (cg.gs.meldTableInUse && meldTablePlacing() && absStack(l.dst) == 12 && !anotherPlayMoving()) {
    meldTablePlaceSelection();
    placed = true;
  }
  if (placed || meldTablePlacing()) {
    if (l.srcIndex >= 1 && l.srcIndex <= handCapacity) target.card = src.hand.k[l.srcIndex];
  } else {
    TCard card = l.card;
    const bool stored = tableFacts().storedPlayCard != nullptr;
    if (stored) gameStoredPlayCard(card);
    target.card = card;
    if (!(stored && l.srcIndex <= src.count) && !l.refilled) src.slots[l.srcIndex].card.t = 0;
  }
  bool seatSource = l.src >= 1 && l.src <= 6;
  if (isMeldVariantGame() && seatSource && absStack(l.dst) == 12) {
    if (spLayout[l.src].count == 0 && pendingMoveCount == 0) src.count = 0;
  } else if (l.src >= 11 || tableFacts().seatStacksArePiles) {
    // A pile keeps no layout copy of its count (only a hand does): it loses the one card.
    src.count--;
  } else if (l.option != -1) {
    src.count = spLayout[absStack(l.src)].count;
  }
  meldMarkedCardLeaves(target.card, l.srcIndex);
}

// Whether a card landing in hand n's layout place is heard beyond the stacks: Rommé's marks
// follow it, Mau-Mau lights the user's card if it may be played.
bool layoutLandingHeard(int32_t n) {
  const TGameCallbacks& facts = tableFacts();
  return (facts.layoutMarksFollow && facts.layoutMarksFollow()) || (facts.landingLightsPlayable && n == 1);
}

// The card of hand n's layout place lands there, where no one hears it.
inline void takeLayoutPlace(int32_t n, int32_t dstIndex) {
  TCardSlot& into = sp[n].slots[dstIndex];
  const TCardSlot& lay = spLayout[n].slots[dstIndex];
  takePlace(into, lay);
  into.card = lay.card;
}

// The card of slot `from` of a closing hand goes to its layout place `to` and lands there at
// once, as takeLayoutPlace lands it.
inline void closeUpAtOnce(TSpieler& s, TSpieler& lay, int32_t from, int32_t to) {
  TCardSlot& into = s.slots[to];
  TCardSlot& place = lay.slots[to];
  place.card = s.slots[from].card;
  into.tag = place.tag;
  into.meldNo = place.meldNo;
  into.meldPos = place.meldPos;
  into.card = place.card;
}

// The card of hand n's layout place lands there from the hand's slot srcIndex.
void landInLayoutPlace(int32_t n, int32_t srcIndex, int32_t dstIndex) {
  takeLayoutPlace(n, dstIndex);
  if (!layoutLandingHeard(n)) return;
  const TGameCallbacks& facts = tableFacts();
  if (facts.layoutMarksFollow) meldMarkedCardFollows(srcIndex, dstIndex);
  if (facts.landingLightsPlayable)
    showHandCardHighlight(dstIndex, isLegalFollow(sp[1].slots[dstIndex].card, sp[14].slots[1].card));
}

void landIntoLayout(const TLanding& l) {
  landInLayoutPlace(-l.dst, l.srcIndex, l.dstIndex);
  if (l.option == -1) sp[absStack(l.src)].count = spLayout[absStack(l.src)].count;
}

void landRelayout(const TLanding& l) {
  if (l.dst < 0) {
    landIntoLayout(l);
    return;
  }
  TCardSlot& src = srcStackOf(l).slots[l.srcIndex];
  takePlace(src, dstStackOf(l).slots[l.dstIndex]);
}

// In-place effects end in the layout copy's place of the card.
void landInPlace(const TLanding& l) {
  TCardSlot& src = srcStackOf(l).slots[l.srcIndex];
  const TCardPose& lay = spLayout[absStack(l.src)].slots[l.srcIndex].pose;
  if (l.kind == moveArc) {
    src.pose.rotX = lay.rotX;
    src.pose.rotY = lay.rotY;
    src.pose.rotZ = lay.rotZ;
    return;
  }
  src.pose = lay;
  if (l.kind == moveFan) src.pose.z -= 120;
}

void landPile(const TLanding& l) {
  TSpieler& dst = dstStackOf(l);
  dst.slots[l.dstIndex].card = l.card;
  srcStackOf(l).count--;
  dst.count++;
}

bool isSeatStack(int32_t s) { return absStack(s) >= 1 && absStack(s) <= 6; }

// A hand counts what its layout copy holds once none of its cards is on the way; until then it
// keeps the slots cards still leave from, which the animation walks only up to the count.
void settleHandCount(int32_t stack) {
  int32_t top = 0;
  for (int32_t q = 1; q <= pendingMoveCount; q++)
    if (pendingMoves[q].srcStack == stack) top = std::max(top, pendingMoves[q].srcIndex);
  sp[stack].count = std::max(spLayout[stack].count, top);
}

bool isWonPileSource(int32_t s) {
  return (s >= 7 && s <= 11) || (s >= 15 && s <= playerCount + 14);
}

void landDealt(TLanding l) {
  int32_t n = absStack(l.dst);  // a dealt card always targets a layout copy
  const TCardSlot& lay = spLayout[n].slots[l.dstIndex];
  // A Joker going back from a meld: the card that took its place may have landed in its slot
  // first, so the hand gets the card that left, not the slot's present one.
  TCard exchange{};
  const bool jokerBack = cg.gs.meldTableInUse && l.src == 12 && meldTableJokerReturning(l.srcIndex, exchange);
  if (jokerBack && l.started.t != 0) l.card = l.started;
  if (l.card.t == 0) l.card = lay.card;
  TCardSlot& into = sp[n].slots[l.dstIndex];
  into.card = l.card;
  takePlace(into, lay);
  TSpieler& src = srcStackOf(l);
  TCardSlot& from = src.slots[l.srcIndex];
  // A card taken from a hand (Old Maid draws so): the slot keeps a card that came into it
  // meanwhile, or this card when it stayed in its place.
  if (isSeatStack(l.src)) {
    if (!l.refilled && &into != &from) from.card.t = 0;
    settleHandCount(absStack(l.src));
    if (absStack(l.src) != n) settleHandCount(n);
    if (l.dst == -1) showHandCardHighlight(l.dstIndex, true);
    return;
  }
  if (l.moveMark >= 4) {
    from.card.t = 0;
    if (isMeldVariantGame() && l.dst < 0) sp[n].count = spLayout[n].count;
    return;
  }
  if (jokerBack)
    from.card = exchange;
  else
    from.card.t = 0;
  src.count--;
  if (isWonPileSource(l.src)) sp[n].count++;
  else sp[n].count = spLayout[n].count;
  if (l.dst == -1) showHandCardHighlight(l.dstIndex, true);
  if (l.src == 12 && cg.gs.meldTableInUse && isMeldVariantGame()) {
    meldTableRemoveFromMeld(l.meldNo, l.meldPos);
  }
  if (l.src == 12 && cg.gs.meldTableInUse && tableFacts().meldTable)
    meldTableWriteSlotLocations();
}

void landByKind(const TLanding& l) {
  if (l.kind == moveDeal || (tableFacts().layoutMovesLandAsDealt && l.dst < 0)) {
    landDealt(l);
    return;
  }
  switch (l.kind) {
    case moveFace: landFace(l); return;
    case moveToStockMau: case moveRefillMau: landMauMauPile(l); return;
    case movePlay: case moveDraw: landPlayed(l); return;
    case moveRelayout: landRelayout(l); return;
    case moveHop: case moveLift: case moveFan: case moveArc: landInPlace(l); return;
    case moveCollect: case movePileToPile: case moveCount: landPile(l); return;
    default: return;  // 17 and the others leave the stacks as they are
  }
}

// The computer players that count the cards they see land (Blackjack's). Out of line: the lean
// landings ask for it only in such a game.
__attribute__((noinline)) void observeLanding(const TLanding& l) {
  if (!tableFacts().observeCard) return;
  int32_t src = absStack(l.src), dst = absStack(l.dst);
  bool stock = src == 11 || dst == 11;
  bool kind3to19 = l.kind == moveDeal || (l.kind >= 16 && l.kind <= 19);
  bool observed = (kind3to19 && stock) || (l.kind >= 17 && l.kind <= 19);
  if (!observed) return;
  int32_t what = -1;
  if (cg.gs.phase == 1) what = 0;
  else if (stock) what = 1;
  else if (l.kind == 16) what = 2;
  else if (l.kind == 18 || l.kind == 19) what = 3;
  else if (l.kind == 17) what = 4;
  gameObserveCard(src, l.srcIndex, dst, l.dstIndex, l.card, gameCardFaceUp(dst, l.dstIndex), what);
}

}  // namespace

// [SECTION] landCard

void landRelayoutAtOnce(int32_t seat, int32_t srcIndex, int32_t dstIndex) {
  if (!validStackNo(seat) || !validSlotNo(srcIndex) || !validSlotNo(dstIndex)) return;
  const TCard card = sp[absStack(seat)].slots[srcIndex].card;
  markStackTouched(absStack(seat));
  landIntoLayout(TLanding{seat, srcIndex, -seat, dstIndex, 0, 0, moveRelayout, card, 0, 0, card, false});
}

void landHandClosingAtOnce(int32_t seat, int32_t index) {
  if (seat < 1 || seat > stackCount) return;
  TSpieler& s = sp[seat];
  TSpieler& lay = spLayout[seat];
  markStackTouched(seat);
  const int32_t n = stackUsed(s);
  const bool heard = layoutLandingHeard(seat);
  // Slot by slot upwards: each target lies at or below its source, whose card is still there.
  if (!heard && tableLandsAtOnce) {
    for (int32_t k = 1; k < index && k <= n; k++) closeUpAtOnce(s, lay, k, k);
    for (int32_t k = std::max(index + 1, 1); k <= n; k++) closeUpAtOnce(s, lay, k, k - 1);
    return;
  }
  for (int32_t k = 1; k <= n; k++) {
    if (k == index) continue;
    const int32_t target = k < index ? k : k - 1;
    lay.slots[target].card = s.slots[k].card;
    if (heard) landInLayoutPlace(seat, k, target);
    else takeLayoutPlace(seat, target);
  }
}

namespace {

TLanding landingFacts(TCardSlot& slot, const TMoveLanding& f, const TCard& started) {
  slot.t = 1;
  slot.moving = 0;
  TLanding l{slot.srcStack, slot.srcIndex, slot.dstStack, slot.dstIndex,
             slot.moveMark, slot.option, f.kind, f.card, f.meldNo, f.meldPos, started, false};
  l.refilled = isSeatStack(l.src) && l.started.t != 0 && !cardsEqual(l.card, l.started);
  if (l.refilled) l.card = l.started;
  // A card re-laid within a pile (any but the stock) goes into the layout copy's slot, which
  // holds it; into the pile itself it would keep its old slot and be lost above the count.
  bool pile = l.src >= 12 && l.src <= stackCount;
  if (l.kind == moveRelayout && pile && l.dst == l.src) l.dst = -l.src;
  return l;
}

void landByFacts(const TLanding& l);

}  // namespace

void landCard(TCardSlot& slot, const TMoveLanding& f) {
  const bool queued = slot.queueIndex >= 1 && slot.queueIndex <= pendingMoveCount;
  const TLanding l = landingFacts(slot, f, queued ? pendingMoves[slot.queueIndex].card : noCard());
  completeQueuedMove(slot.queueIndex);
  landByFacts(l);
}

namespace {

// As the walk advances a move that lands at once: no delay or hold, ended and reported.
void endMoveAtOnce(TCardSlot& slot, uint8_t kind) {
  slot.startDelay = 0;
  slot.endHold = 0;
  slot.started = 1;
  slot.t = 1;
  slot.reported = 1;
  reportFinishedMove(slot, kind);
}

// As the walk ends a move that lands at once: no delay or hold, reported unless it was.
void endWalkedMoveAtOnce(TCardSlot& slot, uint8_t kind) {
  slot.startDelay = 0;
  slot.endHold = 0;
  slot.started = 1;
  slot.t = 1;
  if (slot.reported) return;
  slot.reported = 1;
  reportFinishedMove(slot, kind);
}

}  // namespace

// [SECTION] landing at once by kind

bool landsAsDealtFromPile(const TCardSlot& slot) {
  const int32_t q = slot.queueIndex;
  if (q < 1 || q > pendingMoveCount || pendingMoves[q].kind != moveDeal || cg.gs.meldTableInUse) return false;
  const bool pile = slot.srcStack >= 11 && slot.srcStack <= stackCount && validSlotNo(slot.srcIndex);
  const bool hand = slot.dstStack <= -1 && slot.dstStack >= -6 && validSlotNo(slot.dstIndex);
  return pile && hand && (slot.animType == 2 || slot.animType == 3) && slot.moveMark < 4;
}

// Step by step what landCard and landDealt do for such a card: a pile's card is never
// refilled, and without the meld table no Joker goes back; only the rest is asked.
void landDealtFromPile(TCardSlot& slot) {
  const int32_t src = slot.srcStack, srcIndex = slot.srcIndex;
  const int32_t n = -slot.dstStack, dstIndex = slot.dstIndex;
  const TCard card = sp[src].slots[srcIndex].card;  // the card the frame's record would hold
  endWalkedMoveAtOnce(slot, moveDeal);
  slot.moving = 0;
  const int32_t moveMark = slot.moveMark, option = slot.option;
  completeQueuedMove(slot.queueIndex);
  const TCardSlot& lay = spLayout[n].slots[dstIndex];
  TCardSlot& into = sp[n].slots[dstIndex];
  into.card = card.t == 0 ? lay.card : card;
  takePlace(into, lay);
  sp[src].slots[srcIndex].card.t = 0;
  sp[src].count--;
  if (isWonPileSource(src)) sp[n].count++;
  else sp[n].count = spLayout[n].count;
  if (n == 1) showHandCardHighlight(dstIndex, true);
  markStackTouched(src);
  markStackTouched(n);
  if (tableFacts().observeCard)
    observeLanding(TLanding{src, srcIndex, -n, dstIndex, moveMark, option, moveDeal, card, 0, 0, card, false});
  notifyCardAIMoved(src, n, card);
  hoveredCard = 0;
  prevHoveredCard = 0;
}

bool landsAsPlayedFromSeat(const TCardSlot& slot) {
  const int32_t q = slot.queueIndex;
  if (q < 1 || q > pendingMoveCount || pendingMoves[q].kind != movePlay) return false;
  const bool seat = slot.srcStack >= 1 && slot.srcStack <= 6 && validSlotNo(slot.srcIndex);
  const bool pile = slot.dstStack >= 11 && slot.dstStack <= stackCount && validSlotNo(slot.dstIndex);
  const TGameCallbacks& facts = tableFacts();
  const bool plainGame = !cg.gs.meldTableInUse && !meldTablePlacing() && !facts.storedPlayCard &&
                         !facts.seatStacksArePiles && !isMeldVariantGame();
  return seat && pile && (slot.animType == 2 || slot.animType == 3) && plainGame;
}

// Step by step what landCard and landPlayed do for such a card: no meld table places it and
// no game keeps it back; only the refill of its slot and the option are asked.
void landPlayedFromSeat(TCardSlot& slot) {
  const int32_t src = slot.srcStack, srcIndex = slot.srcIndex;
  const int32_t dst = slot.dstStack, dstIndex = slot.dstIndex;
  const TCard shown = sp[src].slots[srcIndex].card;  // the card the frame's record would hold
  endWalkedMoveAtOnce(slot, movePlay);
  slot.moving = 0;
  const int32_t moveMark = slot.moveMark, option = slot.option;
  const TCard started = pendingMoves[slot.queueIndex].card;
  // Another card of the hand came into the slot meanwhile: the card that left lands.
  const bool refilled = started.t != 0 && !cardsEqual(shown, started);
  const TCard card = refilled ? started : shown;
  completeQueuedMove(slot.queueIndex);
  TCardSlot& target = sp[dst].slots[dstIndex];
  sp[dst].count++;
  target.card = card;
  if (!refilled) sp[src].slots[srcIndex].card.t = 0;
  if (option != -1) sp[src].count = spLayout[src].count;
  meldMarkedCardLeaves(target.card, srcIndex);
  markStackTouched(src);
  markStackTouched(dst);
  if (tableFacts().observeCard)
    observeLanding(
        TLanding{src, srcIndex, dst, dstIndex, moveMark, option, movePlay, card, 0, 0, started, refilled});
  notifyCardAIMoved(src, dst, card);
  hoveredCard = 0;
  prevHoveredCard = 0;
}

bool landsAsRelayoutInSeat(const TCardSlot& slot) {
  const int32_t q = slot.queueIndex;
  if (q < 1 || q > pendingMoveCount || pendingMoves[q].kind != moveRelayout || tableFacts().layoutMovesLandAsDealt) return false;
  const bool seat = slot.srcStack >= 1 && slot.srcStack <= 6 && slot.dstStack == -slot.srcStack;
  return seat && validSlotNo(slot.srcIndex) && validSlotNo(slot.dstIndex) && (slot.animType == 2 || slot.animType == 3);
}

// Step by step what landCard and landIntoLayout do for such a card, which reads no card of
// the move and tells no one outside the seat.
void landRelayoutInSeat(TCardSlot& slot) {
  const int32_t seat = slot.srcStack, srcIndex = slot.srcIndex, dstIndex = slot.dstIndex;
  endWalkedMoveAtOnce(slot, moveRelayout);
  slot.moving = 0;
  const int32_t option = slot.option;
  completeQueuedMove(slot.queueIndex);
  landInLayoutPlace(seat, srcIndex, dstIndex);
  if (option == -1) sp[seat].count = spLayout[seat].count;
  markStackTouched(seat);
  hoveredCard = 0;
  prevHoveredCard = 0;
}

// [SECTION] landing never queued

void landMoveNow(TCardSlot& slot, const TPendingMove& m) {
  endMoveAtOnce(slot, m.kind);
  const TLanding l = landingFacts(slot, TMoveLanding{m.kind, slot.card, slot.meldNo, slot.meldPos}, m.card);
  settleFinishedMove(m);
  // The queue's first entry, where each such move would have landed from.
  slot.queueIndex = 1;
  landByFacts(l);
}

void landPileMovesNow(int32_t srcStack, int32_t dstStack,
                      const LArray<TPendingMove, 1, moveQueueCapacity>& moves, int32_t count) {
  TSpieler& src = sp[srcStack];
  TSpieler& dst = sp[dstStack];
  // Each card goes as landMoveNow would take it: its slot's move ends as there, and a pile
  // card is never refilled nor re-laid, so it lands on its target slot by landPile.
  for (int32_t q = 1; q <= count; q++) {
    const TPendingMove& m = moves[q];
    TCardSlot& slot = src.slots[m.srcIndex];
    endMoveAtOnce(slot, m.kind);
    const TCard card = slot.card;
    slot.moving = 0;
    settleFinishedMove(m);
    slot.queueIndex = 1;
    dst.slots[m.dstIndex].card = card;
    src.count--;
    dst.count++;
    markStackTouched(srcStack);
    markStackTouched(dstStack);
    if (tableFacts().observeCard)
      observeLanding(TLanding{srcStack, m.srcIndex, dstStack, m.dstIndex, slot.moveMark, slot.option,
                                   m.kind, card, slot.meldNo, slot.meldPos, m.card, false});
    notifyCardAIMoved(srcStack, dstStack, card);
    hoveredCard = 0;
    prevHoveredCard = 0;
  }
}

namespace {

void landByFacts(const TLanding& l) {
  // Every branch writes inside the arrays; a damaged record lands nowhere.
  if (validStackNo(l.src) && validStackNo(l.dst) && validSlotNo(l.srcIndex) && validSlotNo(l.dstIndex))
    landByKind(l);
  markStackTouched(absStack(l.src));
  markStackTouched(absStack(l.dst));
  observeLanding(l);
  if (absStack(l.src) != absStack(l.dst)) notifyCardAIMoved(absStack(l.src), absStack(l.dst), l.card);
  hoveredCard = 0;
  prevHoveredCard = 0;
}

}  // namespace
