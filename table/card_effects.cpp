// Per-game card effects: Blackjack tilts face-down cards of a hand toward their owner (the
// user's always, another seat's while its turn mark shows), so a card dealt face down tilts
// as it arrives and one leaving for the shoe straightens as it goes.
#include "table/card_effects.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include <string>
#include <utility>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/meld_table_calls.h"
#include "table/seat_markers.h"
#include "engine/dialog_numbers.h"
#include "engine/engine_form.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "engine/skins.h"
#include "engine/text_width.h"
#include "table/animation.h"
#include "table/card_light.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/seat_plates.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_look.h"
#include "table/table_pictures.h"

// [SECTION] Blackjack's hand tilt

namespace {
// How far right of its place the user's hidden card is held seen from above, in table units
// at the table's scale: a card's width and a gap.
constexpr float kHiddenCardAside = 1.2f * cardModelWidth;
}  // namespace

TCardTilt blackjackTiltOffsets(int32_t seat, int32_t j, float f, float s, bool hidden, bool is17und4) {
  TCardTilt o;
  if (seat == 1) {
    o.y = 110 * f;
    o.z = 155 * f - 40 * f * (1 - s);
    o.rotX = -38.5f * f - 40 * f * (1 - s);
    o.bend = (hidden ? -13 : -12) * f;
    return o;
  }
  if (is17und4) {
    o.y = -150 * f + 30 * f * j * (3 * (1 - s) + 1);
    o.z = -63 * f;
    o.rotX = 28 * f;
    o.bend = -9.6f * f;
  } else {
    const float g = 1 - f;
    o.y = -205 * (1 - g * g) * s * s;
    o.z = -63 * f - 30 * f * (1 - s);
    o.rotX = 24 * f + 30 * f * (1 - s);
    o.bend = (hidden ? -10.9f : -10.3f) * f;
  }
  o.z += (1 - s) * f * 50 * (0.02f * j + 0.8f);
  o.y -= 50 * f * ((1 - s) + 0.05f) * (6 - j);
  return o;
}

namespace {

float turnMarkFade(int32_t seat) {
  return seat >= 1 && seat <= tableSeatSlots ? panelElementFade(elTurnMarker[seat]) : 0.0f;
}

bool pendingKindArcOrFan(const TCardSlot& c) {
  if (c.queueIndex < 1 || c.queueIndex > pendingMoveCount) return false;
  const uint8_t kind = pendingMoves[c.queueIndex].kind;
  return kind == moveArc || kind == moveFan;
}

}  // namespace

TBlackjackTilt blackjackHandTilt(int32_t stack, int32_t index) {
  TBlackjackTilt r;
  if (!tableFacts().faceDownCardsPeeked || stack < 1 || stack > stackCount || index < 1 || index > sp[stack].count)
    return r;
  const TCardSlot& c = sp[stack].slots[index];
  // The card on its way: the seat it leaves or reaches, and how far it is.
  int32_t seat = 0;
  bool hidden = false;
  float t = 0;
  if (stack <= playerCount && c.moving && (c.dstStack == 11 || pendingKindArcOrFan(c))) {
    seat = stack;
    hidden = !gameCardFaceUp(stack, index) || c.animType == 6;
    t = 1 - c.t;
  } else if (stack == 11 && c.moving) {
    seat = std::abs(c.dstStack);
    if (seat >= 1 && seat <= playerCount) {
      hidden = !gameCardFaceUp(seat, c.dstIndex);
      t = c.t;
    }
  }
  if (gameCardFaceUp(stack, index) && !hidden) return r;
  const int32_t dealer = blackjackDealerSeat();
  const TGameState& gs = cg.gs;
  float f = 0;
  if (hidden) {
    if (seat == 1) f = t;
    else if (!(gs.step >= 10 && gs.subState != 6 && seat != dealer)) f = t * turnMarkFade(seat);
  } else if (stack == 1) {
    f = 1;
  } else if (stack >= 2 && stack <= playerCount && gs.phase == 4 && (gs.step < 10 || gs.subState == 6)) {
    f = turnMarkFade(stack);
  }
  const float s = gs.tableScale > 0 ? gs.tableScale : 1;
  f *= s;
  if (gameAllPlayersDone() && stack == dealer) f = 0;
  const int32_t tiltSeat = hidden ? seat : stack, j = hidden ? c.dstIndex : index;
  r.offsets = blackjackTiltOffsets(tiltSeat, j, f, s, hidden, blackjackIs17und4());
  // Seen from above, the user's hidden card held up toward the user would lie across the
  // face-up cards below it: it is held up beside them, right of the hand.
  if (tiltSeat == 1 && isViewFromAbove()) r.offsets.x = kHiddenCardAside * f;
  r.onFlight = hidden && c.moving;
  return r;
}

