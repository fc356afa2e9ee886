// Drawing the stacks: the walk over piles and seats per pass and sweep, and the face rules
// that decide each card's sides, texture, name and shade request.
//
// [SECTION] small questions
// [SECTION] order
// [SECTION] front texture
// [SECTION] sides of pile cards
// [SECTION] sides of seat cards
// [SECTION] the open table
// [SECTION] the request
// [SECTION] the walk
#include "table/draw_stacks.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/env_param.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "table/draw_card.h"
#include "core/program_state.h"
#include "table/shadows.h"
#include "table/table_core_hooks.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_pictures.h"
#include "table/table_questions.h"

bool pileDepthFirst = true;
uint32_t pilesInDepthFirst = 0;

namespace {

// [SECTION] small questions

bool validCard(const TCardSlot& c) { return c.card.t >= 1 && c.card.t <= 99; }

// The decision panel accepts a pile or table click.
bool decisionOpen() { return cg.gs.bl.pilesSelectable || cg.gs.bl.tableSelectable; }


// "Effekte Detail" at its two lowest levels, and at its lowest.
bool effectsLow() { return appopt.effectLevelMedium; }
bool effectsLowest() { return appopt.effectLevelLow; }

// A slot beyond the stack's count counts as resting: nothing moves there.
bool slotResting(int32_t stack, int32_t index) {
  if (index < 1 || index > stackUsed(sp[stack])) return true;
  return !sp[stack].slots[index].moving;
}

// [SECTION] the meld table's facts

// Stack 12 is the meld table (Rommé with Gin Rummy, Canasta).
bool meldTableShown() { return cg.gs.meldTableInUse != 0 && tableFacts().meldTable != nullptr; }
bool canastaSideView() { return tableFacts().meldsUprightInSideView && isViewFromSide(); }

// What the walk and the requests read of each meld, taken once per walk over the stacks.
struct TMeldFacts {
  int32_t own = 0, other = 0;
  int32_t size[61] = {};
  int32_t owner[61] = {};
  bool fits[61] = {};      // pass 1: the user's selection may be laid off on the meld
  bool layOff = false;     // a lay-off is running
};
TMeldFacts meldFacts;

void readMeldFactsNow() {
  meldFacts = TMeldFacts{};
  if (!meldTableShown()) return;
  meldTableMeldCounts(meldFacts.own, meldFacts.other);
  meldFacts.own = std::clamp(meldFacts.own, 0, 20);
  meldFacts.other = std::clamp(meldFacts.other, 0, 40);
  meldFacts.layOff = meldTablePlacing();
  THand meld{};
  for (int32_t n = 1; n <= 60; n++) {
    if (!(n <= meldFacts.own || (n >= 21 && n <= 20 + meldFacts.other))) continue;
    meldTableGetMeld(n, meld);
    meldFacts.size[n] = handUsed(meld);
    meldFacts.owner[n] = meldTableOwner(n);
    if (drawPass == 1) meldFacts.fits[n] = meldTableSelectionFits(n);
  }
}

int32_t meldOfSlot(int32_t index) {
  const int32_t n = sp[12].slots[index].meldNo;
  return n >= 1 && n <= 60 ? n : 0;
}

int32_t faceTexture(const TCard& card) {
  if (card.f < 1 || card.f > 4 || card.t < 1 || card.t > 32) return 0;
  return cardFaceTextures[card.f][card.t];
}

// [SECTION] the open table

// Blackjack's table: every card lies as the game says, face up or down, for all to see.
bool openTable() { return tableFacts().seatCardsShowFaceUp; }
bool closedStack(int32_t stack) {
  return stack >= 0 && stack < 32 && ((tableFacts().closedStacks >> stack) & 1u) != 0;
}
// A card of the played-out pile, or one on its way there.
bool discardBound(int32_t stack, const TCardSlot& c) {
  const int32_t pile = tableFacts().discardPile;
  return pile > 0 && (stack == pile || (c.moving && c.dstStack == pile));
}
// The place a card flies to takes it face down.
bool landsFaceDown(const TCardSlot& c) { return !gameCardFaceUp(c.dstStack, c.dstIndex); }
// At the low effect levels a closed stack's resting middle cards, hidden under their
// neighbours, are drawn only at every third index. A card in flight is always drawn.
bool thinnedOut(int32_t index, int32_t count, const TCardSlot& c) {
  return effectsLow() && !c.moving && index != 1 && index != count && index % 3 != 0;
}

}  // namespace

