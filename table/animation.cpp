// The per-frame animation: the walk over the animated stacks, stack glides, move timing,
// the hover lift and the in-place shuffle. The move's path is in move_path.cpp, its
// landing in move_landing.cpp.
//
// [SECTION] frame
// [SECTION] glides
// [SECTION] moves
// [SECTION] lift
// [SECTION] shuffle
#include "table/animation.h"

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "engine/env_param.h"
#include "engine/frame_rate.h"
#include "sound/sound_events.h"
#include "table/animation_internal.h"
#include "table/chips.h"
#include "table/move_internal.h"
#include "table/move_queue.h"
#include "table/stack_ops.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_questions.h"

bool tableLandsAtOnce = false;
bool tableCardLifted = false;
bool tableStackGlided = false;
float frameStep = 0;
float wobblePhase = 0;
bool wobblePhaseDrawn = false;

namespace {
constexpr double pi = 3.14159;

// The raised cards rock in steps of this many a second, not one a frame: a sway of a few
// degrees looks the same, and the table stands still between the steps, so the frames between
// draw nothing.
constexpr float kRockStepsPerSecond = 15;

// The rocking's clock: the time since its last step, and the frames a second the step that is
// due this frame advances by (0: none due).
struct TRockClock {
  float sinceStep = 0;
  float stepRate = 0;
} rockClock;

void advanceRockClock(float fps) {
  rockClock.sinceStep += 1.0f / fps;
  rockClock.stepRate = 0;
  // A little short of a whole step: four frames of 1/60 s in float make one of 1/15 s.
  if (rockClock.sinceStep * kRockStepsPerSecond < 0.999f) return;
  rockClock.stepRate = 1.0f / rockClock.sinceStep;
  rockClock.sinceStep = 0;
}
}  // namespace

float tableFrameRate() { return vtlInfo.fps >= 1 ? vtlInfo.fps : 60.0f; }

// [SECTION] frame

namespace {

void landAtOnce(TCardSlot& slot);
void walkAnimatedStacks();

// Whether a queued move leaves from the stack (or its layout copy).
bool hasQueuedMoveFrom(int32_t stack) {
  for (int32_t q = 1; q <= pendingMoveCount; q++)
    if (absStack(pendingMoves[q].srcStack) == stack) return true;
  return false;
}

// Moves that land at once leave nothing to show between them: a stack none of whose cards
// is queued has no slot to advance, and only a gliding stack needs its pose. A lifted card is
// in no queue, so once one was lifted every slot is walked again.
bool walkSkips(int32_t stack) {
  if (!tableLandsAtOnce || tableCardLifted) return false;
  if (sp[stack].gliding) updateStackGlide(stack);
  return !hasQueuedMoveFrom(stack);
}

// Whether a stack may glide: only moveStackTo starts a glide and sets the flag, which goes
// once no stack glides.
bool anyStackMayGlide() {
  if (!tableStackGlided) return false;
  for (int32_t s = 1; s <= stackCount; s++)
    if (sp[s].gliding) return true;
  tableStackGlided = false;
  return false;
}

// Between moves that land at once most frames have nothing queued: no stack is walked unless
// one glides.
bool nothingToWalk(int32_t seatTop, int32_t pileTop) {
  if (!tableLandsAtOnce || tableCardLifted || pendingMoveCount > 0) return false;
  if (!anyStackMayGlide()) return true;
  for (int32_t s = 1; s <= seatTop; s++)
    if (sp[s].gliding) return false;
  for (int32_t s = 11; s <= pileTop; s++)
    if (sp[s].gliding) return false;
  return true;
}

}  // namespace

void animationStep() {
  float fps = tableFrameRate();
  frameStep = 1.0f / fps / 10.0f;
  advanceRockClock(fps);
  bool chips = isChipGame();
  if (chips) {
    gameAnimateChips();
  } else if (rockClock.stepRate > 0) {
    // The highlighted cards rock with the phase: in the same steps as the raised ones.
    wobblePhase += 30.0f / rockClock.stepRate;
    if (wobblePhase > 360) wobblePhase = 0;
  }
  if (meldTablePlacing()) meldTableAdvancePlacement(frameStep * meldTablePlacingSpeed());
  // Most frames of moves that land at once have nothing to walk: known before the walked
  // ranges are asked for.
  if (!tableStackGlided && pendingMoveCount <= 0 && tableLandsAtOnce && !tableCardLifted) return;
  walkAnimatedStacks();
}

