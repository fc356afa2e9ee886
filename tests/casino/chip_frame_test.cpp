// Where the chips come out in the window: the stacks the table draws, the computer seats'
// stacks the chips fly to, and chips halfway through a flight, at every seat count of poker
// and Blackjack, inside a 4:3 window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cg.h"
#include "games/casino/blackjack_registration.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_registration.h"
#include "games/casino/poker_state.h"
#include "table/chip_frame.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "table/table_layout.h"

namespace {

constexpr int32_t width = 1024, height = 768;

class ChipFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerPokerGame();
    registerBlackjackGame();
  }
  void TearDown() override {
    blackjackArea() = TBlackjackState{};
    pokerArea() = TPokerArea{};
    for (int32_t s = 1; s <= 16; s++) resetChipStack(s, true);
    cg.gameId = gidSkat;
  }
  // A laid-out table with the bank's supply, seat 1's money, a pot and every seat's bet.
  static void layOut(TGameId game, int32_t n) {
    cg.gameId = game;
    playerCount = cg.seatCount = n;
    blackjackArea() = TBlackjackState{};
    pokerArea() = TPokerArea{};
    blackjackArea().dealerSeat = n / 2 + 1;
    for (int32_t s = 1; s <= 6; s++) pokerArea().seats[s].state = blackjackArea().seats[s].state = s <= n ? 1 : 0;
    for (int32_t s = 1; s <= stackCount; s++) sp[s].stackNo = spLayout[s].stackNo = s, sp[s].count = 0;
    buildTableLayout(true);
    for (int32_t s = 1; s <= 16; s++) resetChipStack(s, s != chipBank);
    initChipStackPositions();
    ASSERT_TRUE(addChipsToStack(1, 2, 20));
    ASSERT_TRUE(addChipsToStack(chipPot, 0, 40));
    for (int32_t s = 1; s <= n; s++) ASSERT_TRUE(addChipsToStack(8 + s, 1, 5));
  }
  // The top chip of the stack's first row in use; in the bank the top of the row's first pile
  // (its last pile takes every chip above 66 and may rise past the window's top).
  static TChipPose topOf(int32_t stack) {
    for (int t = 0; t <= 4; t++) {
      const TChipRow& row = chipStacks[stack].rows[t];
      const int32_t top = stack == chipBank ? std::min(row.count, 33) - 1 : row.count - 1;
      if (top >= 0) return chipSlotOnTable(stack, t, top, row.chips[size_t(top)].pose);
    }
    return chipOnTable(stack, chipStacks[stack].basePose, TChipPose{});
  }
  static void expectInside(const TChipPose& p, const std::string& what) {
    const TChipWindowPoint w = chipWindowPoint(p, width, height);
    EXPECT_TRUE(w.valid) << what;
    EXPECT_GE(w.x, 0) << what;
    EXPECT_LT(w.x, width) << what;
    EXPECT_GE(w.y, 0) << what;
    EXPECT_LT(w.y, height) << what;
  }
};

TEST_F(ChipFrame, StacksAndFlightsStayInTheWindowAtEverySeatCount) {
  for (TGameId game : {gidPoker, gidBlackjack})
    for (int32_t n = 2; n <= 6; n++) {
      layOut(game, n);
      const std::string table = (game == gidPoker ? "poker " : "Blackjack ") + std::to_string(n) + " seats, stack ";
      std::vector<int32_t> stacks{chipBank, 1};
      if (game == gidPoker) stacks.push_back(chipPot);
      for (int32_t s = 2; s <= n; s++) stacks.push_back(s);
      if (game == gidBlackjack)
        for (int32_t s = 1; s <= n; s++) stacks.push_back(8 + s);
      for (int32_t s : stacks) expectInside(topOf(s), table + std::to_string(s));
      // Halfway, a flying chip is lifted about 250 units above the straight line.
      for (int32_t from : stacks)
        for (int32_t to : stacks) {
          if (to == from) continue;
          const TChipPose a = topOf(from), b = topOf(to);
          expectInside(TChipPose{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.h + b.h) / 2 + 250, 0, 0, 0},
                       table + std::to_string(from) + " to " + std::to_string(to));
        }
      // The user's money stands in front: nearer the viewer than the bank and the pot.
      const int32_t own = chipWindowPoint(topOf(1), width, height).y;
      EXPECT_GT(own, chipWindowPoint(topOf(chipBank), width, height).y) << table;
      if (game == gidPoker) {
        EXPECT_GT(own, chipWindowPoint(topOf(chipPot), width, height).y) << table;
      }
    }
}

}  // namespace