// [SECTION] order

bool drawsStackReversed(int32_t stack, int32_t sweep) {
  bool reversed;
  if (stack >= 11)
    reversed = false;
  else if (tableFacts().wonPilesInSeatOrder)
    reversed = !((stack >= 1 && stack <= playerCount) || (stack >= 7 && stack <= playerCount + 6));
  else if (tableFacts().seatHandsInOrder)
    reversed = !(stack >= 1 && stack <= playerCount);
  else
    reversed = stack != 1;
  if (tableFacts().handsTurnWithView && stack >= 1 && stack <= playerCount) {
    if (drawPass == 4) reversed = !reversed;
    if (isSeatHandOpen(stack) && !(tableFacts().sideSeatsFaceUser && isViewFromAbove())) reversed = !reversed;
  } else if (sweep == 2 && drawPass == 4) {
    reversed = !reversed;
  }
  return reversed;
}

bool hidesPassedCardFace(int32_t stack, int32_t index) {
  if (!tableFacts().passedCardsHidden || cg.gs.step == 99) return false;
  if (stack < 1 || stack > stackCount || index < 1 || index > stackUsed(sp[stack])) return false;
  const TCardSlot& c = sp[stack].slots[index];
  if (!c.moving) return false;
  const int32_t pc = playerCount;
  auto wonPile = [pc](int32_t s) { return s >= 8 && s <= pc + 6; };
  auto opponent = [pc](int32_t s) { return s >= 2 && s <= pc; };
  if ((c.srcStack == 11 || wonPile(c.srcStack)) && opponent(c.dstStack)) return true;
  if (opponent(c.srcStack) && (c.dstStack == 11 || wonPile(c.dstStack))) return true;
  return wonPile(c.srcStack) && c.dstStack >= -pc && c.dstStack <= -2;
}