// [SECTION] the meld table and the highlights

namespace {

bool meldGame() { return tableFacts().meldTable != nullptr; }
bool meldTableSlot(int32_t stack, int32_t index) {
  return stack == 12 && cg.gs.meldTableInUse != 0 && meldGame() && index >= 1 && index <= sp[12].count;
}
bool canastaSideView() { return tableFacts().meldsUprightInSideView && isViewFromSide(); }
float arch(float t) { return 1 - (2 * t - 1) * (2 * t - 1); }
float sinPi(float t) { return std::sin(float(M_PI) * t); }

TCardPose mixPose(const TCardPose& a, const TCardPose& b, float t) {
  auto mix = [t](float from, float to) { return to * t + from * (1 - t); };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.rotX, b.rotX), mix(a.rotY, b.rotY), mix(a.rotZ, b.rotZ)};
}

// The position p' that position p of the laid-onto meld takes after the lay-off.
int32_t newPosition(const TMeldLayOffView& v, int32_t p) {
  if (v.newPositions == nullptr || p < 1 || p > handUsed(*v.newPositions)) return p;
  const int32_t q = v.newPositions->k[p].hi;
  return q >= 1 ? q : p;
}

}  // namespace

void takeMeldTablePlace(int32_t stack, int32_t index) {
  if (!meldTableSlot(stack, index) || meldTablePlacing()) return;
  TCardSlot& c = sp[12].slots[index];
  meldTableCardTarget(c.meldNo, c.meldPos, index, 0, c);
}

float meldSlideHop(float t, int32_t p, int32_t pNew, bool jokerSwap, int32_t swapPosition) {
  float h = pNew > p ? 0.8f : 0.0f;
  if (jokerSwap && pNew > swapPosition) h += 1.0f;
  return pNew >= p ? (160 * sinPi(t) + 260 * arch(t)) * h : 0.0f;
}

float meldIncomingHop(const TMeldLayOffView& v, int32_t q, float w, bool canasta, bool wildOverOthers) {
  const int32_t n = v.newPositions ? handUsed(*v.newPositions) : 0;
  float h = 0;
  if (n >= 1 && q > v.newPositions->k[1].hi) h = 0.5f;
  if (v.jokerSwap && v.swapPosition < q) h += 0.5f;
  if (h > 0 && n >= 1 && q > v.newPositions->k[n].hi) h += 0.5f;
  int32_t below = 0;
  for (int32_t i = 1; i <= n; i++) below += v.newPositions->k[i].hi < q ? 1 : 0;
  h += 0.1f * float(q - below - 1);
  if (canasta && wildOverOthers) h += 0.5f;
  const float e = std::max(w - (canasta ? 0.1f : 0.05f), 0.0f);
  h *= e * w;
  return (130 * sinPi(w) + 240 * arch(w)) * h;
}

