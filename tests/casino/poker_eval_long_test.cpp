// The table-driven evaluator against the pattern search on every seven-card hand, one test
// per lowest card so that they run side by side.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <unordered_map>

#include "games/casino/poker_fast_eval.h"
#include "tests/casino/poker_fixture.h"

namespace {

// A rating's values as the comparison reads them.
using Rating = std::array<int32_t, 8>;

Rating ratingOf(const TPokerHandEval& e) {
  return {e.category, e.decisive1, e.decisive2, e.kicker1, e.kicker2, e.kicker3, e.kicker4, e.kicker5};
}

// What the pattern search reads of seven cards given by code (rank * 4 + suit, ascending):
// the ranks, and which cards share a suit of five or more, the only suit that makes a
// flush. Suits decide nothing else, so two hands alike in both rate alike.
uint64_t shapeOf(const int c[7]) {
  int perSuit[4] = {};
  for (int i = 0; i < 7; i++) perSuit[c[i] % 4]++;
  int flushSuit = -1;
  for (int s = 0; s < 4; s++)
    if (perSuit[s] >= 5) flushSuit = s;
  uint64_t key = 0;
  for (int i = 0; i < 7; i++) {
    key |= uint64_t(c[i] / 4) << (4 * i);
    if (c[i] % 4 == flushSuit) key |= uint64_t(1) << (28 + i);
  }
  return key;
}

}  // namespace

class PokerEvalEveryHand : public PokerEvalFixture, public ::testing::WithParamInterface<int> {};

// The pattern search is slow (microseconds a hand): it rates each shape once, the first hand
// of that shape, and every hand's table rating is compared with its shape's.
TEST_P(PokerEvalEveryHand, TableRatingEqualsPatternSearch) {
  const TPokerFastTables& t = pokerFastTables();
  const int low = GetParam();
  THand64 h{};
  h.anz = 7;
  int c[7];
  c[0] = low;
  std::unordered_map<uint64_t, Rating> searched;
  searched.reserve(1 << 18);
  long mismatches = 0;
  for (c[1] = c[0] + 1; c[1] < 52; c[1]++)
    for (c[2] = c[1] + 1; c[2] < 52; c[2]++)
      for (c[3] = c[2] + 1; c[3] < 52; c[3]++)
        for (c[4] = c[3] + 1; c[4] < 52; c[4]++)
          for (c[5] = c[4] + 1; c[5] < 52; c[5]++)
            for (c[6] = c[5] + 1; c[6] < 52; c[6]++) {
              TPokerFastHand f{};
              for (int i = 0; i < 7; i++) pokerFastAdd(f, t, c[i]);
              auto [it, fresh] = searched.try_emplace(shapeOf(c));
              if (fresh) {
                for (int i = 0; i < 7; i++) h.k[i + 1] = pokerFastCard(c[i]);
                it->second = ratingOf(evaluatePokerHand(h, false));
              }
              Rating b = ratingOf(pokerFastEval(pokerFastRate(t, f)));
              b[7] = 0;  // the table keeps no fifth kicker: the search must name none either
              if (it->second != b && ++mismatches <= 5) {
                for (int i = 0; i < 7; i++) h.k[i + 1] = pokerFastCard(c[i]);
                ADD_FAILURE() << "hand " << handText(h);
              }
            }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(ByLowestCard, PokerEvalEveryHand, ::testing::Range(0, 46));