namespace {

// [SECTION] front texture

int32_t pileFrontTexture(int32_t stack, int32_t index, const TCardSlot& c) {
  int32_t tex = faceTexture(c.card);
  const int32_t pass = drawPass;
  const bool open = openTable();
  if (c.moving) {
    if (c.dstStack >= -10 && c.dstStack <= -2 && c.srcStack != 12 && c.srcStack != 13 && c.srcStack != 16 && !open)
      tex = plainCardTexture;
    // On the open table a card shows its face on its way only when it lands face up.
    if (open && c.dstStack >= -10 && c.dstStack <= -1 && landsFaceDown(c)) tex = plainCardTexture;
    auto closed = [](int32_t s) { return s == 11 || s == 15; };
    if (tableFacts().stockStaysClosed && pass == 4 && closed(c.dstStack) && closed(c.srcStack)) tex = plainCardTexture;
    if (c.dstStack == c.srcStack && c.dstStack != 12 && c.dstStack != 13 && (!open || landsFaceDown(c)))
      tex = plainCardTexture;
  }
  if (pass == 4) {
    // The mirror must not show the underside of a closed card: a plain card, and the stock's
    // bottom card nothing at all while the user is to act (but with a trump turned up under
    // the stock, which the mirror shows lying there, or a card the open table shows).
    const bool trumpShown = tableFacts().trumpShown != nullptr && tableFacts().trumpShown();
    const bool shownOpen = open && !landsFaceDown(c);
    if (stack == 11 && !decisionOpen() && inputState == 1 && !trumpShown && !shownOpen)
      tex = index == 1 ? 0 : plainCardTexture;
    else if (!c.moving && !shownOpen)
      tex = plainCardTexture;
    // The shoe and the played-out pile hold closed cards, and so do the cards going there.
    if (open && ((closedStack(stack) && (!c.moving || discardBound(stack, c))) || (c.moving && closedStack(c.dstStack))))
      tex = plainCardTexture;
    if (tableFacts().centreFacesInMirror && stack == 12) tex = faceTexture(c.card);
    if (tableFacts().middleFacesInSideView && isViewFromSide() && (stack == 12 || c.dstStack == 12))
      tex = faceTexture(c.card);
  }
  if (hidesPassedCardFace(stack, index)) tex = plainCardTexture;
  return tex;
}

int32_t seatFrontTexture(int32_t stack, int32_t index, const TCardSlot& c, TDrawRequest& r) {
  int32_t tex = faceTexture(c.card);
  const int32_t pass = drawPass;
  if (pass == 4) {
    if (isStockOrTrickPile(stack)) tex = plainCardTexture;
    if (tableFacts().stockStaysClosed && c.moving && c.dstStack == 11) tex = plainCardTexture;
  }
  if (hidesPassedCardFace(stack, index)) tex = plainCardTexture;
  if (pass == 4 && tableFacts().sideSeatsFaceUser && isViewFromAbove() && (stack == 2 || stack == 3) &&
      (!c.moving || c.animType == 2) && !isSeatHandOpen(stack)) {
    tex = plainCardTexture;
    r.front = true;
  }
  if (pass == 4 && tableFacts().middleFacesInSideView && isViewFromSide() && c.dstStack == 12)
    tex = faceTexture(c.card);
  if (openTable() && c.moving && c.dstStack >= -10 && c.dstStack <= -2 && landsFaceDown(c)) tex = plainCardTexture;
  return tex;
}

// [SECTION] sides of pile cards

// The meld table's own rules: only melds the user's selection fits take picks; the mirror
// shows moving meld cards, a running lay-off and Canasta's long melds from below; at the
// lowest detail a closed canasta draws every other card.
void meldTableSides(int32_t index, int32_t sweep, const TCardSlot& c, TDrawRequest& r) {
  const int32_t pass = drawPass, n = meldOfSlot(index);
  if (pass == 1 && !meldFacts.fits[n]) r.front = r.back = false;
  if (pass == 4 && (c.moving || (meldFacts.layOff && !effectsLowest()))) {
    r.back = sweep == 2;
    r.front = false;
    r.noShade = true;
  }
  const bool canasta = tableFacts().wildCardMelds;
  if (pass == 4 && canasta && !c.moving && !effectsLowest() && meldFacts.size[n] >= 7) {
    r.back = sweep == 2;
    r.noShade = true;
  }
  if (effectsLowest() && canasta && !c.moving && !meldFacts.layOff && cg.gs.pendingMove == 0) {
    const int32_t m = meldFacts.size[n], p = c.meldPos;
    if (m >= 7 && (m - p) % 2 != 0) r.front = r.back = false;
  }
}

// The open table's shoe and played-out pile: their resting cards, and every card of or for
// the played-out pile, show the back; the mirror shows the backs of resting cards in the
// first sweep and the (plain) faces in the second.
void closedPileSides(int32_t stack, int32_t index, int32_t sweep, const TCardSlot& c, TDrawRequest& r) {
  const int32_t count = stackUsed(sp[stack]);
  if (drawPass == 0) {
    r.front = r.back = true;
    if (!c.moving || discardBound(stack, c)) {
      r.front = false;
      r.back = !thinnedOut(index, count, c);
    }
  } else if (drawPass == 4) {
    if (!c.moving) r.back = sweep == 1;
    r.front = sweep == 2 && !thinnedOut(index, count, c);
  }
}

void pileSides(int32_t stack, int32_t index, int32_t sweep, const TCardSlot& c, TDrawRequest& r) {
  const int32_t pass = drawPass;
  const int32_t count = stackUsed(sp[stack]);
  if (!c.moving) {
    if (stack == 11 || stack == 15 || (stack > 15 && tableFacts().perSeatPilesFaceDown))
      r.front = false;  // the stock, the skat and the piles that take the stock's places lie face down
    else
      r.back = false;
  }
  if (pass == 2) {
    r.front = true;
    r.back = false;
  } else if (pass == 4) {
    std::swap(r.front, r.back);  // the mirror shows the underside
  }
  bool marked = false;
  const bool quiet = (r.front || r.back) && !c.moving && slotResting(stack, index + 1);
  // A lit card of the best hand keeps its full drawing at low effects.
  const bool lit = isChipGame() && pokerCardHighlight(stack, index) > 0;
  if (quiet && effectsLow() && !lit) {
    marked = true;
    if (pass == 2 && !isTopVisibleCard(stack, index)) r.front = r.back = false;
    if (stack == 12 && pass == 4) {
      r.back = c.animType == 4;
      r.front = false;
    } else if (stack == 12 && pass == 2) {
      r.front = c.animType == 4 || tableFacts().centreFacesAtLowEffects;
      r.back = false;
    }
    if ((pass == 1 || pass == 4) && isStockOrTrickPile(stack) && index != 1 && index != count && index % 4 != 0)
      r.front = r.back = false;
    if (pass == 0 && isStockOrTrickPile(stack) && index > 1 && index < count - 1 && index % 2 != 0)
      r.front = r.back = false;
  } else if (quiet && !effectsLow() && stack == 12 && pass == 4) {
    marked = true;
    r.back = c.animType == 4;
    r.front = false;
  }
  if (pass == 4) {
    r.back = r.back && sweep == 1;
    r.front = r.front && sweep == 2;
    if (stack != 11 && !isStockOrTrickPile(stack) && !c.moving && !marked) {
      r.back = sweep == 2;
      r.front = false;
    }
  }
  if (stack == 12 && tableFacts().centreBothSides && !effectsLowest() && (pass == 2 || pass == 4)) r.front = r.back = true;
  if (stack == 12 && tableFacts().centreFacesInMirror && pass == 4) r.front = true;
  if (stack == 12 && meldTableShown()) meldTableSides(index, sweep, c, r);
  if (openTable() && closedStack(stack)) closedPileSides(stack, index, sweep, c, r);
  if (pass == 3 && stack == 12) r.front = false;
  if (pass == 4 && isViewFromSide() && c.moving && c.dstStack == -1 && c.t > 0.9f) r.front = r.back = false;
  if (pass == 4 && tableFacts().trickBothSidesInMirror && isViewFromSide() && (stack == 12 || c.dstStack == 12))
    r.front = r.back = true;
  if (pass == 4 && canastaSideView() && (stack == 12 || c.dstStack == 12)) {
    r.back = true;
    r.front = sweep == 2;
    r.noShade = true;
  }
}

// [SECTION] sides of seat cards

// War's seat piles lie face down: the back shows but in the shine pass, and in the pick pass
// only the top card of the seat the open decision names; the face shows while the card moves,
// and in the shine and mirror passes or on the piles from 15 on (never in the pick pass).
void faceDownPileSides(int32_t stack, int32_t index, const TCardSlot& c, TDrawRequest& r) {
  const int32_t pass = drawPass;
  const bool top = index == stackUsed(sp[stack]);
  const bool asked = decisionOpen() && cg.gs.bl.pileA == cg.gs.akspieler;
  r.back = pass != 2 && (pass != 1 || (asked && top));
  r.front = c.moving || ((pass == 2 || pass == 4 || stack > 14) && pass != 1);
  if ((pass == 2 || pass == 4) && !c.moving && r.front) {
    if (effectsLowest()) r.front = index % 3 == 0;
    else if (effectsLow()) r.front = index % 2 == 0;
  }
}

// The open table's seats. The user's face-down cards lie face to the cloth, so the mirror
// shows their faces (in "17 und 4" only the first card's). In the visible pass the user's
// cards and the cards in flight draw both sides, their pose turning the right one up; the
// other seats' resting cards, and cards for the played-out pile, show the side the game
// names: a face-up card held toward its owner would turn its back to the viewer and vanish.
void openSeatSides(int32_t stack, int32_t index, int32_t sweep, const TCardSlot& c, TDrawRequest& r) {
  const int32_t pass = drawPass;
  if (pass == 4 && stack == 1 && !gameCardFaceUp(1, index) && (index == 1 || !blackjackIs17und4())) {
    r.front = sweep == 2;
    r.back = false;
  }
  if (pass != 0 || sp[stack].gliding) return;
  r.front = r.back = true;
  const bool resting = !c.moving || c.animType == 1;
  if (stack == 1 || !(resting || discardBound(stack, c))) return;
  if (closedStack(stack)) {
    r.front = false;
    r.back = !thinnedOut(index, stackUsed(sp[stack]), c);
  } else {
    r.front = gameCardFaceUp(stack, index);
    r.back = !r.front;
  }
}

void seatSides(int32_t stack, int32_t index, int32_t sweep, const TCardSlot& c, TDrawRequest& r) {
  const int32_t pass = drawPass;
  const int32_t count = stackUsed(sp[stack]);
  const bool still = !c.moving || c.animType == 1;
  if (still) {
    // Hands are held face toward their owner.
    if (stack == 1)
      r.back = false;
    else
      r.front = false;
  }
  if (sp[stack].gliding) {
    r.front = r.back = true;
  } else if (isSeatHandOpen(stack)) {
    r.front = true;
    r.back = false;
  }
  if (pass == 2) {
    r.front = true;
    r.back = false;
  }
  if (pass == 4 && stack == 1 && still) r.front = r.back = false;
  if (pass == 4) {
    r.back = r.back && sweep == 1;
    r.front = r.front && sweep == 2;
    if (isStockOrTrickPile(stack)) {
      r.front = sweep == 1;
      r.back = false;
    }
  }
  const bool anything = r.front || r.back;
  const TCardSlot* next = index + 1 <= count ? &sp[stack].slots[index + 1] : nullptr;
  const bool bothResting = !c.moving && (next == nullptr || !next->moving);
  const bool oneDealt = c.animType == 2 || (next != nullptr && next->animType == 2);
  if (appopt.detailLevel <= 3 && anything && (bothResting || oneDealt)) {
    if (isStockOrTrickPile(stack) && !isTopVisibleCard(stack, index) &&
        ((pass == 4 && index % 2 == 1) || (pass == 2 && index % 3 != 0)))
      r.front = r.back = false;
    if (stack == 1 && pass == 4 && effectsLowest()) r.front = r.back = false;
    if (stack != 1 && pass == 2 && !tableFacts().longStacksDrawnWhole && count >= 10 && index != 1 && index != count &&
        index % 2 == 1)
      r.front = r.back = false;
  }
  if (openTable()) openSeatSides(stack, index, sweep, c, r);
  if (tableFacts().seatPilesFaceDown) faceDownPileSides(stack, index, c, r);
  if (pass == 4 && isViewFromSide() && stack == 1) r.front = r.back = false;
  if (stack == 14 && index == 1 && pass == 2) r.front = r.back = false;
  // An announced marriage of the computer shows its faces to the user.
  if (pass != 2 && gameShownHandCard(stack, index)) {
    r.front = c.moving;
    r.back = true;
    r.faceOnBack = true;
  }
}

bool takesPart(int32_t stack, int32_t index, const TCardSlot& c) {
  if (!validCard(c)) return false;
  const bool pile = stack >= 11;
  if (pile) {
    if (drawPass == 1 && !decisionOpen() && index != 1 && index != stackUsed(sp[stack])) return false;
    if (pickNamesMode && !(decisionOpen() && (cg.gs.bl.pileA == stack || cg.gs.bl.pileB == stack))) return false;
    return true;
  }
  // A card the rules refuse is drawn in the pick pass with its name as well: it hides the
  // cards beneath it, so a click on it is refused instead of reaching a playable card through it.
  if (pickNamesMode && !tableCoreHooks.isPickSeat(stack)) return false;
  return true;
}

}  // namespace