namespace {

// The walk over the seats (with their layout copies) and the piles. Out of line: most frames
// of moves that land at once end before it.
__attribute__((noinline)) void walkAnimatedStacks() {
  const int32_t pileTop = animatedPileTop();
  if (nothingToWalk(gameFastPlay() ? 0 : animatedSeatTop(), pileTop)) return;
  if (!gameFastPlay()) {
    const int32_t seatTop = animatedSeatTop();
    for (int32_t s = 1; s <= seatTop; s++) {
      if (walkSkips(s)) continue;
      updateStackGlide(s);
      int32_t n = stackUsed(sp[s]);  // landings below change the count; this frame walks n
      for (int32_t i = 1; i <= n; i++) {
        animateCard(sp[s].slots[i]);
        animateCard(spLayout[s].slots[i]);
      }
    }
  }
  for (int32_t s = 11; s <= pileTop; s++) {
    if (walkSkips(s)) continue;
    updateStackGlide(s);
    int32_t n = stackUsed(sp[s]);
    for (int32_t i = 1; i <= n; i++) animateCard(sp[s].slots[i]);
  }
}

}  // namespace

bool landLoneMoveNow() {
  if (!tableLandsAtOnce || tableCardLifted || pendingMoveCount != 1 || cg.gs.meldTableInUse || meldTablePlacing())
    return false;
  const TPendingMove& m = pendingMoves[1];
  const int32_t s = absStack(m.srcStack);
  const bool seat = s >= 1 && s <= animatedSeatTop() && !gameFastPlay();
  const bool pile = m.srcStack >= 11 && m.srcStack <= animatedPileTop();
  if (!(seat || pile) || m.srcIndex < 1 || m.srcIndex > stackUsed(sp[s])) return false;
  TCardSlot& slot = stackOf(m.srcStack).slots[m.srcIndex];
  const bool move = slot.animType == 2 || slot.animType == 3 || slot.animType == 6;
  if (slot.moving != 1 || !move || slot.queueIndex != 1) return false;
  landAtOnce(slot);
  return true;
}

// [SECTION] glides

void updateStackGlide(int32_t stack) {
  if (stack < 1 || stack > stackCount) return;
  TSpieler& s = sp[stack];
  if (s.gliding && s.glideT < 0.99999f) {
    s.glideT = std::min(s.glideT + frameStep * s.glideSpeed, 1.0f);
    float w = s.glideT;
    auto lerp = [w](float a, float b) { return a * (1 - w) + b * w; };
    s.pose = TCardPose{lerp(s.restPose.x, s.glideTarget.x), lerp(s.restPose.y, s.glideTarget.y),
                       lerp(s.restPose.z, s.glideTarget.z), lerp(s.restPose.rotX, s.glideTarget.rotX),
                       lerp(s.restPose.rotY, s.glideTarget.rotY),
                       lerp(s.restPose.rotZ, s.glideTarget.rotZ)};
  } else {
    if (s.gliding) {
      s.gliding = 0;
      s.restPose = s.pose;
    }
    s.pose = s.restPose;
  }
  spLayout[stack].restPose = s.restPose;
  spLayout[stack].pose = s.pose;
}

// [SECTION] moves

void reportFinishedMove(const TCardSlot& slot, uint8_t kind) {
  if (finishedMoves.count >= moveQueueCapacity) return;
  finishedMoves.count++;
  finishedMoves.moves[finishedMoves.count] = TFinishedMove{
      absStack(slot.srcStack), absStack(slot.dstStack), slot.srcIndex, slot.dstIndex, kind};
}

namespace {

uint8_t queuedKind(const TCardSlot& slot) {
  int32_t q = slot.queueIndex;
  return q >= 1 && q <= pendingMoveCount ? pendingMoves[q].kind : 0;
}

// Start delay, progress, the hold at the target, the report and the landing.
void advanceMove(TCardSlot& slot, const TMoveLanding& f) {
  if (slot.startDelay > 0) {
    float speed = tableFacts().placingPacesDelays && meldTablePlacing() ? meldTablePlacingSpeed() : slot.speed;
    slot.startDelay -= frameStep * speed;
  } else {
    slot.started = 1;
    slot.t = std::min(slot.t + frameStep * slot.speed, 1.0f);
  }
  if (slot.t > 0.99999f && slot.endHold > 0) {
    slot.endHold = std::max(slot.endHold - frameStep * slot.speed, 0.0f);
    slot.t = 0.99998f;
  }
  if (slot.t > 0.99999f && !slot.reported) {
    slot.reported = 1;
    reportFinishedMove(slot, f.kind);
  }
  if (slot.t > 0.99999f) landCard(slot, f);
}

}  // namespace