void blendMeldTablePlace(int32_t stack, int32_t index, bool plate, TCardPose& stackPose, TCardPose& pose) {
  if (!meldTableSlot(stack, index)) return;
  const TMeldLayOffView v = meldTableLayOff();
  if (!v.running || (v.jokerSwap && index == v.swapJokerSlot)) return;
  float t = std::clamp(v.t, 0.0f, 1.0f);
  if (canastaSideView()) t = std::min(1.3f * t, 1.0f);
  TCardSlot& c = sp[12].slots[index];
  const TCardPose q0 = meldTableCardPose(c.meldNo, 0, 1), q1 = meldTableCardPose(c.meldNo, 1, 2);
  stackPose = mixPose(q0, q1, t);
  // A meld that changes rows dips on its way.
  if (q0.z != q1.z) stackPose.y -= 200 * arch(t);
  if (c.meldNo != v.meld) return;
  c.moving = 0;
  const int32_t p = c.meldPos, pNew = newPosition(v, p);
  if (plate) return;
  TCardSlot t0 = c, t1 = c;
  meldTableCardTarget(v.meld, p, index, 0, t0);
  meldTableCardTarget(v.meld, pNew, index, 1, t1);
  const TCardPose slide = mixPose(t0.pose, t1.pose, t);
  pose.x = slide.x;
  pose.y = slide.y;
  pose.z = slide.z;
  // The user's raised cards settle as they slide.
  if (cg.gs.akspieler == 1) {
    if (canastaSideView()) pose.y += c.flight.y * (1 - t);
    else pose.z += c.flight.z * (1 - t);
  }
  if (!canastaSideView()) pose.z += meldSlideHop(t, p, pNew, v.jokerSwap, v.swapPosition);
}

void incomingMeldHop(int32_t stack, int32_t index, float w, TCardPose& pose) {
  if (!meldGame() || cg.gs.meldTableInUse == 0 || canastaSideView()) return;
  if (stack < 1 || stack > stackCount || index < 1 || index > sp[stack].count) return;
  const TCardSlot& c = sp[stack].slots[index];
  if (!c.moving || c.dstStack != 12 || stack == 12) return;
  const TMeldLayOffView v = meldTableLayOff();
  if (!v.running || stack != v.source || v.cardSlots == nullptr || v.cardPositions == nullptr) return;
  int32_t q = 0;
  for (int32_t i = 1; i <= handUsed(*v.cardSlots) && q == 0; i++)
    if (v.cardSlots->k[i].hi == index && i <= handUsed(*v.cardPositions)) q = v.cardPositions->k[i].hi;
  const bool canasta = tableFacts().wildCardMelds;
  bool wildSelected = false;
  const THand& sel = cg.gs.bl.selhand;
  for (int32_t i = 1; i <= handUsed(sel); i++) wildSelected = wildSelected || gameIsWildCard(sel.k[i]);
  pose.z += meldIncomingHop(v, q, std::clamp(w, 0.0f, 1.0f), canasta, !gameIsWildCard(c.card) && wildSelected);
}

float sideViewMeldHop(const TCardSlot& c) {
  if (!canastaSideView() || !c.moving || c.t <= 0) return 0;
  if (c.dstStack == 12 && c.srcStack != 12) return 2 * sinPi(c.t) * c.t * c.t * 3.5f;
  if (c.srcStack == 12 && c.dstStack != 12) return 2 * sinPi(1 - c.t) * (1 - c.t) * (1 - c.t) * 3.5f;
  return 0;
}

bool meldHighlightShown() {
  const int32_t top = vtl.topDialog;
  if (!(screenMode == 1 || (top != 0 && (top == dlgGameList || top == vtl.boxDialog)))) return false;
  return !(dlgHelpPanel != 0 && vtl.diags.valid(dlgHelpPanel) && vtl.diags[dlgHelpPanel].open != 0);
}