// [SECTION] the request

TDrawRequest cardDrawRequest(int32_t stack, int32_t index, int32_t sweep) {
  TDrawRequest r;
  if (stack < 1 || stack > stackCount || index < 1 || index > stackUsed(sp[stack])) return r;
  const TCardSlot& c = sp[stack].slots[index];
  if (!takesPart(stack, index, c)) return r;
  r.front = r.back = true;
  const bool pile = stack >= 11;
  if (pile) {
    r.pickName = stack * 200 + (index >= 200 ? 1 : index);
    r.frontTexture = pileFrontTexture(stack, index, c);
    pileSides(stack, index, sweep, c, r);
  } else {
    r.pickName = stack * 100 + index;
    seatSides(stack, index, sweep, c, r);
    r.frontTexture = seatFrontTexture(stack, index, c, r);
    if (drawPass == 4 && tableFacts().trickBothSidesInMirror && c.moving && c.dstStack == 12) r.front = r.back = true;
  }
  if (tableFacts().stockShadedAfterPlay && stack == 11 && sp[14].count == 1) r.shade = true;
  if (stack == 12 && meldTableShown() && shadesUnplayableCards(12) && cg.gs.step != 9 && cg.gs.step != 10) {
    const int32_t owner = meldFacts.owner[meldOfSlot(index)], seat = cg.gs.akspieler;
    const bool own = tableFacts().meldsOwnedBySide ? meldTableSameSide(seat, owner) : owner == seat;
    if (!own) r.shade = true;
  }
  if (r.noShade) r.shade = false;
  if (isChipGame() && stack <= playerCount) {
    // A chip game's seat is shaded exactly while it is out of the hand.
    if (!pile) r.shade = chipSeat(stack).state == 2;
  } else if (stack == 1 && shadesUnplayableCards(1)) {
    r.shade = true;
  }
  return r;
}

