// movecard and the move queue: queuing, completing, the hover lift and the stack glide.
//
// [SECTION] queue state
// [SECTION] checks
// [SECTION] movecard
// [SECTION] completing a move
// [SECTION] lift and glide
#include "table/move_queue.h"

#include <string>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/env_param.h"
#include "sound/sound_events.h"
#include "table/animation.h"
#include "table/move_internal.h"
#include "core/program_state.h"
#include "table/stack_ops.h"
#include "table/stack_sync.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "table/table_messages.h"

// [SECTION] queue state

LArray<TPendingMove, 1, moveQueueCapacity> pendingMoves;
int32_t pendingMoveCount = 0;
TFinishedMoves finishedMoves;
TLastMove lastMove;
uint8_t blackjackOpeningDeal = 0;

int32_t animatedSeatTop() {
  int32_t top = playerCount;
  if (tableFacts().wonPilesAnimate) top += 6;
  // Won piles of Hearts and War animate with the seats; never into the piles' own range,
  // where the pile walk would advance a card a second time in the same frame.
  return top < 0 ? 0 : top > 10 ? 10 : top;
}

int32_t animatedPileTop() {
  int32_t top = tableFacts().seatPilesAnimate ? playerCount + 14 : pileCount + 10;
  return top > stackCount ? stackCount : top;
}

bool isTrickGame() { return tableFacts().laysTrickBySeat; }

bool stackAnimates(int32_t stack) {
  int32_t n = absStack(stack);
  // The seats' range ends below the piles: only one range holds the stack.
  if (n >= 11) return stack > 0 && n <= animatedPileTop();
  return n >= 1 && n <= animatedSeatTop();
}

namespace {

// [SECTION] checks

std::string place(int32_t stack, int32_t index) {
  return std::to_string(stack) + "." + std::to_string(index);
}

// The refusal's message, built out of line: the checks before it run for every move.
enum TRefusal { refusedZeroIndex, refusedSource, refusedTarget };
__attribute__((noinline)) bool refuseMove(const TMoveArgs& a, TRefusal why) {
  const std::string range = "Fehler: Bereichsüberschreitung bei glu.movecard:";
  switch (why) {
    case refusedZeroIndex:
      tableError("Fehler 0: movecard from zero index at spi" + place(a.srcStack, a.srcIndex) + ":spi" +
                 place(a.dstStack, a.dstIndex));
      break;
    case refusedSource: tableError(range + place(a.srcStack, a.srcIndex)); break;
    case refusedTarget:
      tableError(range + place(a.srcStack, a.srcIndex) + ":spi" + place(a.dstStack, a.dstIndex));
      break;
  }
  return false;
}

}  // namespace

// Every reason a move could never land, checked before anything changes: such a move would
// stay in the queue for ever and the core would wait for it.
bool moveCanLand(const TMoveArgs& a) {
  if (a.srcIndex < 1) return refuseMove(a, refusedZeroIndex);
  // The animation walks a seat's slots (and its layout copy's) up to the seat's count.
  bool walked = validStackNo(a.srcStack) && validSlotNo(a.srcIndex) && stackAnimates(a.srcStack) &&
                a.srcIndex <= stackUsed(sp[absStack(a.srcStack)]);
  if (!walked) return refuseMove(a, refusedSource);
  if (!validStackNo(a.dstStack) || !validSlotNo(a.dstIndex)) return refuseMove(a, refusedTarget);
  // A card already in flight keeps its move: a second one would take the slot from the
  // first entry, which then never completes.
  const TCardSlot& slot = stackOf(a.srcStack).slots[a.srcIndex];
  bool inFlight = slot.moving && slot.animType != 1;
  if (inFlight || pendingMoveCount >= moveQueueCapacity) return refuseMove(a, refusedSource);
  return true;
}

