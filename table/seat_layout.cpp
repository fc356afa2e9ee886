// Seat layout: each seat's place on the arc around the table and the fan of its hand.
//
// [SECTION] seat places
// [SECTION] the hand fan
// [SECTION] game offsets
#include <cmath>

#include "engine/env_param.h"
#include "engine/window_shape.h"
#include "table/animation.h"
#include "table/move_internal.h"
#include "core/program_state.h"
#include "table/table_game_hooks.h"
#include "table/table_layout.h"

namespace {

// Computes where each seat's stack rests and how the cards of its hand fan out. placeSeat sets the
// rest pose, from fixed values for seat 1 and from an arc parameter for the others, then has
// placeHandCard pose each card, and lets the game's hook and stack shifts adjust the result. A
// card's pose starts from its place b in the fan, is shaped by plainFan or longFan, and is changed
// by farSeatFan for seats other than 1. The player count, the view and tableFacts() steer all of
// this, so a change in them needs the seats placed again.
constexpr double pi = 3.14159;

}  // namespace

// Spreads the seats over slots 2 to 6, with the last seat in 6. Four players put seats 2, 3, 4 in
// slots 2, 4, 6; five put seats 2 to 5 in slots 2, 3, 5, 6. Seat 1 gets 4 as well, so callers must
// tell it apart themselves.
int32_t seatSlot(int32_t s) {
  int32_t p = playerCount;
  if (p < 3) return 4;
  int32_t slot = 4;
  if (s == 2) slot = 2;
  if (s == 3 && p > 4) slot = 3;
  if (s == p) slot = 6;
  if (s == p - 1 && p > 4) slot = 5;
  return slot;
}

// The limit lies just above 4:3 (1.3333), which therefore does not count as wide.
bool isWideScreen() { return screenAspect > 1.3433333; }

// [SECTION] seat places

namespace {

void placeUserSeat(TCardPose& r) {
  bool m = tableFacts().seatsOnWideArc;
  r = m ? TCardPose{510, 205, 345, -20, 10, 1} : TCardPose{470, 230, 345, -20, 10, 1};
  if (isViewFromAbove()) {
    r.y = -20;
    r.rotX = -42;
    r.z = m ? 240 : 250;
  }
}

// The arc parameter of seat s: -1 for seat 2, +1 for the last seat.
double arcStart(int32_t s) {
  int32_t p = playerCount;
  if (p <= 2) return 0;  // the parameter is set to 0 for two seats anyway
  // Five players give seats 2 to 5 the values -1, -1/3, 1/3 and 1.
  return ((double(s) - 2) / (p - 2) - 0.5) * 2;
}

void placeSeatM(TCardPose& r, double t, bool open) {
  int32_t p = playerCount;
  const TSeatArc& a = tableFacts().seatArc;
  t = a.scale * t + a.shift;
  if (open) t += a.openShift;
  if (isWideScreen()) t *= a.wideScreenScale;
  // Two players discard the scale and shifts above; the open hand's 0.13 below still applies.
  if (p == 2) t = 0;
  if (p == 3) t *= 0.8;
  if (p == 4) t *= 0.9;
  r.rotX = 9;
  if (open) t -= 0.13;
  // Taken before t shrinks by 0.98: the turn and the place use slightly different parameters.
  r.rotY = float(180 - 70 * t);
  t *= 0.98;
  r.rotZ = 0;
  double x = 1.3 * (1050 * std::sin(t) - 90 * t * t - 300 * t) + 770;
  r.x = float(x);
  r.z = float(1.3 * (120 * t - 1100 * std::cos(t)) - 160);
  r.y = 155;
  if (isViewFromAbove()) {
    r.z = float(1.3 * (135 * t - 1100 * std::cos(t)) - 160 + 270);
    r.rotY = float(175 - 100 * t);
    r.x = float(std::nearbyint(0.9 * x) + 30);
  }
}

void placeSeatO(TCardPose& r, int32_t s, double t, bool open) {
  int32_t p = playerCount;
  const TGameCallbacks& facts = tableFacts();
  if (p <= 2) {
    t = 0;
  } else {
    t *= 0.98;
    if (p == 3) t *= 0.8;
    if (p == 4) t *= 0.9;
    if (p == 3) t *= facts.seatArc.threeSeatScale;
    t *= facts.seatArc.scale;
    t += facts.seatArc.shift;
  }
  r.rotX = 9;
  if (open) t -= 0.13;
  r.rotY = float(180 - 70 * t);
  if (facts.longSeatArc) {
    // Replaces the turn above and must come before t moves by 0.06, which is meant for x and z
    // alone.
    r.rotY = float(180 - 90 * t);
    t -= 0.06;
  }
  r.rotZ = 0;
  double arc = facts.longSeatArc ? 1155 : 1050;
  r.x = float(arc * std::sin(t) + 720 - 90 * t * t - 300 * t + 50);
  r.z = float(-160 - 1100 * std::cos(t) + 120 * t);
  r.y = 125;
  const uint8_t view = isViewFromAbove() ? seatViewAbove : isViewFromSide() ? seatViewSide : seatViewNormal;
  for (const TSeatCorrection& c : facts.seatCorrections) {
    // Matching corrections add up, and the view from above goes before the one from the side.
    if (!(c.views & view) || c.seat != s) continue;
    r.rotX += c.rotX;
    r.rotY += c.rotY;
    r.rotZ += c.rotZ;
    r.x += c.x;
    r.y += c.y;
    r.z += c.z;
  }
}

// Every seat but the user's turns toward the table's middle.
void turnTowardMiddle(TCardPose& r) {
  const TGameCallbacks& facts = tableFacts();
  // Runs after the seat corrections, so their rotY is scaled here too.
  r.rotY = facts.seatTurnScale * r.rotY + facts.seatTurnShift;
  if (isViewFromAbove()) r.z += 380;
}

}  // namespace

