// The decision panel's four bet buttons in poker and Blackjack: where they stand, which are
// shown and enabled, and what a click does to the raise or the bet without answering.
#include <gtest/gtest.h>

#include <string>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "games/casino/bet_controls.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_state.h"
#include "platform/window.h"
#include "shell/decision_panel_input.h"
#include "shell/game_dialogs.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "tests/engine/temp_folder.h"

namespace {

// Puts seat 1 before a poker or Blackjack betting decision and checks how the four bet buttons
// respond to it. The helpers poker() and blackjack() fill the game's area and the seat's chip
// stack, a layout call or click() then runs the panel code, and the tests read back the buttons,
// the raise or the bet. This state is global, so SetUp and TearDown both reset it, and one of the
// two helpers must set the game before the buttons are looked at.
class BetButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineModel();
    // The null backend keeps the message boxes in a list instead of on a screen, and click() reads
    // that list to find errors.
    winSetBackend(WindowBackend::null);
    winNullReset();
    clearGameDialogNumbers();
    buildGameDialogs();
    pokerArea() = TPokerArea{};
    blackjackArea() = TBlackjackState{};
    for (int s = 1; s <= 16; s++) resetChipStack(s, true);
    playerCount = 4;
    cg.gs.akspieler = 1;
    // Clears the answer as well: click() expects res_ii to be 0 still after a press, and nothing
    // between the cases sets it back.
    cg.gs.getBlender = {};
  }
  void TearDown() override {
    clearGameDialogNumbers();
    resetEngineModel();
    cg.gameId = gidNone;
    cg.gs = TGameState{};
    pokerArea() = TPokerArea{};
    blackjackArea() = TBlackjackState{};
    for (int s = 1; s <= 16; s++) resetChipStack(s, true);
  }
  // Poker: seat 1 to act with its money as 1-chips, a bet level, its stake and the limits.
  static void poker(int32_t money, int32_t betLevel, int32_t stake, int32_t raise, int32_t minRaise, int32_t maxRaise) {
    cg.gameId = gidPoker;
    TPokerArea& a = pokerArea();
    // The expected raises rest on this 5: the small step is 5 / 2 = 2 in whole numbers, the large
    // one 2 * 5 = 10.
    a.blind = 5;
    a.betLevel = betLevel;
    a.raiseAmount = raise;
    a.minRaise = minRaise;
    a.maxRaise = maxRaise;
    a.seats[1].stake = stake;
    a.seats[1].canRaise = 1;
    // Emptied before it is filled, so money is the whole stack and not an addition to what the
    // last case left there.
    resetChipStack(1, true);
    chipTransferNow(7, 1, money);
  }
  static void blackjack(int32_t money, int32_t bet, int32_t minBet, int32_t maxBet, bool variant) {
    cg.gameId = gidBlackjack;
    cg.gs.phase = 10;
    cg.gs.bl.decisionKind = 106;
    TBlackjackState& a = blackjackArea();
    a.betOffer = bet;
    a.minBet = minBet;
    a.maxBet = maxBet;
    a.variant17und4 = variant;
    resetChipStack(1, true);
    chipTransferNow(7, 1, money);
  }
  static const TVTLElement& button(int k) { return elementOf(dlgInGame, elBetButtons[k]); }
  // Enabled flags of buttons 1..4 (up, down, large up, large down) as "1010".
  static std::string enabled() {
    std::string out;
    for (int k = 1; k <= 4; k++) out += button(k).enabled ? '1' : '0';
    return out;
  }
  // A click on bet button k (1..4) of an open panel: the panel stays and nothing is answered.
  static void click(int k) {
    openDialog(dlgInGame);
    cg.gs.awaitingAction = 2;
    decisionPanelClick(elBetButtons[k]);
    EXPECT_EQ(cg.gs.getBlender.res_ii, 0) << "a bet button answers nothing";
    EXPECT_TRUE(winNullMessageBoxes().empty()) << "no error of the option lookup";
  }

  // As a member it exists before SetUp runs and lasts until after TearDown.
  TempProgramFolder folder;  // the traces and logs of a test stay in its own folder
};