namespace {

// [SECTION] movecard

// A face-down pile pose for a card about to land on the stock.
void prepareStockSlot(int32_t dstIndex) {
  TCardSlot& s = sp[11].slots[dstIndex];
  s.liftState = 3;
  s.flight.z = 0;
  s.pose.z = pileCardHeight(dstIndex);
  s.pose.rotX = 180;
  s.pose.rotZ = 20;
  s.poseFlag = 0;
  s.poseExtra[0] = 0;
  s.poseExtra[1] = 0;
}

float moveSpeed(const TMoveArgs& a) {
  if (a.kind == moveFace) return 1.0f;
  float speed = static_cast<float>(envParam.animSpeed);
  if (tableFacts().slowOpeningDraw && (a.srcStack == 1 || a.srcStack == 11 || a.srcStack == 13) &&
      a.dstStack == -1 && cg.gs.phase != 1 && cg.gs.step == 1)
    speed *= 0.7f;
  speed *= gameSpeedFactor();
  if (a.dstStack >= 7 && a.dstStack <= 10) speed *= 0.8f;
  return speed;
}

bool drawsFromPile(const TMoveArgs& a) {
  if (a.srcStack < 11 || a.srcStack > 13) return false;
  if (absStack(a.dstStack) == a.srcStack) return false;
  int32_t n = sp[a.srcStack].count;
  return a.srcIndex == n || a.srcIndex == n - 1;
}

// Out of line, as prepareMove: a single move and a whole pile start through the same lines,
// which the pile then finds read already.
__attribute__((noinline)) void startSlotMove(TCardSlot& slot, const TMoveArgs& a) {
  slot.liftState = 3;
  slot.animType = a.animType;
  slot.dstStack = a.dstStack;
  slot.dstIndex = a.dstIndex;
  slot.t = 0;
  slot.speed = moveSpeed(a);
  slot.startDelay = a.startDelay;
  slot.endHold = a.endHold;
  slot.option = a.option == -1 ? -1 : 0;
  slot.moveMark = 0;
  slot.reported = 0;
  slot.started = 0;
  chooseMotion(slot, a);
  // A lifted card starts its move from where it is shown now.
  if (slot.moving) {
    slot.pose.x += slot.flight.x;
    slot.pose.y += slot.flight.y;
    slot.pose.z += slot.flight.z;
  }
  slot.moving = 1;
  slot.srcStack = a.srcStack;
  slot.srcIndex = a.srcIndex;
  slot.queueIndex = pendingMoveCount;
}

// What a move does to the table as it starts, before its card is on the way. Out of line, as
// startSlotMove.
__attribute__((noinline)) void prepareMove(const TMoveArgs& a, const TCardSlot& slot) {
  if (tableFacts().targetsAtMoveStart)
    setCardTargetPositions(a.dstStack, a.dstIndex, 1, gameCardFaceUp(a.dstStack, a.dstIndex) ? 3 : 2,
                           a.animType);
  if (a.dstStack == 11 && !(a.kind == moveRelayout && a.srcStack == 11)) prepareStockSlot(a.dstIndex);
  inputState = 2;
  if (a.dstStack == 12) {
    markStackTouched(14);
    sp[14].count = 1;
    sp[14].slots[1].card.t = slot.card.t;
    sp[14].slots[1].card.f = slot.card.f;
  }
}

}  // namespace

void queueCheckedMove(const TMoveArgs& a) {
  TCardSlot& slot = stackOf(a.srcStack).slots[a.srcIndex];
  prepareMove(a, slot);
  TPendingMove& entry = pendingMoves[++pendingMoveCount];
  entry.kind = a.kind;
  entry.srcStack = a.srcStack;
  entry.srcIndex = a.srcIndex;
  entry.dstStack = a.dstStack;
  entry.dstIndex = a.dstIndex;
  entry.card = slot.card;
  if (drawsFromPile(a)) soundContainer.playEvent(soundCardDrawn, a.srcStack, a.srcIndex);
  startSlotMove(slot, a);
}

bool movecard(int32_t srcStack, int32_t srcIndex, int32_t dstStack, int32_t dstIndex,
              uint8_t curved, uint8_t animType, uint8_t kind, float startDelay, int32_t option,
              float endHold) {
  TMoveArgs a{srcStack, srcIndex, dstStack, dstIndex, curved, animType, kind,
              startDelay, option, endHold};
  if (!moveCanLand(a)) return false;
  queueCheckedMove(a);
  return true;
}