void placeSeat(TSpieler& stack, bool open, float n) {
  int32_t s = stack.stackNo;
  TCardPose& r = stack.restPose;
  if (s == 1) {
    placeUserSeat(r);
  } else {
    double t = arcStart(s);
    if (tableFacts().seatsOnWideArc) placeSeatM(r, t, open);
    else placeSeatO(r, s, t, open);
    turnTowardMiddle(r);
  }
  // Cards that land at once are never seen in their fan.
  if (!tableFacts().seatCardsWithoutFan && !tableLandsAtOnce)
    for (int32_t i = 1; i <= stackUsed(stack); i++) placeHandCard(stack, i, n);
  // The hook sees the finished place and fan; the stack shifts come after it and add to whatever
  // rest pose it leaves.
  gamePlaceSeat(stack, open, n);
  applyGameSeatOffsets(stack);
}

// [SECTION] the hand fan

namespace {

struct TFan {
  double b;
  TCardPose p;
  float extra2;
};

// The tilted far fans' turn of their cards, by the number of cards: from above and from the side.
struct TFanTurn {
  float maxCards, rotZ, rotYScale, rotYAdd;
};
constexpr TFanTurn skatAboveTurns[] = {
    {3, -40, 0.7f, 8}, {5, -42.5f, 0.8f, 6}, {7, -45, 0.9f, 4}, {8, -46.25f, 0.93f, 3},
    {1e9f, -47.5f, 0.95f, 2}};
constexpr TFanTurn skatSideTurns[] = {
    {3, -40, 0.7f, 8}, {4, -42.5f, 0.8f, 6}, {5, -45, 0.9f, 4}, {6, -47.5f, 0.95f, 2}};

template <size_t N>
void applyFanTurn(TFan& f, float n, const TFanTurn (&turns)[N]) {
  // The first row with room for n wins: from above, 5 cards take the row of -42.5. With more cards
  // than the last row allows, the angles stay as they were.
  for (const TFanTurn& t : turns) {
    if (n > t.maxCards) continue;
    f.p.rotZ = float(t.rotZ * f.b);
    f.p.rotY = t.rotYScale * f.p.rotY + t.rotYAdd;
    return;
  }
}

double fanPlace(int32_t s, int32_t i, float n) {
  const THandSpread& spread = tableFacts().handSpread;
  double b = 0.3;  // a fan of one card
  // One card would divide by zero below. Five cards run from -1 through 0 to 1 before the spread.
  if (n != 1) {
    b = ((double(i) - 1) / (double(n) - 1) - 0.5) * 2;
    b *= s == 1 ? spread.user : spread.others;
  }
  if (n == 3) b *= 0.8;
  if (n == 2) b *= 0.5;
  if (isViewFromAbove() && tableFacts().handsShiftedFromAbove) b -= 0.1;
  if (s != 1) b *= 0.5;
  if (s == 1) b *= spread.userNarrowing;
  return b;
}

void plainFan(TFan& f, const THandFanShape& shape, float n) {
  double b = f.b;
  f.p.rotZ = float(shape.rotZ * b);
  f.p.rotY = float(shape.rotY * b);
  f.p.rotX = float(b >= 0 ? 12 * b : 5 * b);
  f.p.x = float(shape.x * b);
  f.extra2 = shape.bend;
  if (isViewFromAbove() && tableFacts().handsShiftedFromAbove) {
    f.p.x = float(130 * b + 50);
    f.p.rotY = 0.9f * f.p.rotY - 10;
    f.p.rotZ *= 0.75f;
  }
  double c = std::cos(0.8 * pi * b);
  f.p.y = float(-5 * c);
  // The two ends rise unevenly: with 5 cards z is about 91 at b = 1 and about -13 at b = -1.
  double z = 25 * b * (n / 5.0 + 0.2) - c;
  if (b > 0) z += 60 * b * b;
  if (b < 0) z += 16 * b * b;
  f.p.z = float(z);
}

void longFan(TFan& f, float n) {
  double b = f.b * 1.15;
  if (n <= 10) b *= n / 20.0 + 0.5;
  double x = 200 * b, z = 80 * b, y = -20 * std::cos(0.5 * pi * b);
  if (n >= 30) {
    // Widening starts from 0 at 30 cards and stops growing at 70, where m reaches 20.
    double m = std::fmin(20.0, (n - 30) / 2.0);
    x *= 1 + 0.022 * m;
    z *= 1 + 0.022 * m;
    y = 20 - 40 * std::cos(0.4 * pi * b - 0.03);
    if (screenAspect >= 1.6) {
      x = (1 + 0.033 * m) * x - 0.9 * m;
      z *= 1 + 0.033 * m;
      y = 40 - 60 * std::cos(0.3 * pi * b - 0.06);
    }
    if (isViewFromAbove()) {
      x *= 1 + 0.022 * m;
      z *= 1 + 0.022 * m;
      y = 40 - 60 * std::cos(0.3 * pi * b - 0.12);
    }
  }
  if (n <= 20) z *= n / 40.0 + 0.5;
  if (b > 0) z += 30 * b * b;
  // Written back because farSeatFan computes its angles and heights from the scaled place.
  f.b = b;
  f.p = TCardPose{float(x), float(y), float(z), float(3 * b), float(-12 * b), float(-12 * b)};
  f.extra2 = 3;
}

void farSeatFan(TFan& f, int32_t s, float n) {
  double b = f.b;
  const TGameCallbacks& facts = tableFacts();
  const bool tilted = facts.farFan == farFanTilted, flat = facts.farFan == farFanFlat;
  if (isViewFromAbove()) {
    f.p.rotX = 40;
    if (tilted) {
      f.extra2 *= 0.7f;
      f.p.rotY *= 0.4f;
      f.p.x = 1.05f * f.p.x - 10;
      applyFanTurn(f, n, skatAboveTurns);
      f.p.y = float(-80 * std::cos(0.5 * pi * b) - 20);
    } else if (flat) {
      f.p.rotX = 0;
      f.extra2 *= 0.8f;
      f.p.rotY *= 0.2f;
      f.p.rotZ = float(-50 * b);
      f.p.y = float(-80 * std::cos(0.5 * pi * b));
    }
  }
  // With farFansFlatInEveryView the view from above passes through both parts: the scales multiply
  // (a flat fan's extra2 by 0.8 twice, 0.64), while plain assignments take the later value.
  if (s == 1 || !(isViewFromSide() || facts.farFansFlatInEveryView)) return;
  if (tilted) {
    f.extra2 *= 0.8f;
    f.p.rotY *= 0.3f;
    f.p.x *= 0.5f;
    // Stands for more than 6 cards, which skatSideTurns does not cover.
    f.p.rotZ = float(-50 * b);
    applyFanTurn(f, n, skatSideTurns);
    f.p.y = float(-80 * std::cos(0.5 * pi * b));
  } else if (flat) {
    f.p.rotX = 0;
    f.extra2 *= 0.8f;
    f.p.rotY *= 0.3f;
    f.p.x *= 0.5f;
    f.p.rotZ = float(-50 * b);
    f.p.y = isViewFromSide() ? float(-80 * std::cos(0.5 * pi * b)) : -40.0f;
  }
}

}  // namespace

