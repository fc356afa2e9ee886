// The table's questions to the games, with the safe overrides, and its own questions.
#include "table/table_questions.h"

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/program_state.h"
#include "engine/env_param.h"
#include "table/card_window_points.h"
#include "table/move_internal.h"
#include "table/stack_ops.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_layout.h"

namespace {

// While this is false the game's hooks below are not asked: no card is legal, no card follows, and
// all cards count as selectable.
bool expectsCard() { return cg.gs.bl.cardsSelectable != 0; }

}  // namespace

bool isSeatHandOpen(int32_t seat) {
  if (drawPass == 2) return false;  // the shadow volumes are those of a closed hand
  return gameIsSeatHandOpen(seat);
}

bool isLegalCard(const TCard& card) { return expectsCard() && gameIsLegalCard(card); }

bool isLegalFollow(const TCard& card, const TCard& ledCard) {
  return expectsCard() && gameIsLegalFollow(card, ledCard);
}

bool allCardsSelectable() { return !expectsCard() || gameAllCardsSelectable(); }

// The tests run in order and the last match wins: with shadeMode 2, laying off allowed and a
// deadwood limit set, shade goes true, false, true.
bool shadesUnplayableCards(int32_t stack) {
  bool shade = envParam.shadeMode > 1;
  if (tableFacts().shadeByMeldRules) {
    if (gameMayLayOffOnOthers()) shade = false;
    if (cg.gs.step == 6 && stack == 1) shade = true;
    if (gameDeadwoodLimit()) shade = true;
  }
  return shade;
}

namespace {

TCardPose skatOpenHand(TCardPose p, int32_t seat) {
  if (seat == 2) {
    p.x -= 160;
    p.z += 100;
  } else if (!isViewFromAbove()) {
    p.x -= 100;
    if (seat == 3) p.z -= 100;
    p.rotY -= 180;
  }
  return p;
}

TCardPose laidOpenHand(int32_t seat) {
  // placeSeat gets a scratch copy, so the pose it works out does not replace the restPose kept in
  // sp. Each call overwrites the same static copy.
  static TSpieler copy;
  copy = sp[seat];
  placeSeat(copy, true, float(copy.count));
  TCardPose p = copy.restPose;
  p.x -= 120;
  // Halves the turn away from 180 degrees: 200 becomes 10, 160 becomes -10.
  p.rotY = (p.rotY - 180) * 0.5f;
  if (!isViewFromAbove()) return p;
  p.rotX -= 10;
  if (tableFacts().openHandsAtSeatFromAbove) {
    // Where the closed hand lay, the side seats' moved into the window by half a card, the
    // last seat's back from the user's chips.
    const int32_t slot = seatSlot(seat);
    // Only x and z come from the closed hand; y and the angles stay those of the laid pose. With
    // two players slot 2 is also the last: x + 90 and z - 250.
    p.x = sp[seat].restPose.x + (slot == 2 ? 90 : slot == playerCount ? -90 : 0);
    p.z = sp[seat].restPose.z - (slot == playerCount ? 250 : 0);
    return p;
  }
  switch (seatSlot(seat)) {
    case 2:
      p.x += 180, p.rotY -= 25, p.rotX -= 10;
      if (isWideScreen()) p.x -= 110;
      break;
    case 6:
      p.x -= 180, p.rotY += 30, p.rotX -= 10;
      if (isWideScreen()) p.x += 110;
      break;
    case 3: p.x -= 100, p.z -= 100; break;
    case 5: p.x += 100, p.z -= 100; break;
    default: break;
  }
  return p;
}

}  // namespace

TCardPose getOpenHandPos(const TCardPose& restPose, int32_t seat) {
  if (seat < 1 || seat > stackCount) return restPose;
  // This branch moves the pose passed in and skips the window check; the other ignores restPose
  // and lays the hand out from sp.
  if (tableFacts().sideSeatsFaceUser) return skatOpenHand(restPose, seat);
  TCardPose p = laidOpenHand(seat);
  if (tableFacts().openHandsShiftedRight) {
    p.x += 80;
    if (cg.gs.tutorialMode) p.z += 550;
  }
  // Seen from above the far seat's hand reaches past the window's top: it comes down.
  return card_window::keptInWindow(p, seat, stackUsed(sp[seat]), false, true);
}

bool isTopVisibleCard(int32_t stack, int32_t index) {
  if (stack < 1 || stack > stackCount) return false;
  const TSpieler& s = sp[stack];
  if (stackUsed(s) < index) return false;
  if (index == 1) return true;
  // Passes over moving cards from the top down, stopping at 1: with five slots used and 4 and 5
  // moving, card 3 is the top.
  int32_t i = stackUsed(s);
  while (i > 1 && s.slots[i].moving) i--;
  return i == index;
}

bool isStockOrTrickPile(int32_t stack) {
  if (stack == 11) return true;
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  return t != nullptr && t->wonPilesStacked && stack >= 7 && stack <= 10;
}

int32_t topCardSuit() {
  const TCard& top = sp[14].slots[1].card;
  int32_t wished = gameWishedSuit();
  // A wish counts only while the top card has role 33; otherwise the card's own suit holds.
  if (gameCardRole(top.t) == 33 && wished != 0) return wished;
  return top.f;
}

bool isCanastaSideView() { return tableFacts().meldsUprightInSideView && isViewFromSide(); }