void applyCardHighlight(int32_t stack, int32_t index, bool plate, bool& highlight, float& strength) {
  highlight = false;
  strength = 0;
  if (isChipGame() && !gameChipArcTable()) {
    // Poker: the best hand of the seat under the pointer rises and rocks; no highlight flag.
    const float h = pokerCardHighlight(stack, index);
    if (h <= 0) return;
    if (stack == 12) glTranslatef(0, 0, 16 * h / 502);
    glRotatef(2.2f * h * std::sin(float(M_PI) * wobblePhase / 18), 1, 0, 0);
    wobblePhaseDrawn = true;
    return;
  }
  if (!meldTableSlot(stack, index)) return;
  TCardSlot& c = sp[12].slots[index];
  // In the side view a meld card on its way fades from the mirror by its progress: the flag
  // with strength t, read by the reflection alone (the card neither rises nor rocks).
  if (c.moving && drawPass == 4 && canastaSideView()) {
    highlight = true;
    strength = c.t;
    return;
  }
  const bool choosing = cg.gs.akspieler == 1 && handUsed(cg.gs.bl.selhand) > 0 &&
                        (cg.gs.step == 2 || cg.gs.step == 3);
  if (choosing || !meldHighlightShown() || c.moving) return;
  const int32_t owner = meldTableOwner(c.meldNo);
  float h = 0;
  if (owner > 1 && owner <= playerCount) h = plate ? 0.0f : seatLabelScale(owner);
  if (h > 0) {
    highlight = true;
    strength = h;
    if (canastaSideView()) glTranslatef(0, 16 * h / 502, 0);
    else glTranslatef(0, 0, 16 * h / 502);
    glRotatef(2.2f * h * std::sin(float(M_PI) * wobblePhase / 18), 1, 0, 0);
    wobblePhaseDrawn = true;
    c.animType = 4;
  } else if (c.animType == 4) {
    c.animType = 0;
  }
}

// [SECTION] labels and plates

namespace {
constexpr float kPixel = 1.0f / 639.0f;
}  // namespace

// [SECTION] the side view's meld plate

bool meldPlateIteration(int32_t stack, int32_t index, bool backSide, int32_t pass, int32_t texture) {
  return pass == 0 && !backSide && texture != 0 && isViewFromSide() && meldTableSlot(stack, index) &&
         sp[12].slots[index].meldPos == 1;
}

std::vector<TDrawnPlate>& drawnMeldPlates() {
  static std::vector<TDrawnPlate> plates;
  return plates;
}

void drawMeldPlate(int32_t index) {
  const float s = cg.gs.tableScale > 0 ? cg.gs.tableScale : 1;
  const TCardSlot& c = sp[12].slots[index];
  float a = 35 * s;
  glTranslatef(-8 * s * kPixel, (0.7f * cardModelHeight * s + 3 * s) * kPixel, -0.7f * a * kPixel);
  glRotatef(-90, 1, 0, 0);
  float b = (0.88f * cardModelWidth + 11) * s;
  // The plate reaches to the meld's last card that stays: at rest or on its way in.
  THand meld{};
  meldTableGetMeld(c.meldNo, meld);
  int32_t j = 1, m = index;
  for (int32_t p = handUsed(meld); p >= 2 && j == 1; p--) {
    const int32_t slot = meld.k[p].hi;
    if (slot < 1 || slot > sp[12].count) continue;
    const TCardSlot& e = sp[12].slots[slot];
    if (!e.moving || e.dstStack == 12) j = p, m = slot;
  }
  TCardSlot last = c, first = c;
  meldTableCardTarget(c.meldNo, j, m, 0, last);
  meldTableCardTarget(c.meldNo, 1, index, 0, first);
  b += 0.86f * (last.pose.x - first.pose.x);
  a += 0.86f * (last.pose.z - first.pose.z);
  glDisable(GL_LIGHTING);
  std::vector<TDrawnPlate>& plates = drawnMeldPlates();
  if (plates.size() < 64) {
    const float unit = backgroundUnit(11, 0);
    TDrawnPlate plate{c.meldNo, {}, b * unit, a * unit};
    glGetDoublev(GL_MODELVIEW_MATRIX, plate.frame.data());
    plates.push_back(plate);
  }
  drawDialogBackground(11, 30, 30, 0, 0, b, a, 1.0f, 0, 0);
}

