// A waiting poker table is known to stand still by its state: the mood phase the chip
// animation turns every frame is drawn nowhere and stays out of it; the pot counts.
#include <gtest/gtest.h>

#include <vector>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "games/casino/poker_registration.h"
#include "games/casino/poker_state.h"
#include "table/table_game_hooks.h"
#include "table/table_state_key.h"

namespace {

class PokerStillTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerPokerGame(); }
  void SetUp() override {
    cg.gameId = gidPoker;
    pokerArea() = TPokerArea{};
  }
  void TearDown() override {
    pokerArea() = TPokerArea{};
    cg.gameId = gidSkat;
  }
  static std::vector<unsigned char> key() {
    std::vector<unsigned char> out;
    tableStateKey(out);
    return out;
  }
};

TEST_F(PokerStillTable, TheMoodPhaseStaysOutOfTheKeyAndThePotCounts) {
  const std::vector<unsigned char> before = key();
  // What the table's animation step does every frame in poker.
  for (int frame = 0; frame < 3; frame++) tableFacts().animateChips(1.0f / 6);
  EXPECT_NE(pokerArea().wobble, 0.0f);
  EXPECT_EQ(key(), before) << "the mood phase turns every frame and nothing draws it";
  pokerArea().pot += 5;
  EXPECT_NE(key(), before) << "the pot is drawn on the table";
}

}  // namespace