// [SECTION] the walk

namespace {

void drawSide(int32_t stack, int32_t index, const TDrawRequest& r) {
  const TCardSlot& c = sp[stack].slots[index];
  currentPickName = r.pickName;
  const float b = c.poseExtra[1], g = c.poseExtra[0];
  const TCardPose& p = c.pose;
  if (r.front)
    drawCard(r.frontTexture, c.poseFlag, 0, p.x, p.y, p.z, cardModelWidth, cardModelHeight, 5, b, g, p.rotX,
             p.rotY, p.rotZ, 0, stack, index, r.shade);
  if (r.back)
    drawCard(r.faceOnBack ? r.frontTexture : cardBackTexture, c.poseFlag, 1, std::nearbyint(p.x), p.y, p.z, cardModelWidth, cardModelHeight, 5, b,
             g, p.rotX, p.rotY, p.rotZ, 0, stack, index, r.shade);
}

// The meld table's cards take their poses from their melds before they are drawn (but the
// Joker a running lay-off sends back, which keeps its own flight).
void placeMeldCard(int32_t index) {
  TCardSlot& c = sp[12].slots[index];
  const TCardPose place = meldTableCardPose(c.meldNo, 0, 0);
  sp[12].restPose = place;
  sp[12].pose = place;
  const TMeldLayOffView layOff = meldFacts.layOff ? meldTableLayOff() : TMeldLayOffView{};
  if (layOff.running && layOff.jokerSwap && layOff.swapJokerSlot == index) return;
  meldTableCardTarget(c.meldNo, c.meldPos, index, 0, c);
}

// Below this many resting cards a pile's covered pixels are too few to pay for the depth pass.
constexpr int32_t kPileDepthFirstCards = 4;
// Every this many cards from the top down, a resting card goes into depth first: each card
// below is then shaded only in the strip its next such card above leaves uncovered.
constexpr int32_t kPileDepthStep = 8;

// Resting cards of the pile drawn into depth alone where their faces are opaque, before the pile
// is drawn bottom up, so that the renderer skips the pixels they cover anyway. The picture stays
// the same: where such a card is opaque, its colour replaces whatever lies below it, and what
// lies above it is nearer and still drawn. Only resting cards lie below the top one in the walk
// (a card in flight drawn before it could blend its edge over a covered card), and the depth
// test is the one the cards are drawn with (equal depths pass: a card passes over its own depth).
void writePileDepthFirst(int32_t stack, int32_t count, int32_t sweep) {
  int32_t top = 0;
  while (top < count && !sp[stack].slots[top + 1].moving) top++;
  if (top < kPileDepthFirstCards || vtl.developerSwitch7) return;
  GLint renderMode = 0, depthFunc = 0;
  glGetIntegerv(GL_RENDER_MODE, &renderMode);
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  if (renderMode != GL_RENDER || depthFunc != GL_LEQUAL || !depthWrites || !glIsEnabled(GL_DEPTH_TEST) ||
      glIsEnabled(GL_STENCIL_TEST))
    return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GEQUAL, 1.0f);
  struct TSheetOnly {
    TSheetOnly() { cardSheetOnly = true; }
    ~TSheetOnly() { cardSheetOnly = false; }
  } sheetOnly;
  for (int32_t index = top; index > 1; index -= kPileDepthStep) {
    const TDrawRequest r = cardDrawRequest(stack, index, sweep);
    if (r.front || r.back) drawSide(stack, index, r);
  }
  glPopAttrib();
  pilesInDepthFirst++;
}