// [SECTION] labels

// A pile's label from its game (pileLabel), in the card's frame: Go Fish's book counts beside
// the book piles from 15 on, the won-pile points of Schnapsen and Jass on the top card.
bool canastaStockCountShown(int32_t index, bool backSide) {
  if (!tableFacts().stockCountOnBack || !backSide || index < 1 || index > 10) return false;
  const int32_t count = stackUsed(sp[11]);
  if (index > count) return false;
  const TCardSlot& top = sp[11].slots[count];
  const bool topStays = !top.moving || top.animType == 1;
  if (index == count) return topStays;
  return index == count - 1 && !topStays && !sp[11].slots[index].moving;
}

std::vector<TDrawnLabel>& drawnCardLabels() {
  static std::vector<TDrawnLabel> labels;
  return labels;
}

namespace {
// Called right after drawTextPlate, whose frame the matrix still holds: the plate starts at its
// origin and runs right and down.
void noteLabel(int32_t stack, int32_t index, const std::string& text) {
  std::vector<TDrawnLabel>& labels = drawnCardLabels();
  if (labels.size() >= 64) return;
  TDrawnLabel l{stack, index, text, {}, 0, 0};
  glGetDoublev(GL_MODELVIEW_MATRIX, l.frame.data());
  l.middleX = (0.07f * textWidth(text, false) + 0.1f) * 0.6f * 0.97f / 2;
  l.middleY = -10.0f / 497;
  labels.push_back(std::move(l));
}
}  // namespace

int32_t meldOwnerLabel(int32_t index) {
  if (!meldTableSlot(12, index)) return 0;
  const TCardSlot& c = sp[12].slots[index];
  THand meld{};
  meldTableGetMeld(c.meldNo, meld);
  const int32_t owner = meldTableOwner(c.meldNo);
  return owner > 1 && handUsed(meld) >= 1 && c.meldPos == handUsed(meld) ? owner : 0;
}

namespace {

bool faceUp(const TGameCallbacks& t, int32_t stack, int32_t index) {
  return t.cardFaceUp != nullptr && t.cardFaceUp(stack, index);
}

// The card of a seat's hand that carries its value badge, 0 for none: the top card at rest
// once the second card shows (seat 1 also after its third card); else seat 1's first card
// while its hidden second card rests.
int32_t badgeCard(const TGameCallbacks& t, int32_t stack) {
  const int32_t n = stackUsed(sp[stack]);
  if (n < 1) return 0;
  if ((faceUp(t, stack, 2) || (stack == 1 && n > 2)) && !sp[stack].slots[n].moving) return n;
  if (faceUp(t, stack, std::max(2, n))) return 0;
  return stack == 1 && n >= 2 && faceUp(t, 1, 1) && !sp[1].slots[2].moving ? 1 : 0;
}

// The badge in the card's frame, under the labels' scale q; a side seat's badge turns toward
// the viewer with its place on the arc.
void drawHandBadge(const TGameCallbacks& t, int32_t stack, int32_t index, bool backSide, float s) {
  if (t.handBadge == nullptr || stack < 1 || stack > playerCount) return;
  if (cg.gs.tutorialMode != 0 && cg.gs.phase == 9) return;
  if (index != badgeCard(t, stack) || faceUp(t, stack, index) == backSide) return;
  const int32_t dealer = t.dealerSeat ? t.dealerSeat() : 0;
  const float q = 0.5f * s + 0.5f;
  const float w = 0.25f * cardModelWidth * q * kPixel;
  glPushMatrix();
  glScalef(q, q, q);
  if (stack == 1 && index == 1 && !faceUp(t, 1, 2))
    glTranslatef(w, 0.1f * cardModelHeight * q * kPixel, 200 * kPixel);
  else if (stack == dealer)
    glTranslatef(w, 0.1f * cardModelHeight * q * kPixel, 0);
  else
    glTranslatef(w, 0.5f * cardModelHeight * q * kPixel, 0);
  if (stack != 1 && stack != dealer && t.seatAngle != nullptr) {
    const float c = t.seatAngle(stack) - 95 + 180;
    glTranslatef(0, 0, 0.02f);
    glRotatef(c, 0, 0, 1);
    glTranslatef(-0.8f * c * kPixel, 0, 0);
    glTranslatef(0, (0.7f * c - 320) * kPixel, 0);
  }
  if (stack == 1 && backSide) {
    glTranslatef(0.04f, -0.02f, -0.04f);
    glRotatef(30, 1, 0, 0);
    glTranslatef(0, -0.1f * (1 - s), 0);
  }
  loadLookName(kLookCardLabel + stack);
  drawTextPlate(t.handBadge(stack), 0, false, 1.0f);
  glPopMatrix();
}

}  // namespace

