// Go Fish's rules and the card table's hooks for its layout.
//
// [SECTION] seats and counts
// [SECTION] books and the end
// [SECTION] the card table's hooks
#include "games/family/gofish_rules.h"

#include <algorithm>

#include "core/card_order.h"
#include "core/cg.h"
#include "games/family/war_rules.h"
#include "core/program_state.h"
#include "table/card_window_points.h"

// [SECTION] seats and counts

TGoFishArea& goFishArea() { return gameArea<TGoFishArea>(cg.gs.goFish); }

// At least two seats, so wrapSeat never divides by zero.
int32_t goFishSeats() { return std::clamp(playerCount, 2, 6); }

namespace {
int32_t wrapSeat(int32_t s) {
  int32_t n = goFishSeats();
  // The remainder of a negative number is negative in C++, hence the added n: with four seats,
  // seat 0 gives -1, then 3, and so seat 4.
  return ((s - 1) % n + n) % n + 1;
}
}  // namespace

int32_t goFishSeatFromCurrent(int32_t k) {
  int32_t s = cg.gs.akspieler;
  // Order 2 counts seat numbers down, other values count up: from seat 1 of four, k = 1 gives seat
  // 4 or seat 2.
  return wrapSeat(goFishArea().fishSeatOrder == 2 ? s - k : s + k);
}

int32_t goFishSeatBack(int32_t k) {
  int32_t s = cg.gs.akspieler;
  return wrapSeat(goFishArea().fishSeatOrder == 2 ? s + k : s - k);
}

int32_t goFishCardCount(int32_t seat) { return seat >= 1 && seat <= 6 ? stackUsed(sp[seat]) : 0; }

int32_t goFishParseLimit(const std::string& text) { return warParseLimit(text); }

void goFishInitSortKeys() {
  // Rank position by rank code: 7, 8, 9, jack, queen, king, ten, ace, 2..6, joker.
  static constexpr int32_t position[15] = {0, 14, 15, 16, 18, 19, 20, 17, 21, 9, 10, 11, 12, 13, 22};
  // Weights 1..4 under steps of 4 keep the ranks apart: the aces (position 21) get keys 37..40,
  // the kings (20) 41..44.
  static constexpr int32_t weight[5] = {0, 4, 1, 2, 3};  // clubs, spades, hearts, diamonds
  for (int f = 1; f <= 4; f++)
    for (int t = 1; t <= 14; t++) cardValues[f][t] = cardValues0[f][t] = (30 - position[t]) * 4 + weight[f];
}

int32_t goFishFitDealCount(int32_t dealCount, int32_t seats) {
  // The default comes before the cap, so 4 becomes 7 and only 9 can be cut to 8: six times 8 is 48
  // cards.
  if (dealCount < 5 || dealCount > 9) dealCount = 7;
  return seats >= 6 ? std::min(dealCount, 8) : dealCount;
}

// [SECTION] books and the end

int32_t goFishFindBooks() {
  TGoFishArea& a = goFishArea();
  a.bookSize = a.pairsVariant ? 2 : 4;
  // Emptied before the seat check, so that a call that finds nothing leaves no earlier book behind
  // for goFishBookInHand.
  a.bookCards.anz = 0;
  int32_t seat = cg.gs.akspieler;
  if (seat < 1 || seat > 6) return 0;
  const TSpieler& hand = sp[seat];
  for (int32_t i = 1; i <= stackUsed(hand); i++) {
    int32_t rank = hand.slots[i].card.t;
    int32_t held = 0;
    for (int32_t j = 1; j <= stackUsed(hand); j++) held += hand.slots[j].card.t == rank ? 1 : 0;
    // The first slot whose rank is held often enough decides: with pairs, 7 9 9 7 gives the sevens
    // in slots 1 and 4.
    if (rank == 0 || held < a.bookSize) continue;
    for (int32_t j = 1; j <= stackUsed(hand) && a.bookCards.anz < a.bookSize; j++) {
      if (hand.slots[j].card.t != rank) continue;
      TCard c = hand.slots[j].card;
      // goFishBookInHand looks the card up again by this slot, so the number holds only while the
      // hand keeps its order.
      c.hi = static_cast<int16_t>(j);
      handaddk(a.bookCards, c);
    }
    return rank;
  }
  return 0;
}