namespace {

// A pile's cards land in one step where their queued moves would all land on the next walk
// of the animation, in the walk's order (the pile's slots upwards), and nothing else is under
// way: no queue entries are written and no frame walks the pile for them.
bool pileLandsNow(int32_t srcStack, int32_t dstStack, uint8_t kind) {
  if (!tableLandsAtOnce || tableCardLifted || pendingMoveCount != 0 || cg.gs.meldTableInUse) return false;
  const bool pileKind = kind == moveCollect || kind == movePileToPile || kind == moveCount;
  return pileKind && srcStack >= 11 && srcStack <= stackCount && dstStack >= 1 &&
         dstStack <= stackCount && dstStack != srcStack && !sp[srcStack].gliding;
}

// Whether moveCanLand passes every card of the pile (slots 1..n onto slots base+1..base+n of
// another stack) while nothing is queued: the pile is walked, every target lies in the arrays
// and no card is in flight.
bool pileCanLandWhole(int32_t srcStack, int32_t dstStack, int32_t n, int32_t base) {
  // A card laid on the trick pile sets the count of pile 14, which the checks of the later
  // cards of pile 14 would read.
  if (srcStack == 14 && dstStack == 12) return false;
  if (n > moveQueueCapacity || !validSlotNo(base + n) || base < 0 || !stackAnimates(srcStack)) return false;
  const TSpieler& s = sp[srcStack];
  for (int32_t k = 1; k <= n; k++)
    if (s.slots[k].moving && s.slots[k].animType != 1) return false;
  return true;
}

// The refusal of a pile move outside the stacks, built out of line as refuseMove's.
__attribute__((cold, noinline)) int32_t refusePileMove(int32_t srcStack, int32_t dstStack) {
  tableError("Fehler: Bereichsüberschreitung bei glu.movecard:" + place(srcStack, 0) + ":spi" + place(dstStack, 0));
  return 0;
}

// Each card of the pile by its own movecard. Out of line: where moves land at once most
// piles land in one step instead.
__attribute__((noinline)) void movePileByMoves(int32_t srcStack, int32_t dstStack, int32_t n, int32_t base,
                                               uint8_t animType, uint8_t kind) {
  for (int32_t k = 1; k <= n; k++) movecard(srcStack, k, dstStack, base + k, 0, animType, kind, 0.0f, 0, 0.0f);
}

}  // namespace

int32_t movePileOnto(int32_t srcStack, int32_t dstStack, uint8_t animType, uint8_t kind) {
  if (!validStackNo(srcStack) || !validStackNo(dstStack) || srcStack < 1 || dstStack < 1)
    return refusePileMove(srcStack, dstStack);
  const int32_t n = stackUsed(sp[srcStack]);
  const int32_t base = stackUsed(sp[dstStack]);
  if (!pileLandsNow(srcStack, dstStack, kind)) {
    movePileByMoves(srcStack, dstStack, n, base, animType, kind);
    return n;
  }
  // Every move starts as movecard would start it, before the first lands: the sounds of the
  // cards drawn from the pile's top read the pile as it stands. A pile whose every card passes
  // movecard's checks needs them once, not per card; any other is checked card by card.
  const bool allLand = pileCanLandWhole(srcStack, dstStack, n, base);
  LArray<TPendingMove, 1, moveQueueCapacity> moves;
  int32_t started = 0;
  for (int32_t k = 1; k <= n && started < moveQueueCapacity; k++) {
    TMoveArgs a{srcStack, k, dstStack, base + k, 0, animType, kind, 0.0f, 0, 0.0f};
    if (!allLand && !moveCanLand(a)) continue;
    TCardSlot& slot = sp[srcStack].slots[k];
    prepareMove(a, slot);
    moves[++started] = TPendingMove{kind, srcStack, k, dstStack, base + k, slot.card};
    if (drawsFromPile(a)) soundContainer.playEvent(soundCardDrawn, srcStack, k);
    startSlotMove(slot, a);
  }
  if (started == 0) return n;
  updateStackGlide(srcStack);
  landPileMovesNow(srcStack, dstStack, moves, started);
  return n;
}