void placeHandCard(TSpieler& stack, int32_t i, float n) {
  if (i < 1 || i > slotCapacity) return;
  int32_t s = stack.stackNo;
  const TGameCallbacks& facts = tableFacts();
  TFan f{fanPlace(s, i, n), TCardPose{}, 6};
  // Only plainFan uses this choice; a long hand fan ignores it.
  const bool fewSeats = facts.fewSeatsFarFan && playerCount <= 3 && s != 1;
  if (facts.longHandFan) {
    longFan(f, n);
  } else {
    plainFan(f, fewSeats ? *facts.fewSeatsFarFan : facts.handFan, n);
  }
  if (s != 1) farSeatFan(f, s, n);
  TCardSlot& slot = stack.slots[i];
  slot.pose = f.p;
  slot.poseFlag = 1;
  slot.poseExtra[0] = 0.4f;
  slot.poseExtra[1] = f.extra2;
}

void layOpenHandWide(int32_t seat) {
  if (seat < 2 || seat > stackCount) return;
  TSpieler& stack = sp[seat];
  const int32_t own = stack.stackNo;
  stack.stackNo = 1;  // the fan of the user's hand, whose cards show their indices
  for (int32_t i = 1; i <= stackUsed(stack); i++) placeHandCard(stack, i, float(stackUsed(stack)));
  // Put back because the number decides the seat's place and its stack shifts elsewhere.
  stack.stackNo = own;
}

// [SECTION] game offsets

void applyGameSeatOffsets(TSpieler& stack) {
  // Adds to the pose in place, so it must run once after each fresh placing; a second call would
  // shift the stack again.
  for (const TStackShift& o : tableFacts().stackShifts) {
    if (o.stack != stack.stackNo) continue;
    stack.restPose.x += o.x;
    stack.restPose.y += o.y;
    stack.restPose.z += o.z;
  }
}