void drawCardLabels(int32_t stack, int32_t index, bool backSide) {
  const float s = cg.gs.tableScale > 0 ? cg.gs.tableScale : 1;
  if (const TGameCallbacks* t = registeredGameCallbacks(cg.gameId); t != nullptr && t->handBadge != nullptr) {
    drawHandBadge(*t, stack, index, backSide, s);
    return;
  }
  if (stack == 11 && canastaStockCountShown(index, backSide)) {
    glPushMatrix();
    glScalef(s / 1.05f, s / 1.05f, s / 1.05f);
    if (isViewFromSide()) {
      glTranslatef(0, 150 * kPixel, 55 * kPixel);
      glRotatef(-37, 1, 0, 0);
      glRotatef(-180, 0, 0, 1);
      glTranslatef(-210 * kPixel, -130 * kPixel, -10 * kPixel);
    } else {
      glRotatef(-10, 1, 0, 0);
      glRotatef(-180, 0, 0, 1);
      glTranslatef(-210 * kPixel, -230 * kPixel, 30 * kPixel);
    }
    loadLookName(kLookCardLabel + stack);
    drawTextPlate(std::to_string(index), 0, false, 1.0f);
    noteLabel(stack, index, std::to_string(index));
    glPopMatrix();
    return;
  }
  if (stack == 12) {
    if (const int32_t owner = meldOwnerLabel(index); owner > 0) {
      glPushMatrix();
      if (isViewFromSide()) {
        glScalef(s / 0.82f, s / 0.82f, s / 0.82f);
        glTranslatef(0, 150 * kPixel, 55 * kPixel);
        glRotatef(-55, 1, 0, 0);
      }
      loadLookName(kLookCardLabel + stack);
      drawTextPlate(std::to_string(owner), 0, false, 1.0f);
      noteLabel(stack, index, std::to_string(owner));
      glPopMatrix();
      return;
    }
  }
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  if (t == nullptr || t->pileLabel == nullptr || stack < 1 || stack > stackCount) return;
  const int32_t count = stackUsed(sp[stack]);
  const bool books = t->bookPileLabels;
  if (books ? (stack < 15 || stack > playerCount + 14 || index != (stack == 15 ? count : 1)) : index != count) return;
  std::string text;
  if (!gamePileLabel(stack, text)) return;
  const int32_t kind = t->pileLabelKind ? t->pileLabelKind(stack) : 0;
  glPushMatrix();
  if (books && stack == 15) {
    glRotatef(90, 0, 0, 1);
    glTranslatef(90 * kPixel, -180 * kPixel, 50 * kPixel);
  } else if (books) {
    glRotatef(-90, 0, 0, 1);
    glTranslatef(-270 * kPixel, -50 * kPixel, 50 * kPixel);
  }
  loadLookName(kLookCardLabel + stack);
  drawTextPlate(text, kind, false, 1.0f);
  noteLabel(stack, index, text);
  glPopMatrix();
}