// The stacks whose cards each rest on the one before: the centre's piles, and the seats' where
// the game keeps them as piles (War).
bool drawnAsPile(int32_t stack) {
  return stack >= 11 || (stack >= 1 && stack <= playerCount && tableFacts().seatStacksArePiles);
}

void drawStack(int32_t stack, int32_t sweep) {
  clearShadowOutline(shadowOutlinePile);
  const int32_t count = stackUsed(sp[stack]);
  const bool reversed = stack >= 11 ? sweep == 1 : drawsStackReversed(stack, sweep);
  const bool melds = stack == 12 && meldTableShown();
  if (drawPass == 0 && drawnAsPile(stack) && !reversed && !melds && pileDepthFirst)
    writePileDepthFirst(stack, count, sweep);
  struct TCardRun {
    TCardRun() { beginCardRun(); }
    ~TCardRun() { endCardRun(); }
  } run;
  static TMeldWalk walk;
  walk.steps = 0;
  if (melds && (drawPass == 4 || (drawPass == 0 && canastaSideView()))) buildMeldWalk(canastaSideView(), count, walk);
  for (int32_t j = 1; j <= count; j++) {
    int32_t index = reversed ? count + 1 - j : j;
    if (melds) {
      index = meldWalkSlot(walk, j, index);
      if (index == 0) continue;
      placeMeldCard(index);
    }
    const TDrawRequest r = cardDrawRequest(stack, index, sweep);
    // The developer switch that hides every card.
    if ((r.front || r.back) && !vtl.developerSwitch7) drawSide(stack, index, r);
  }
}