TEST_F(BetButtonsTest, PokerButtonsStandInTwoColumnsAndHideInSplitLimit) {
  poker(500, 10, 0, 10, 10, 1000000);
  updateBetControls();
  const int32_t x = button(1).x;
  EXPECT_EQ(button(2).x, x);
  EXPECT_EQ(button(3).x, x + 18) << "the large steps stand one column step right of the small ones";
  EXPECT_EQ(button(4).x, x + 18);
  EXPECT_EQ(button(1).y, 10);
  EXPECT_EQ(button(2).y, 28);
  EXPECT_EQ(button(3).y, 10);
  EXPECT_EQ(button(4).y, 28);
  for (int k = 1; k <= 4; k++) EXPECT_TRUE(button(k).visible) << k;
  // Changes only the flag, with the buttons already visible, so the second update has to hide them
  // and not merely leave them hidden.
  pokerArea().splitLimit = 1;
  updateBetControls();
  for (int k = 1; k <= 4; k++) EXPECT_FALSE(button(k).visible) << k;
}

TEST_F(BetButtonsTest, PokerButtonsEnableByTheLimitsAndTheMoney) {
  struct Case {
    const char* name;
    int32_t money, raise, minRaise, maxRaise;
    const char* enabled;
  };
  // The flags alternate up and down, so "1010" leaves the two raises and "0101" the two
  // reductions. In the last case the call costs 10 and the raise is 20, which uses up the 30, so
  // no step up is left.
  const Case cases[] = {
      {"room both ways", 500, 20, 10, 1000000, "1111"},
      {"at the minimum", 500, 10, 10, 1000000, "1010"},
      {"at the maximum", 500, 40, 10, 40, "0101"},
      {"money exactly the call plus the raise", 30, 20, 10, 1000000, "0101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    poker(c.money, 10, 0, c.raise, c.minRaise, c.maxRaise);
    updateBetControls();
    EXPECT_EQ(enabled(), c.enabled);
  }
}

TEST_F(BetButtonsTest, PokerStepsKeepTheMaximumTheMinimumAndTheMoney) {
  struct Case {
    const char* name;
    int32_t money, raise, maxRaise;
    int k;
    int32_t after;
  };
  // A step that would pass a bound lands on it: 39 + 2 becomes 40, and 15 - 10 becomes the minimum
  // of 10. In the last case 40 less the call of 10 leaves 30, so 25 + 10 ends at 30.
  const Case cases[] = {
      {"small up adds half the blind", 500, 20, 1000000, 1, 22},
      {"large up adds twice the blind", 500, 20, 1000000, 3, 30},
      {"small down", 500, 20, 1000000, 2, 18},
      {"large down stops at the minimum", 500, 15, 1000000, 4, 10},
      {"small up stops at the pot limit", 500, 39, 40, 1, 40},
      {"large up stops at the pot limit", 500, 35, 40, 3, 40},
      {"the money after the call bounds it", 40, 25, 1000000, 3, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the boxes of the case before, since click() expects an empty list.
    winNullReset();
    poker(c.money, 10, 0, c.raise, 10, c.maxRaise);
    click(c.k);
    EXPECT_EQ(pokerArea().raiseAmount, c.after);
    // The note's text begins with "!", the panel's centring mark.
    EXPECT_EQ(getElementText(dlgInGame, elDecisionRow4[3]).substr(0, 1), "!");
  }
}

TEST_F(BetButtonsTest, BlackjackStepsByVariantAndDisablesAtTheLimits) {
  struct Case {
    const char* name;
    bool variant;
    int k;
    int32_t after;
  };
  // From a bet of 20, Blackjack steps by 2 and 20, "17 und 4" by 1 and 5. Blackjack's large step
  // down would reach 0 and stops at the minimum of 4.
  const Case cases[] = {
      {"Blackjack small up", false, 1, 22}, {"Blackjack large up", false, 3, 40},
      {"Blackjack small down", false, 2, 18}, {"Blackjack large down to the minimum", false, 4, 4},
      {"17 und 4 small up", true, 1, 21},  {"17 und 4 large down", true, 4, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    winNullReset();
    blackjack(500, 20, 4, 100, c.variant);
    click(c.k);
    EXPECT_EQ(blackjackArea().betOffer, c.after);
    EXPECT_EQ(blackjackArea().lastBet, c.after) << "the next round offers it again";
    for (int k = 1; k <= 4; k++) EXPECT_TRUE(button(k).visible) << k;
  }
  // Money equal to the minimum bet, which is the bet: nothing to step.
  blackjack(4, 4, 4, 100, false);
  layoutBetControls();
  // Down is barred by the minimum, up by the money, as all 4 are already in the bet.
  EXPECT_EQ(enabled(), "0000");
  EXPECT_EQ(button(3).x, button(1).x + 18);
  EXPECT_EQ(button(2).y, 18);
}

}  // namespace
