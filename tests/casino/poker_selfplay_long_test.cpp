// Thousands of poker hands over matches of random options, every seat played by the computer
// and by random answers, chips flying at the game's pace: every raise within the variant's
// limits, the money whole at every rest, each hand ending with no chip in flight, queued or
// departed, a save and load while chips fly in every match, and no alert.
#include <gtest/gtest.h>

#include "tests/casino/poker_flow_fixture.h"

namespace {

using PokerSelfPlayLong = PokerFlowFixture;

struct PokerMatch {
  int32_t seats;
  PokerVariant variant;
  int32_t dealMode, startMoney, startBlind;
};

PokerMatch randomPokerMatch() {
  static constexpr int32_t startMoney[3] = {100, 200, 500};
  static constexpr int32_t blinds[3] = {2, 4, 10};
  return {2 + randomBelow(5), PokerVariant(randomBelow(3)), 1 + randomBelow(2), startMoney[randomBelow(3)],
          blinds[randomBelow(3)]};
}

// What a raise may be, as prepared for the seat asked before the frame.
struct RaiseLimit {
  int32_t raises, seat, max;
};
RaiseLimit raiseLimitNow() {
  const TPokerArea& a = pokerArea();
  return {a.raisesInRound, cg.gs.akspieler, a.maxRaise};
}

// A raise paid in full since the last frame, against what the seat was offered: at least
// the minimum; in pot and split limit at most the maximum prepared for the seat, whoever
// answered (the computer, the random answers, an answer above the limit); in split limit at
// most three raises before the flop and four after.
std::string raiseFault(const RaiseLimit& before, PokerVariant v) {
  const TPokerArea& a = pokerArea();
  if (a.raisesInRound != before.raises + 1 || before.seat < 1 || before.seat > 6) return {};
  const int32_t raise = a.seats[before.seat].lastRaise;
  const std::string what = "raise " + std::to_string(raise) + " of seat " + std::to_string(before.seat) +
                           " on street " + std::to_string(a.street);
  if (raise < a.blind) return what + " below the blind " + std::to_string(a.blind);
  if (v != nlPoker && raise > before.max) return what + " above the limit " + std::to_string(before.max);
  if (v == slPoker && a.raisesInRound > (a.street == 1 ? 3 : 4))
    return what + ": raise " + std::to_string(a.raisesInRound) + " of the round";
  return {};
}

}  // namespace

TEST_F(PokerSelfPlayLong, ThousandsOfHandsKeepEveryTotalAndLimit) {
  randomSeed(4545);
  int hands = 0, refused = 0, reloads = 0;
  for (int match = 0; hands < 4000; match++) {
    const PokerMatch m = randomPokerMatch();
    const uint64_t seed = 9000 + match;
    randomSeed(seed);
    SCOPED_TRACE("match " + std::to_string(match) + ": " + std::to_string(m.seats) + " seats, variant " +
                 std::to_string(m.variant) + ", deal " + std::to_string(m.dealMode) + ", start " +
                 std::to_string(m.startMoney) + ", blind " + std::to_string(m.startBlind));
    startMatch(m.seats, m.variant, m.dealMode, m.startMoney, m.startBlind);
    const int32_t total = m.seats * m.startMoney;
    bool reloaded = false;
    int h = 0;
    for (; h < 400; h++) {
      std::string fault;
      int f = 0;
      for (; f < 20000 && cg.gs.phase != 5; f++) {
        answerAtRandom(refused);
        const RaiseLimit limit = raiseLimitNow();
        headlessFrame();
        advanceFakeTick(50);
        if (fault.empty()) fault = raiseFault(limit, m.variant);
        if (fault.empty()) fault = moneyFault(total);
        if (!reloaded && h >= 2 && chipAnimation.moveCount() > 0 && cg.gs.phase == 4) {
          const std::string base = folder + "/save/flying";
          ASSERT_FALSE(cg.saveGame(base, "Test", true));
          ASSERT_TRUE(reload(base));
          reloaded = true;
          reloads++;
        }
      }
      ASSERT_EQ(cg.gs.phase, 5) << "hand " << h << " stalled at step " << cg.gs.step;
      ASSERT_EQ(fault, "") << "hand " << h;
      ASSERT_EQ(chipRestFault(), "") << "hand " << h;
      ASSERT_EQ(moneyFault(total), "") << "hand " << h;
      ASSERT_EQ(alerts, 0) << "hand " << h << ": " << lastAlert;
      hands++;
      if (cg.gs.listOver) break;
      nextHand();
    }
    EXPECT_LT(h, 400) << "the match did not end";
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(reloads, 0);
}
