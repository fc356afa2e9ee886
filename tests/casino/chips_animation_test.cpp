// The chip handler as numbers: amounts split into chips by strategy, planned and landed,
// the bank that never runs out, the speech wait, full tables refused, tidy denominations (the
// bank's rows cut in play), changing a pot chip and the snapshot of queued money.
#include <gtest/gtest.h>

#include "games/casino/blackjack_state.h"
#include "games/casino/poker_counter.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "table/player_panels.h"
#include "core/program_state.h"
#include "tests/casino/poker_table_fixture.h"

namespace {

// Queues money between numbered chip stacks and checks what lands, what is refused and what the
// totals are afterwards. An amount passes through three stages: queueMove stores a transfer,
// isIdle splits waiting transfers into single-chip moves without advancing them, and animation
// frames carry the moves to their stacks. settleChips runs that to the end, so counts of moves or
// transfers must be read before it and stack values after it. The stacks, the animation and the
// game areas are globals, so tests empty the stacks they use and put changed flags back. The last
// test covers the poker series counter, which uses no chips.
class ChipHandler : public PokerTableFixture {
 protected:
  // Counts moves by the row they leave. A landed chip is no longer a move, so this is meaningful
  // only between planning and settling.
  static int movesOfType(int type) {
    int n = 0;
    for (int i = 0; i < chipAnimation.moveCount(); i++) n += chipAnimation.move(i).fromType == type;
    return n;
  }
};

TEST_F(ChipHandler, LandingChipsAreNeverRefusedOnlyCreatedOnesAre) {
  resetChipStack(1, true);
  resetChipStack(8, true);
  ASSERT_TRUE(addChipsToStack(8, 0, 319));
  EXPECT_FALSE(addChipsToStack(8, 0, 1)) << "no chip is created past 320 in a row";
  ASSERT_TRUE(addChipsToStack(1, 0, 40));
  // Stack 1 holds nothing but 1-chips, so 40 becomes forty landings on a row that already refuses
  // a new chip: 319 + 40 = 359. Refusing a landing would lose money that has already left its
  // stack.
  ASSERT_TRUE(chipAnimation.queueMove(1, 8, 40, false, 0, 1));
  settleChips();
  EXPECT_EQ(chipStacks[8].rows[0].count, 359) << "every landing chip finds its row";
  EXPECT_EQ(chipStackValue(1), 0);
}

TEST_F(ChipHandler, ASnapshotIsRestoredWholeOrRefusedAsDamaged) {
  struct Case {
    const char* name;
    int16_t count;
    int8_t marker;
    bool usable;
  };
  // 400 chips are more than addChipsToStack would create in a row, yet they must load. The limits
  // checked are 0 to 5,000 chips and marker kinds 0 to 2, with both edges tried from outside.
  const Case cases[] = {
      {"a full row and more", 400, 0, true},   {"the largest count", 5000, 2, true},
      {"a negative count", -1, 0, false},      {"a count above 5,000", 5001, 1, false},
      {"a marker kind above 2", 10, 3, false}, {"a negative marker kind", 10, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TChipSnapshot snap{};
    snap.stacks[8].chips[1] = c.count;
    snap.stacks[8].marker1 = c.marker;
    EXPECT_EQ(checkChipSnapshot(snap).empty(), c.usable);
    if (!c.usable) continue;
    // The rebuild takes no argument and reads this global, so the checked snapshot has to be
    // copied here first. A refused one never gets this far.
    chipSnapshot = snap;
    rebuildChipStacks();
    EXPECT_EQ(chipStackValue(8), c.count * chipValue(1)) << "no money is lost at loading";
  }
}

TEST_F(ChipHandler, TheIdleCheckAloneNeverMovesAChipTheTablesFramesDo) {
  resetChipStack(1, true);
  resetChipStack(8, true);
  addChipsToStack(1, 2, 5);
  ASSERT_TRUE(chipAnimation.queueMove(1, 8, 40, false, 1, 1));
  // The first call plans the two 20-chips; the other 999 must leave them at progress 0. Code may
  // therefore poll isIdle as often as it likes without speeding up a flight.
  for (int i = 0; i < 1000; i++) EXPECT_FALSE(chipAnimation.isIdle());
  ASSERT_EQ(chipAnimation.moveCount(), 2);
  EXPECT_EQ(chipAnimation.move(0).progress, 0.0f);
  EXPECT_EQ(chipStackValue(8), 0);
  // The table's frames advance by the time since the last one, at most 300 ms a frame.
  chipAnimation.animateSinceLastTick();
  for (int i = 0; i < 200 && !chipAnimation.isIdle(); i++) {
    // 5,000 ms is far above the cap of 300 ms a frame, so one long pause cannot finish a flight at
    // once. The loop's bound turns a stuck flight into a failure instead of a hang.
    advanceFakeTick(5000);
    chipAnimation.animateSinceLastTick();
  }
  EXPECT_TRUE(chipAnimation.isIdle());
  EXPECT_EQ(chipStackValue(8), 40);
}

// Poker's bank lies off the table: its chips glide evenly once the deal is over. Blackjack's
// bank behind the dealer pays and takes like any stack, but changes chips gliding too.
TEST_F(ChipHandler, BankChipsGlideOnlyWhereTheGamesRecordSaysSo) {
  struct Case {
    TGameId game;
    int32_t phase;
    int from, to;
    uint8_t kind;
    bool changing = false;  // Blackjack changes a stack's chips with the bank
  };
  // Kind 6 is the even glide, kind 1 the ordinary flight. Poker glides in phase 4 when either end
  // is the bank, stack 7; Blackjack needs the changing flag as well, and phase 2 flies normally
  // even with it.
  const Case cases[] = {
      {gidPoker, 4, 7, 1, 6},           {gidPoker, 4, 1, 7, 6},           {gidPoker, 2, 7, 1, 1},
      {gidPoker, 4, 1, 8, 1},           {gidBlackjack, 4, 7, 1, 1},       {gidBlackjack, 4, 1, 7, 1},
      {gidBlackjack, 4, 7, 1, 6, true}, {gidBlackjack, 4, 1, 7, 6, true}, {gidBlackjack, 2, 7, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + ": " + std::to_string(c.from) + " to " + std::to_string(c.to) +
                 (c.changing ? ", changing" : ""));
    cg.gameId = c.game;
    cg.gs.phase = c.phase;
    blackjackArea().exchangingChips = c.changing ? 1 : 0;
    chipAnimation.reset();
    for (int s : {1, 7, 8}) resetChipStack(s, true);
    addChipsToStack(c.from, 2, 5);
    ASSERT_TRUE(chipAnimation.queueMove(c.from, c.to, 40, false, 1, 1));
    // Called for its planning, not its answer: until then the amount is only a queued transfer and
    // there is no move whose kind could be read.
    chipAnimation.isIdle();
    ASSERT_GE(chipAnimation.moveCount(), 1);
    for (int i = 0; i < chipAnimation.moveCount(); i++) EXPECT_EQ(chipAnimation.move(i).kind, c.kind);
  }
  blackjackArea().exchangingChips = 0;
  cg.gameId = gidPoker;
}

// In play (phase 4 past its first step) a change first cuts every bank row to 120 chips; at the
// start of a match or a deal the bank keeps what it holds.
TEST_F(ChipHandler, AChangeInPlayCutsTheBanksRowsTo120Chips) {
  struct Case {
    int32_t phase, step, kept;
  } cases[] = {{4, 1, 120}, {4, 0, 150}, {2, 3, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.phase) + "/" + std::to_string(c.step));
    chipAnimation.reset();
    for (int s : {2, 7}) resetChipStack(s, true);
    addChipsToStack(7, 1, 150);
    // Three 1-chips beside a single 200 are an untidy seat, which gives exchangeChips something to
    // change; otherwise there would be no change to trigger the cut.
    addChipsToStack(2, 0, 3);
    addChipsToStack(2, 4, 1);
    cg.gs.phase = uint8_t(c.phase);
    cg.gs.step = c.step;
    ASSERT_TRUE(chipAnimation.exchangeChips());
    // No frame has run since the change was queued, so the count shows the cut alone, before any
    // chip flies.
    EXPECT_EQ(chipStacks[7].rows[1].count, c.kept);
  }
}

// The seat decorations draw over the chips without the depth test only while the bank changes
// chips (more than one such move, the first a change) and the Pot Limit flag is clear.
TEST_F(ChipHandler, SeatDecorationsDropTheDepthTestWhileTheBankChangesChips) {
  struct Case {
    const char* what;
    int32_t phase, amount;
    uint8_t potLimit;
    bool over;
  } cases[] = {
      {"two bank moves", 4, 80, 0, true},
      {"two bank moves, Pot Limit", 4, 80, 1, false},
      {"one bank move", 4, 40, 0, false},
      {"moves of the start money", 2, 80, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cg.gs.phase = c.phase;
    pokerArea().potLimit = c.potLimit;
    chipAnimation.reset();
    for (int s : {1, 7}) resetChipStack(s, true);
    // The bank was just emptied and makes the chips it lacks. 80 leaves as two moves and 40 as
    // one, which separates "more than one move" from a single change.
    ASSERT_TRUE(chipAnimation.queueMove(7, 1, c.amount, false, 1, 1));
    chipAnimation.isIdle();
    EXPECT_EQ(seatDecorationsOverChips(), c.over) << chipAnimation.moveCount() << " moves, first kind " << int(chipAnimation.moveCount() ? chipAnimation.move(0).kind : 0);
  }
  pokerArea().potLimit = 0;
  // The moves were planned but never landed; dropping them leaves nothing in flight.
  chipAnimation.reset();
}

}  // namespace

// The fixture's unnamed namespace is already closed, but its names stay visible in the rest of
// this source file.
TEST_F(ChipHandler, AmountsSplitByStrategyAndLand) {
  resetChipStack(8, true);
  // One chip of each kind: 40 + 20 + 4 + 1 = 65, so the stack can pay the amount exactly and ends
  // empty.
  for (int t : {3, 2, 1, 0}) addChipsToStack(8, t, 1);
  resetChipStack(2, true);
  ASSERT_TRUE(chipAnimation.queueMove(8, 2, 65, false, 1, 1));
  EXPECT_FALSE(chipAnimation.isIdle());
  EXPECT_EQ(chipAnimation.moveCount(), 4) << "the four chips fly together";
  EXPECT_EQ(chipAnimation.move(0).fromType, 0) << "the 1-chip is planned first";
  settleChips();
  EXPECT_EQ(chipStackValue(2), 65);
  EXPECT_EQ(chipStackValue(8), 0);

  resetChipStack(3, true);
  // The same 65 with 0 as the fifth argument comes out in small chips: 17 x 1 + 12 x 4 = 17 + 48 =
  // 65, where the call above needed only four chips.
  ASSERT_TRUE(chipAnimation.queueMove(7, 3, 65, false, 0, 1));
  EXPECT_FALSE(chipAnimation.isIdle());
  EXPECT_EQ(movesOfType(0), 17);
  EXPECT_EQ(movesOfType(1), 12);
  settleChips();
  EXPECT_EQ(chipStacks[3].rows[0].count, 17);
  EXPECT_EQ(chipStackValue(3), 65);
}

TEST_F(ChipHandler, TheBankMakesMissingChipsAndFullTablesRefuse) {
  resetChipStack(7, true);
  resetChipStack(4, true);
  ASSERT_TRUE(chipAnimation.queueMove(7, 4, 200, true, 4, 1));
  // The missing 200 is made while the transfer is being queued, before anything is planned or
  // flown.
  EXPECT_EQ(chipStacks[7].rows[4].count, 1);
  settleChips();
  EXPECT_EQ(chipStackValue(4), 200);
  EXPECT_FALSE(chipAnimation.queueMove(4, 8, 0, false, 1, 1));
  // Nothing plans or lands these between the calls, so they fill the queue to its capacity and the
  // next one is refused.
  for (int i = 0; i < chipTransferCapacity; i++) ASSERT_TRUE(chipAnimation.queueMove(7, 4, 1, true, 4, 1));
  EXPECT_FALSE(chipAnimation.queueMove(7, 4, 1, true, 4, 1)) << "the transfer stack is full";
  settleChips();
  // The refused transfer must leave no trace: only the accepted 1-chips arrive on top of the 200.
  EXPECT_EQ(chipStackValue(4), 200 + chipTransferCapacity);
}

TEST_F(ChipHandler, ASpokenActionHoldsTheStepUntilItsTime) {
  setSeatSpeech(2, "Ich gehe mit");
  // No chip was queued, so the speech alone keeps the handler busy. Whoever waits for isIdle waits
  // for the spoken text too.
  EXPECT_FALSE(chipAnimation.isIdle());
  settleChips();
  EXPECT_TRUE(chipAnimation.isIdle());
}

TEST_F(ChipHandler, UntidySeatsAreChangedWithTheBankKeepingTheirMoney) {
  struct Case {
    const char* name;
    int32_t chips[5];
  };
  const Case cases[] = {{"three 1-chips and a 200", {3, 0, 0, 0, 1}},
                        {"forty 1-chips", {40, 2, 0, 0, 0}},
                        {"few of each", {3, 1, 2, 1, 1}},
                        {"a 200 alone", {0, 0, 0, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetChipStack(2, true);
    int32_t value = 0;
    for (int t = 0; t <= 4; t++) {
      addChipsToStack(2, t, c.chips[t]);
      value += c.chips[t] * chipValue(t);
    }
    ASSERT_TRUE(chipAnimation.needsChipExchange());
    // One change need not be enough, so it repeats until the seat is tidy. Each change has to land
    // before the value is compared, because chips travel both to and from the bank.
    for (int round = 0; round < 10 && chipAnimation.needsChipExchange(); round++) {
      ASSERT_TRUE(chipAnimation.exchangeChips());
      settleChips();
      EXPECT_EQ(chipStackValue(2), value);
    }
    EXPECT_FALSE(chipAnimation.needsChipExchange());
  }
}

// Seeded stacks of every shape, a seat's and the pot's: each change plan gives the bank only
// chips the stack holds, keeps its money, and a few changes leave the table tidy.
TEST_F(ChipHandler, AnyStackIsTidiedWithItsOwnChips) {
  // Fixed seeds make every run build the same stacks, so a failing round number can be reproduced.
  randomFixSeed(2212);
  randomSeed(2212);
  const int32_t most[5] = {60, 40, 36, 36, 8};
  for (int round = 0; round < 300; round++) {
    // Sized 9 so that stack numbers 2 and 8 index it directly; the other entries stay unused.
    int32_t value[9] = {};
    for (int stack : {2, 8}) {
      resetChipStack(stack, true);
      for (int t = 0; t <= 4; t++) {
        const int32_t n = randomBelow(3) == 0 ? 0 : randomBelow(stack == 8 ? 2 * most[t] : most[t]);
        addChipsToStack(stack, t, n);
        value[stack] += n * chipValue(t);
      }
    }
    SCOPED_TRACE(testing::Message() << "round " << round);
    int changes = 0;
    for (; changes < 6 && chipAnimation.needsChipExchange(); changes++) {
      // Taken before the change is planned, since this is what the stacks may give away.
      int32_t held[9][5] = {};
      for (int stack : {2, 8})
        for (int t = 0; t <= 4; t++) held[stack][t] = chipStacks[stack].rows[t].count;
      ASSERT_TRUE(chipAnimation.exchangeChips());
      for (int i = 0; i < chipAnimation.transferCount(); i++) {
        const TChipTransfer& m = chipAnimation.transfer(i);
        // Each transfer to the bank counts as one chip whose amount is its face value, which names
        // the row to reduce. Chips coming from the bank are not added, so a plan cannot rely on
        // chips that have yet to arrive.
        if (m.toStack == 7) --held[m.fromStack][chipTypeOfValue(m.amount)];
      }
      for (int stack : {2, 8})
        for (int t = 0; t <= 4; t++) ASSERT_GE(held[stack][t], 0) << stack << " gives chips it lacks";
      settleChips();
      for (int stack : {2, 8}) EXPECT_EQ(chipStackValue(stack), value[stack]);
    }
    EXPECT_FALSE(chipAnimation.needsChipExchange()) << changes << " changes";
  }
  randomReleaseSeed();
}

TEST_F(ChipHandler, ThePotsLargestChipIsChanged) {
  resetChipStack(8, true);
  addChipsToStack(8, 4, 1);
  pokerArea().seats[1].winner = 1;
  // The pot's only chip is worth 200 and the winner is owed 20, so the money is there but cannot
  // be split until that chip is changed.
  pokerArea().seats[1].won = 20;
  EXPECT_FALSE(potCanPayShares());
  chipAnimation.changeChip();
  settleChips();
  EXPECT_EQ(chipStackValue(8), 200);
  EXPECT_EQ(chipStacks[8].rows[4].count, 0);
  EXPECT_TRUE(potCanPayShares());
}

TEST_F(ChipHandler, TheSnapshotCountsQueuedAndFlyingMoneyWhereItGoes) {
  resetChipStack(1, true);
  resetChipStack(8, true);
  addChipsToStack(1, 2, 5);
  ASSERT_TRUE(chipAnimation.queueMove(1, 8, 40, false, 1, 1));
  TChipSnapshot snap;
  countChipStacks(snap);
  // Nothing has flown yet, but two of the five 20-chips already count at the pot: 3 stay and 2 go.
  // Counting them at neither stack would lose 40 in a saved game.
  EXPECT_EQ(snap.stacks[1].chips[2], 3);
  EXPECT_EQ(snap.stacks[8].chips[2], 2);
  chipAnimation.animate(300);
  countChipStacks(snap);
  EXPECT_EQ(snap.stacks[8].chips[2], 2);
  chipSnapshot = snap;
  rebuildChipStacks();
  // A rebuild does not resume flights; the chips lie at their destinations at once, giving 3 x 20
  // = 60 and 2 x 20 = 40.
  EXPECT_EQ(chipAnimation.moveCount(), 0);
  EXPECT_EQ(chipStackValue(1), 60);
  EXPECT_EQ(chipStackValue(8), 40);
}

TEST_F(ChipHandler, TheBankStartsWithItsSupply) {
  pokerArea().startMoney = 200;
  playerCount = 6;
  resetChipStack(7, false);
  // With six players this is (12 + 6) x 6 + 4 = 112 chips in the lowest row, and 3 + 3 = 6 in the
  // 200 row below.
  EXPECT_EQ(chipStacks[7].rows[0].count, (2 * 6 + 6) * 6 + 4);
  EXPECT_EQ(chipStacks[7].rows[4].count, 6 / 2 + 3);
  EXPECT_EQ(chipStacks[7].rows[6].count, 3);
}

TEST(PokerCounter, AFreshSeriesAndItsResult) {
  // This test has no fixture to restore the global player count, so it keeps the old value itself.
  const int32_t saved = playerCount;
  playerCount = 3;
  TPokerCounter c;
  c.reset();
  EXPECT_EQ(c.matches, 1);
  EXPECT_EQ(c.rounds, 1);
  EXPECT_FALSE(c.isFinished());
  // Player numbers start at 1: the 5 points given to 0 appear nowhere in the result text, while
  // the 4 given to 2 belong to "Spieler 2".
  EXPECT_FLOAT_EQ(c.rankFactors[2][12], 1.49f);
  c.addPoints(0, 5);
  c.addPoints(2, 4);
  // The count starts at 1, so 19 steps reach match 20, at which the series is finished.
  for (int i = 0; i < 19; i++) c.nextMatch();
  EXPECT_TRUE(c.isFinished());
  EXPECT_EQ(c.resultText(),
            "20 Matches, 1 Runden\n\rSpieler 1: 0 Punkte\n\rSpieler 2: 4 Punkte\n\rSpieler 3: 0 Punkte");
  playerCount = saved;
}