TMoveFrame moveFrameOf(const TCardSlot& slot) {
  TMoveFrame f{};
  f.kind = queuedKind(slot);
  f.s = slot.t;
  if (isCanastaSideView() && slot.animType != 1) {
    if (absStack(slot.dstStack) == 12) f.s = std::min(1.5f * slot.t, 1.0f);
    else if (absStack(slot.srcStack) == 12) f.s = std::max(1.5f * slot.t - 0.5f, 0.0f);
  }
  if (slot.animType == 6) {
    int32_t n = absStack(slot.srcStack);
    getCardRecord(n, slot.srcIndex, 0, f.r0);
    getCardRecord(-n, slot.srcIndex, 1, f.r1);
    return f;
  }
  getCardRecord(slot.srcStack, slot.srcIndex, 0, f.r0);
  // Only a flight path reads the target record.
  if (tableLandsAtOnce) return f;
  int32_t dst = slot.dstStack;
  if (dst == slot.srcStack && dst != 11) dst = -dst;
  getCardRecord(dst, slot.dstIndex, 1, f.r1);
  return f;
}

namespace {

// The landing's facts without the frame's records, which only a flight path reads: the
// card's own slot as moveFrameOf would copy it. A meld table's pile answers through the
// records.
TMoveLanding landingAtOnce(const TCardSlot& slot) {
  const int32_t stack = slot.animType == 6 ? absStack(slot.srcStack) : slot.srcStack;
  const bool plain = validStackNo(stack) && validSlotNo(slot.srcIndex) &&
                     !(cg.gs.meldTableInUse && absStack(stack) == 12);
  if (!plain) return landingOf(moveFrameOf(slot));
  const TCardSlot& r0 = stackOf(stack).slots[slot.srcIndex];
  return TMoveLanding{queuedKind(slot), r0.card, r0.meldNo, r0.meldPos};
}

// As the walk advances a move that lands at once: no start delay or hold, reported once,
// landed.
void landAtOnce(TCardSlot& slot) {
  if (landsAsDealtFromPile(slot)) return landDealtFromPile(slot);
  if (landsAsPlayedFromSeat(slot)) return landPlayedFromSeat(slot);
  if (landsAsRelayoutInSeat(slot)) return landRelayoutInSeat(slot);
  const TMoveLanding f = landingAtOnce(slot);
  slot.startDelay = 0;
  slot.endHold = 0;
  slot.started = 1;
  slot.t = 1;
  if (!slot.reported) {
    slot.reported = 1;
    reportFinishedMove(slot, f.kind);
  }
  landCard(slot, f);
}

void shuffleEffect(TCardSlot& slot);
void liftCard(TCardSlot& slot);

}  // namespace

void animateCard(TCardSlot& slot) {
  if (slot.moving != 1) return;
  switch (slot.animType) {
    case 1: liftCard(slot); return;
    case 2: case 3: case 6: {
      if (tableLandsAtOnce) {
        landAtOnce(slot);
        return;
      }
      TMoveFrame f = moveFrameOf(slot);
      computeMovePath(slot, f);
      advanceMove(slot, landingOf(f));
      return;
    }
    case 5: shuffleEffect(slot); return;
    default: return;
  }
}

// [SECTION] lift