bool goFishBookInHand() {
  const TGoFishArea& a = goFishArea();
  const int32_t seat = cg.gs.akspieler;
  if (seat < 1 || seat > 6 || a.bookCards.anz != (a.pairsVariant ? 2 : 4)) return false;
  const TSpieler& hand = sp[seat];
  for (int32_t i = 1; i <= a.bookCards.anz; i++) {
    const TCard& c = a.bookCards.k[i];
    if (c.hi < 1 || c.hi > stackUsed(hand)) return false;
    const TCard& held = hand.slots[c.hi].card;
    if (held.t != c.t || held.f != c.f || c.t != a.bookCards.k[1].t) return false;
  }
  return true;
}

int32_t goFishBookCount(int32_t k) {
  int32_t pile = k < 14 ? k + 14 : k;
  if (pile < 1 || pile > stackCount) return 0;
  // Whole division: a part book counts for nothing, so 7 cards in fours are one book.
  return stackUsed(sp[pile]) / (goFishArea().pairsVariant ? 2 : 4);
}

bool goFishOthersHaveNoCards() {
  for (int32_t s = 1; s <= goFishSeats(); s++)
    if (s != cg.gs.akspieler && goFishCardCount(s) > 0) return false;
  return true;
}

bool goFishAllHandsEmpty() {
  for (int32_t s = 1; s <= goFishSeats(); s++)
    if (goFishCardCount(s) > 0) return false;
  return true;
}

bool goFishIsOver() { return stackUsed(sp[11]) == 0 && goFishAllHandsEmpty(); }

// [SECTION] the card table's hooks

void goFishTableLayout() {
  // A reference, so the shifts change the rest pose itself and would add up if it were not reset
  // before another call. The seat piles are placed relative to it and so come last.
  TCardPose& stock = sp[11].restPose;
  stock.x += 570;
  stock.z -= 440;
  stock.rotZ = 60;
  sp[11].pose = stock;
  goFishLayoutSeatPiles();
}

void goFishLayoutSeatPiles() {
  const int32_t n = std::clamp(playerCount, 1, 6);
  const TSpieler& stock = sp[11];
  for (int32_t s = 1; s <= n; s++) {
    TSpieler& pile = sp[s + 14];
    TCardPose p = sp[s].restPose;
    if (s == 1) {
      p.x -= 420;
      p.z -= 200;
    } else {
      p.x = 0.94f * p.x + 0.06f * stock.restPose.x;
      p.z = 0.9f * p.z + 0.1f * stock.restPose.z;
    }
    // Taken from the seat's own turn before rotY is replaced by the stock's.
    p.rotZ = p.rotY + 70;
    p.rotX = stock.restPose.rotX;
    p.rotY = stock.restPose.rotY;
    p.y = stock.restPose.y;
    for (int32_t j = 1; j <= 52; j++) {
      TCardSlot& c = pile.slots[j];
      const TCardSlot& from = stock.slots[j];
      c.pose = from.pose;
      c.poseFlag = from.poseFlag;
      std::copy(std::begin(from.poseExtra), std::end(from.poseExtra), std::begin(c.poseExtra));
      // Replaces the value just copied from the stock: with four seats 130, 112.5, 95 and 77.5.
      c.poseExtra[0] = 130.0f - float(s - 1) / float(n) * 70.0f;
    }
    // The user's pile, 420 left of the hand, lies half past the window's left edge seen from
    // the side: it comes in along the table's edge until its first card shows whole.
    p = card_window::keptInWindow(p, s + 14, 1, true, false);
    pile.restPose = p;
    pile.pose = p;
  }
}