void noteCoreMove(int32_t stack, int32_t slot) {
  cg.gs.pendingMove = 3;
  cg.gs.pendingStack = static_cast<int16_t>(stack);
  cg.gs.pendingSlot = static_cast<int16_t>(slot);
}

bool moveCardNoted(int32_t srcStack, int32_t srcIndex, int32_t dstStack, int32_t dstIndex,
                   uint8_t curved, uint8_t animType, uint8_t kind, float startDelay,
                   int32_t option) {
  bool queued = movecard(srcStack, srcIndex, dstStack, dstIndex, curved, animType, kind,
                         startDelay, option, 0.0f);
  // The core waits until the noted move lands: a refused move must not take the note over.
  if (!queued) return false;
  noteCoreMove(srcStack, srcIndex);
  return true;
}

// [SECTION] completing a move

namespace {

bool landingSounds(const TPendingMove& m) {
  if (m.dstStack <= 6 || m.dstStack == m.srcStack) return false;
  const auto heard = tableFacts().landingHeard;
  return heard == nullptr || heard(m.srcStack, m.dstStack, m.dstIndex);
}

}  // namespace

void settleFinishedMove(const TPendingMove& m) {
  if (landingSounds(m)) soundContainer.playEvent(soundCardLands, m.dstStack, m.dstIndex);
  TCardSlot& src = stackOf(m.srcStack).slots[m.srcIndex];
  lastMove.card = src.card;
  lastMove.dstStack = m.dstStack;
  lastMove.dstIndex = m.dstIndex;
  lastMove.srcStack = m.srcStack;
  lastMove.srcIndex = m.srcIndex;
  src.moving = 0;
  src.motion = 0;
  src.moveMark = 0;
}

void completeQueuedMove(int32_t n) {
  if (n < 1 || n > pendingMoveCount) return;
  settleFinishedMove(pendingMoves[n]);
  for (int32_t i = n; i < pendingMoveCount; i++) {
    pendingMoves[i] = pendingMoves[i + 1];
    const TPendingMove& moved = pendingMoves[i];
    // Every queued move was checked to leave from a valid stack: no lookup per entry.
    TSpieler& from = moved.srcStack < 0 ? spLayout[-moved.srcStack] : sp[moved.srcStack];
    from.slots[moved.srcIndex].queueIndex = i;
  }
  pendingMoveCount--;
}

// [SECTION] lift and glide

void setCardLift(TCardSlot& slot, int32_t lower, int32_t stack, int32_t index) {
  // Lowering the hovered card may take a marriage partner with it; the lookup lifts that
  // partner through here again, which its guard keeps from looking once more.
  if (lower == 1 && index == prevHoveredCard && !gameMarriageBusy()) gameAnnounceMarriage(2, index);
  if (index == 0 && validStackNo(stack)) index = stackOf(stack).count;
  if (lower == 1 && !slot.moving) return;
  // A card in flight keeps its move: a lift would take its slot from the queue's entry.
  if (slot.moving && slot.animType != 1) return;
  slot.dstStack = slot.srcStack = stack;
  slot.dstIndex = slot.srcIndex = index;
  slot.moving = 1;
  slot.animType = 1;
  slot.speed = 3.0f;
  tableCardLifted = true;
  if (lower == 0) {
    slot.t = 0;
    slot.flight = TCardFlight{};
    slot.option = 0;
  }
  slot.liftState = static_cast<uint8_t>(lower);
}

void moveStackTo(const TCardPose& pose, int32_t stack) {
  if (stack < 1 || stack > stackCount) return;
  TSpieler& s = sp[stack];
  s.pose = s.restPose;
  s.glideTarget = pose;
  s.glideSpeed = static_cast<float>(envParam.animSpeed);
  s.glideT = 0;
  s.gliding = 1;
  tableStackGlided = true;
}
