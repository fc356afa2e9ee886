// The motion code and variation of a queued move, by its kind: which curves, lifts, flips
// and flutters the animation adds to the card's path.
#include "engine/env_param.h"
#include "platform/random.h"
#include "table/animation.h"
#include "table/move_internal.h"
#include "core/program_state.h"
#include "table/stack_ops.h"
#include "table/table_game_hooks.h"

namespace {

float rnd() { return static_cast<float>(tableRandomReal()); }

// With probability 1/2 add 0x80 (the flutter runs the other way), then with 1/2 add 1.
int32_t coinFlips(int32_t code) {
  // Added, not or-ed, since decodeMotion undoes the sum by subtraction: 0x94F1 + 0x80 = 0x9571 has
  // bit 0x80 clear, yet it still decodes to a rest of 0xE1, with 0x80 set.
  if (rnd() < 0.5f) code += 0x80;
  // A last digit of 1 becomes 2, which flutter shows with flag 1 instead of 0; a last digit of 0
  // becomes 1 and so gains a flutter.
  if (rnd() < 0.5f) code += 1;
  return code;
}

bool isWonPileOfSeat(int32_t stack) {
  // With four players the second range is 15 to 18.
  return (stack >= 7 && stack <= 10) || (stack >= 15 && stack <= playerCount + 14);
}

bool middleExchange() { return tableFacts().middleExchangeFlights && cg.gs.phase == 4 && cg.gs.step == 4; }

void drawMotion(TCardSlot& slot, const TMoveArgs& a) {
  if (tableFacts().drawnToStockTurns && a.dstStack == 11) slot.motion = 0x12141;
  else slot.motion = a.option == 0 ? coinFlips(0x2021) : 0x12121;
  slot.variation = a.option == 0 ? rnd() : 0.5f;
}

void stockMauMotion(TCardSlot& slot, const TMoveArgs& a) {
  int32_t code = a.dstStack == 11 ? 0x13331 : 0x3231;
  slot.motion = a.option == 0 ? coinFlips(code) : code;
  slot.variation = a.option == 0 ? rnd() : 0.5f;
}

void dealMotion(TCardSlot& slot, const TMoveArgs& a) {
  const TGameCallbacks& facts = tableFacts();
  if (facts.dealsFlyStraight) {
    slot.motion = 0x2020;
    // The variation stays as it was: 0x2020 decodes to a rest of 0, so no flutter reads it.
    return;
  }
  int32_t code;
  if (isWonPileOfSeat(a.srcStack)) {
    if (facts.passesCards && cg.gs.subState == 0) code = a.dstStack == -1 ? 0x101 : 0x2020;
    else code = a.srcStack == 7 || a.srcStack == 15 ? 0xD08 : 0x60;
  } else {
    code = a.dstStack == -1 ? 0xD09 : 0x201;
  }
  if (a.option == 0) {
    code = coinFlips(code);
  } else {
    // A given option replaces chance: the code gets the step of 1 and never the reversal by 0x80.
    code += 1;
    slot.option = a.option;
  }
  // Set after the coin flips, so chance cannot alter these codes. 0x1230 decodes to a rest of
  // 0x220, the flip and the lift-off.
  if (middleExchange() && a.srcStack == 16) code = a.dstStack == -1 ? 0 : 0x1230;
  // Must stay last, as it overrides each code chosen above, the middle exchange's included.
  if (facts.cardsSlideLow) code = 0x2021;
  slot.motion = code;
  slot.variation = a.option == 0 ? 1.0f : 0.8f;
}

void curvedMotion(TCardSlot& slot, const TMoveArgs& a) {
  const TGameCallbacks& facts = tableFacts();
  int32_t d = a.dstStack;
  if (facts.passesCards && ((d >= 8 && d <= playerCount + 6) || (d >= 15 && d <= playerCount + 14))) {
    slot.motion = 0x2020;
    return;
  }
  if (d == 11) {
    if (a.srcStack == 1) slot.motion = 0x161;
    else if (facts.stockFlightTouches && a.srcStack == 2 && isViewFromAbove()) slot.motion = 0x8889;
    else slot.motion = 0x8C89;
    return;
  }
  if (a.srcStack == 1) {
    slot.motion = facts.lowFlightsOverMelds ? 0x3091 : 0x1071;
  } else {
    slot.motion = coinFlips(facts.trickFlightTouches && sp[12].count > 0 ? 0x94F1 : 0x1471);
    slot.moveMark = 1;
  }
  slot.variation = rnd();
  // A variation of 0 flattens the flutter's wave, and the delay queued with the move is replaced.
  if (middleExchange()) {
    slot.variation = 0;
    slot.startDelay = 0.05f;
  }
}

}  // namespace

void chooseFlightMotion(TCardSlot& slot, const TMoveArgs& a) {
  switch (a.kind) {
    case 8: slot.motion = 0x2020; return;
    case 7: drawMotion(slot, a); return;
    case 16: slot.motion = 0x12241; return;
    case 14:
      // 0x2120 is 0x2020 plus bit 0x100, which brings in tossBit.
      slot.motion = tableFacts().trickFlightTouches && a.srcStack == 12 && a.dstStack == 7 && !isViewFromAbove()
                        ? 0x2120 : 0x2020;
      return;
    // Kinds 17 to 21 get their shape from the kind itself in computeMovePath and basePath, so the
    // code adds nothing.
    case 15: case 17: case 18: case 19: case 20: case 21: slot.motion = 0; return;
    case 5: slot.motion = 0x2020; return;
    case 4: stockMauMotion(slot, a); return;
    case 3: dealMotion(slot, a); return;
    default:
      // The curved argument counts only for kinds that have no case above.
      if (a.curved) curvedMotion(slot, a);
      else slot.motion = 0;
      return;
  }
}