int32_t lastSeat() {
  const int32_t beyond = tableFacts().stacksWalkedAsSeats;
  const int32_t last = beyond > 0 ? playerCount + beyond : cg.seatCount;
  return last < stackCount ? last : stackCount;
}

}  // namespace

void readMeldTableFacts() { readMeldFactsNow(); }

int32_t meldWalkSlot(const TMeldWalk& walk, int32_t j, int32_t plain) {
  if (j > walk.steps) return plain;
  const int32_t slot = walk.slot[j];
  if (slot < 1 || slot > stackUsed(sp[12]) || sp[12].slots[slot].meldNo != walk.meld[j]) return 0;
  return slot;
}

void buildMeldWalk(bool backwards, int32_t count, TMeldWalk& walk) {
  walk.steps = 0;
  int32_t own = 0, other = 0;
  meldTableMeldCounts(own, other);
  own = std::clamp(own, 0, 20);
  other = std::clamp(other, 0, 40);
  int32_t order[60], melds = 0;
  if (backwards) {
    for (int32_t n = 20 + other; n >= 21; n--) order[melds++] = n;
    for (int32_t n = own; n >= 1; n--) order[melds++] = n;
  } else {
    for (int32_t n = 1; n <= own; n++) order[melds++] = n;
    for (int32_t n = 21; n <= 20 + other; n++) order[melds++] = n;
  }
  THand meld{};
  for (int32_t i = 0; i < melds && walk.steps < count; i++) {
    meldTableGetMeld(order[i], meld);
    const int32_t size = handUsed(meld);
    for (int32_t k = 1; k <= size && walk.steps < count; k++) {
      const int32_t p = backwards ? size + 1 - k : k;
      const int32_t slot = meld.k[p].hi;
      if (backwards && slot > count) continue;
      walk.steps++;
      walk.slot[walk.steps] = slot;
      walk.meld[walk.steps] = order[i];
    }
  }
}

void drawAllStacks() {
  const TDecisionBlock& bl = cg.gs.bl;
  if (drawPass == 1 && !(cg.gs.akspieler == 1 || (decisionOpen() && bl.pileA == cg.gs.akspieler))) return;
  readMeldTableFacts();
  const int32_t first = 1, last = lastSeat();
  pileCount = 6;
  const int32_t firstSweep = drawPass == 4 ? 1 : 2;
  static constexpr int32_t kPiles[] = {16, 15, 13, 12, 11};  // 14, the copy of pile 12's card, never
  // The centre's stacks, the copy among them, from the first pile to the last.
  static constexpr int32_t kCentreFirst = *std::ranges::min_element(kPiles);
  static constexpr int32_t kCentreLast = *std::ranges::max_element(kPiles);
  for (int32_t sweep = firstSweep; sweep <= 2; sweep++)
    for (int32_t stack : kPiles) drawStack(stack, sweep);
  for (int32_t sweep = firstSweep; sweep <= 2; sweep++)
    for (int32_t seat = first; seat <= last; seat++) {
      // A range reaching the per-seat piles past the centre passes the centre's stacks: the piles
      // the walk above has drawn (drawn again, their edges would blend twice) and 14, the copy.
      if (seat >= kCentreFirst && seat <= kCentreLast) continue;
      // The pick pass draws only the seats whose cards take picks: the user's, in Old Maid the
      // hands drawn from.
      if (drawPass != 1 || tableCoreHooks.isPickSeat(seat)) drawStack(seat, sweep);
    }
}