namespace {

constexpr float liftHeight = 40;

float liftHeightOf(const TCardSlot& slot) {
  if (slot.srcStack == 1 && slot.srcIndex != hoveredCard) return tableFacts().raisedHandCardLift;
  return liftHeight;
}

// Pile cards and the cards of the stack the decision works on rise along z, hand cards up.
bool liftsAlongZ(const TCardSlot& slot) {
  return (slot.srcStack >= 11 && slot.srcStack <= 13) || slot.srcStack == cg.gs.bl.pileA;
}

float handTilt(float sn, int32_t cards) {
  const THandRock rock = tableFacts().handRock;
  if (rock == handRockLongHands) return cards >= 30 ? -0.6f * sn - 0.2f : -sn - 0.2f;
  if (rock == handRockBySize) {
    float f = cards >= 10 ? 0.6f : cards >= 8 ? 0.9f : cards >= 6 ? 1.2f : cards >= 4 ? 1.5f : 2.0f;
    return -f * sn - 0.2f;
  }
  return -2 * sn - 0.2f;
}

void setLiftOffset(TCardSlot& slot, float offset) {
  bool canastaSidePile = isCanastaSideView() && slot.srcStack == 12;
  if (liftsAlongZ(slot) && !canastaSidePile) {
    slot.flight.z = offset;
  } else {
    slot.flight.y = -offset;
  }
}

void rockRaised(TCardSlot& slot, float fps) {
  slot.flight.wobble += 5.0f / fps;
  float sn = std::sin(slot.flight.wobble);
  if (liftsAlongZ(slot)) {
    float tilt = -4 * sn - 0.2f;
    if (tableFacts().pileCardFlights) slot.flight.rotY = tilt;
    else slot.flight.rotX = tilt;
  } else {
    int32_t cards = validStackNo(slot.srcStack) ? stackOf(slot.srcStack).count : 0;
    slot.flight.rotX = handTilt(sn, cards);
  }
}

// The raised cards of the stack the decision works on rock together.
void joinRocking(TCardSlot& slot) {
  if (!cg.gs.bl.meldingMode || !validStackNo(slot.srcStack)) return;
  const TSpieler& s = stackOf(slot.srcStack);
  for (int32_t i = stackUsed(s); i >= 1; i--) {
    const TCardSlot& other = s.slots[i];
    if (&other == &slot || !other.moving) continue;
    slot.flight.wobble = other.flight.wobble;
    return;
  }
}

void liftCard(TCardSlot& slot) {
  float fps = tableFrameRate();
  float h = liftHeightOf(slot);
  float step = 8.0f / fps;
  switch (slot.liftState) {
    case 2:  // raised: rocks at full height, a step when one is due
      if (rockClock.stepRate > 0) rockRaised(slot, rockClock.stepRate);
      setLiftOffset(slot, h);
      return;
    case 0:  // rising
      slot.t = std::min(slot.t + step, 1.0f);
      setLiftOffset(slot, h * slot.t);
      break;
    case 1: {  // falling: the tilt and the display values settle on the way down
      slot.t = std::max(slot.t - step, 0.0f);
      setLiftOffset(slot, h * slot.t);
      float toward = 1.0f / fps;
      float rx = slot.flight.rotX;
      rx = rx > 0 ? std::max(rx - toward, 0.0f) : std::min(rx + toward, 0.0f);
      slot.flight.rotX = rx * (slot.t < 0.2f ? 0.0f : slot.t);
      slot.flight.display1 = slot.flight.display1 < 0 ? slot.flight.display1 + toward : 0;
      slot.flight.display2 = 0;
      break;
    }
    default:
      return;
  }
  if (slot.t > 0.99999f) {
    slot.t = 1;
    if (slot.liftState == 0) {
      slot.liftState = 2;
      joinRocking(slot);
    }
  }
  if (slot.t < 0.00001f) {
    slot.t = 0;
    if (slot.liftState == 1) slot.moving = 0;
  }
}

// [SECTION] shuffle

// The pile splits in three, the parts swing apart and fall back together.
void shuffleOffset(TCardSlot& slot, float s) {
  constexpr float d = 0.04f;
  float cv = std::cos(slot.variation), sv = 1.5f * std::sin(slot.variation);
  int32_t part = slot.srcIndex % 3;
  float sign = part == 0 ? 1.0f : part == 1 ? -1.0f : 0.0f;
  if (s > d && s <= 0.5f) {
    float a = (s - d) / (0.5f - d), b = 1 - a;
    float k = tableFacts().pileCardFlights ? 320.0f : 220.0f;
    float amp = (a * float(std::sin(pi * a / 2)) + a * b) * k;
    slot.flight.x += sign * cv * amp;
    slot.flight.y += sign * sv * amp;
  } else if (s > 0.5f && s <= 1 - d) {
    float a = (s - 0.5f) / (0.5f - d), b = 1 - a;
    float amp = (b * float(std::sin(pi * b / 2)) + a * b) * 220;
    float n = float(validStackNo(slot.srcStack) ? stackOf(slot.srcStack).count : 0);
    float i = float(slot.srcIndex);
    float up = float(std::sin(pi * a));
    slot.flight.x += sign * cv * amp;
    slot.flight.y += sign * sv * amp;
    if (part == 0) slot.flight.z += 200 * up + (2.0f / 3) * (n - i) * a - (2.0f / 3) * i * a;
    if (part == 1) slot.flight.z += 10 * up - (4.0f / 3) * i * a;
    if (part == 2) slot.flight.z += 400 * up + (4.0f / 3) * (n - i) * a;
    if (n > 0) slot.flight.z += 30 * up * i / n;
  }
}

void shuffleEffect(TCardSlot& slot) {
  slot.flight = TCardFlight{};
  slot.t = std::min(slot.t + frameStep * slot.speed, 1.0f);
  shuffleOffset(slot, slot.t);
  if (slot.t <= 0.99999f) return;
  if (slot.srcIndex >= 1 && slot.srcIndex <= 3)
    soundContainer.playEvent(soundCardLands, 12, pickedPileIndex);
  slot.moving = 0;
  reportFinishedMove(slot, queuedKind(slot));
  completeQueuedMove(slot.queueIndex);
}

}  // namespace
