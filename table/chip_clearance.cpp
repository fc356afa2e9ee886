// Chips that keep off the cards a player must read (see chip_clearance.h).
//
// [SECTION] places on the table top
// [SECTION] what to keep off
// [SECTION] moving until clear
#include "table/chip_clearance.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/program_state.h"
#include "engine/env_param.h"
#include "table/card_cover.h"
#include "table/card_window_points.h"
#include "table/chip_frame.h"
#include "table/chips.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_layout.h"

namespace {

using card_cover::TOutline;
using card_cover::TPoint;

constexpr int32_t kHouseCards = 6;  // the dealer's row kept clear: his first six cards
constexpr int32_t kBoardCards = 5;  // poker's board
constexpr double kClearance = 25;   // table units between a chip's rim and what it keeps off
constexpr double kStep = 10;        // table units a step; at most kSteps of them
constexpr int kSteps = 60;

float chipScale() { return envParam.chipScale > 0 ? envParam.chipScale : 1.0f; }
// The radius a pile keeps clear: the widest chip's (a marker's) and the clearance, table units.
double reach() { return 0.13 * chipScale() * 502 + kClearance; }

// [SECTION] places on the table top

// A card's corners on the table top: where it lies seen straight from above and, for a card
// above the table (the deck's top), the spots it hides behind it.
void addCorners(int32_t stack, const TCardPose& pose, std::vector<TPoint>& corners) {
  for (double u : {0.0, 1.0})
    for (double v : {0.0, 1.0}) {
      TPoint p{}, behind{};
      double h = 0;
      if (!tableTopPoint(card_window::cardEyePoint(stack, pose, u, v), p.x, p.y, h)) continue;
      corners.push_back(p);
      if (h > 1 && tableSpotBehind(p.x, p.y, h, behind.x, behind.y)) corners.push_back(behind);
    }
}

// The distance from p to the segment a-b.
double distanceToSegment(TPoint p, TPoint a, TPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far p lies outside the convex outline (negative inside).
double distanceOutside(const TOutline& o, TPoint p) {
  double outside = 1e30;
  for (size_t i = 0; i < o.size(); i++) outside = std::min(outside, distanceToSegment(p, o[i], o[(i + 1) % o.size()]));
  return card_cover::inside(o, p) ? -outside : outside;
}

// The middle of pile 0 of row `type` of the stack on the table top, its base moved by `shift`
// (base units) or the pile's own base by `pileShift` (layout units).
TPoint pileMiddle(int32_t stack, int type, const TChipPose& base, const TChipPose& pileShift = {}) {
  const TChipPose& b = chipStacks[stack].rows[type].pilePose[0];
  const float s = chipScale();
  const TChipPose p = chipOnTable(stack, base, TChipPose{s * (b.x + pileShift.x), s * (b.y + pileShift.y), 0, 0, 0, 0});
  return TPoint{p.x, p.y};
}

std::vector<TPoint> moneyPiles(int32_t stack) {
  std::vector<TPoint> piles;
  for (int t = 0; t <= 4; t++) piles.push_back(pileMiddle(stack, t, chipStacks[stack].basePose));
  return piles;
}

// A pile standing on the table: its foot and the spot behind its top, where the eye sees it.
struct TPileSpan {
  TPoint foot, behind;
};

// A pile `chips` chips high standing at p.
TPileSpan pileSpan(TPoint p, int32_t chips) {
  TPileSpan span{p, p};
  tableSpotBehind(p.x, p.y, chips * 0.015 * chipScale() * 502, span.behind.x, span.behind.y);
  return span;
}

// The stack's first piles as spans, each `chips` chips high, its base moved to `base`.
std::vector<TPileSpan> pileSpans(int32_t stack, int32_t chips, const TChipPose& base) {
  std::vector<TPileSpan> spans;
  for (int t = 0; t <= 4; t++) spans.push_back(pileSpan(pileMiddle(stack, t, base), chips));
  return spans;
}

void addPileSpans(int32_t stack, int32_t chips, std::vector<TPileSpan>& spans) {
  for (const TPileSpan& span : pileSpans(stack, chips, chipStacks[stack].basePose)) spans.push_back(span);
}

// [SECTION] what to keep off

struct TKeepOff {
  std::vector<TOutline> cards;   // rows of cards and the stock, each as one outline
  std::vector<TPileSpan> piles;  // chip piles standing beside them
};

// The heights (in chips) a pile is taken to reach: the bank's piles switch at 33, a seat's and
// the pot's reach about 20 in a game.
constexpr int32_t kBankPile = 33, kPile = 20;

TOutline stockOutline() {
  std::vector<TPoint> corners;
  const TSpieler& s = sp[11];
  for (int32_t j : {1, std::max(1, stackUsed(s))}) addCorners(11, s.slots[j].pose, corners);
  return card_cover::hull(std::move(corners));
}

// Blackjack's bets: the dealer's row, the shoe and the user's money.
TKeepOff betKeepOff() {
  TKeepOff k;
  std::vector<TPoint> row;
  for (int32_t j = 1; j <= kHouseCards; j++) addCorners(blackjackDealerSeat(), houseCardTargetPose(j), row);
  k.cards.push_back(card_cover::hull(std::move(row)));
  k.cards.push_back(stockOutline());
  addPileSpans(1, kPile, k.piles);
  return k;
}

// Poker's markers: the board's five places, the deck, and the money of the bank, the pot and
// the user (not the user's own markers' stack).
TKeepOff markerKeepOff(int32_t stack) {
  TKeepOff k;
  std::vector<TPoint> board;
  for (int32_t j = 1; j <= kBoardCards; j++) addCorners(12, sp[12].slots[j].pose, board);
  k.cards.push_back(card_cover::hull(std::move(board)));
  k.cards.push_back(stockOutline());
  addPileSpans(chipBank, kBankPile, k.piles);
  addPileSpans(chipPot, kPile, k.piles);
  if (stack != 1) addPileSpans(1, kPile, k.piles);
  return k;
}

// Every span of the moving chips keeps its reach from the cards and the piles: seen from the
// eye, a pile hides the table behind it up to the spot behind its top.
bool clear(const std::vector<TPileSpan>& spans, const TKeepOff& k) {
  constexpr int kSamples = 4;
  for (const TPileSpan& span : spans)
    for (int i = 0; i <= kSamples; i++) {
      const double t = double(i) / kSamples;
      const TPoint p{span.foot.x + t * (span.behind.x - span.foot.x), span.foot.y + t * (span.behind.y - span.foot.y)};
      for (const TOutline& o : k.cards)
        if (o.size() >= 3 && distanceOutside(o, p) < reach()) return false;
      for (const TPileSpan& q : k.piles)
        if (distanceToSegment(p, q.foot, q.behind) < 2 * reach() - kClearance) return false;
    }
  return true;
}

// [SECTION] moving until clear

// The shortest of a few ways (unit vectors on the table top) along which `at` (the piles for a
// move of so many table units along x and y) comes clear; {0, 0} when already clear or never.
TPoint shortestWayClear(const std::function<std::vector<TPileSpan>(double, double)>& at, const TKeepOff& k,
                        const std::vector<TPoint>& ways) {
  if (clear(at(0, 0), k)) return {0, 0};
  int best = kSteps + 1;
  TPoint chosen{0, 0};
  for (const TPoint& w : ways)
    for (int step = 1; step < best; step++)
      if (clear(at(w.x * step * kStep, w.y * step * kStep), k)) {
        best = step;
        chosen = {w.x * step * kStep, w.y * step * kStep};
        break;
      }
  return chosen;
}

TPoint unit(TPoint v) {
  const double len = std::hypot(v.x, v.y);
  return len > 0 ? TPoint{v.x / len, v.y / len} : TPoint{0, -1};
}

// Moves the stack's base the shortest way (along `ways`, table units) until its first piles,
// each `chips` chips high, keep off `keep`.
void moveBaseUntilClear(int32_t stack, int32_t chips, const TKeepOff& keep, const std::vector<TPoint>& ways) {
  TChipPose& base = chipStacks[stack].basePose;
  // A move of the base moves the piles by the base's spread on the table: measured, not assumed.
  TChipPose one = base;
  one.x += 1;
  const double spread = chipOnTable(stack, one, TChipPose{}).x - chipOnTable(stack, base, TChipPose{}).x;
  if (spread <= 0) return;
  const auto at = [&](double dx, double dy) {
    TChipPose moved = base;
    moved.x += float(dx / spread);
    moved.y += float(dy / spread);
    return pileSpans(stack, chips, moved);
  };
  const TPoint move = shortestWayClear(at, keep, ways);
  base.x += float(move.x / spread);
  base.y += float(move.y / spread);
}

// Which way along x leads away from the outline's middle, seen from the stack's piles.
double awayFrom(const TOutline& o, int32_t stack) {
  double middle = 0, piles = 0;
  for (const TPoint& p : o) middle += p.x / double(o.size());
  for (const TPoint& p : moneyPiles(stack)) piles += p.x / 5;
  return piles >= middle ? 1 : -1;
}

// A neighbour's bet moves toward the viewer, sideways away from the dealer's row, or between.
void keepBetOffHouseCards(int32_t stack) {
  const TKeepOff keep = betKeepOff();
  if (keep.cards[0].size() < 3) return;
  const double away = awayFrom(keep.cards[0], stack);
  moveBaseUntilClear(stack, kPile, keep, {{0, -1}, {away, 0}, unit({away, -1})});
}

// The user's poker money moves sideways away from the board, toward the viewer, or between.
void keepMoneyOffBoard() {
  const TKeepOff keep = markerKeepOff(1);
  if (keep.cards[0].size() < 3) return;
  const double away = awayFrom(keep.cards[0], 1);
  moveBaseUntilClear(1, kPile, keep, {{away, 0}, {0, -1}, unit({away, -1})});
}

// A seat's markers move toward the seat, or turned a little from that way; the bank's away
// from the board.
void keepMarkersOffBoard(int32_t stack) {
  const TKeepOff keep = markerKeepOff(stack);
  if (keep.cards[0].size() < 3) return;
  TChipPose& pile = chipStacks[stack].rows[chipTypeCount - 1].pilePose[0];
  const TChipPose base = chipStacks[stack].basePose;
  const TPoint marker = pileMiddle(stack, chipTypeCount - 1, base);
  TPoint board{0, 0};
  for (const TPoint& p : keep.cards[0]) board.x += p.x / double(keep.cards[0].size()), board.y += p.y / double(keep.cards[0].size());
  const TPoint out = unit({marker.x - board.x, marker.y - board.y});
  const double c = std::cos(0.5), s = std::sin(0.5);
  const std::vector<TPoint> ways = {out, {out.x * c - out.y * s, out.x * s + out.y * c}, {out.x * c + out.y * s, -out.x * s + out.y * c}};
  const float scale = chipScale();
  const auto at = [&](double dx, double dy) {
    const TChipPose shift{float(dx / scale), float(dy / scale), 0, 0, 0, 0};
    const TPoint p = pileMiddle(stack, chipTypeCount - 1, base, shift);
    return std::vector<TPileSpan>{{p, p}};
  };
  const TPoint move = shortestWayClear(at, keep, ways);
  pile.x += float(move.x / scale);
  pile.y += float(move.y / scale);
}

}  // namespace

void keepChipsOffCards(int32_t stack) {
  if (!isChipGame()) return;
  if (gameChipArcTable()) {
    const int32_t dealer = blackjackDealerSeat();
    if (stack > 9 && stack <= 8 + playerCount && dealer >= 1 && stack - 8 != dealer) keepBetOffHouseCards(stack);
    return;
  }
  if (!tableFacts().stockAtBoard) return;
  if (stack == 1) keepMoneyOffBoard();
  if ((stack >= 1 && stack <= playerCount) || stack == chipBank) keepMarkersOffBoard(stack);
}
