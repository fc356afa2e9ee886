// The game driver's parts: the end of a card move, speech bubbles, the stacks after a
// computer move, the conditions of the game step; the automatic decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/auto_decide.h"
#include "core/decision_panel.h"
#include "engine/engine_switches.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/stopwatch.h"
#include "platform/random.h"
#include "shell/shell_services.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "tests/core/driver_fixture.h"
#include "tests/support/cards.h"

namespace {

// Runs the real cg.gameTick against a small table of calls registered for gidWar. A test sets the
// conditions in cg.gs and the seat records, ticks, and then reads steps, moves and getBlender to
// see what the tick let through.
class DriverPartsTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    steps = 0;
    moves = 0;
    table.gameStep = [](TGameState&) { steps++; };
    table.aiMove = [] {
      moves++;
      sp[2].count = 0;  // the player rearranges the stacks while it thinks
      cg.submitAction(2, 0, 7);
    };
    table.aiObserve = [](int, int32_t, int32_t) {};  // the tests' games observe nothing
    // The table is handed over by pointer, and the stopwatch test replaces its entries after this
    // call and expects the new ones to run, so those changes must go into this same table.
    registerGameCallbacks(gidWar, &table);
    cg.gameId = gidWar;
    playerCount = 2;
    screenMode = 1;
  }
  void TearDown() override {
    setTutTickStandIn(nullptr);
    DriverTest::TearDown();
  }

  // Slots count from 1, and each card's hi is set to its slot number: "c7 s8 h9" gives count 3
  // with hi 1, 2 and 3. The hand is synced last because it is taken from the filled slots.
  static void giveSeat(int seat, const char* cards) {
    THand h = handOf(cards);
    sp[seat].count = h.anz;
    for (int i = 1; i <= h.anz; i++) sp[seat].slots[i].card = h.k[i], sp[seat].slots[i].card.hi = int16_t(i);
    syncHandFromSlots(sp[seat]);
  }
  // Reads up to count, so it shows both the order of the cards and how many the stack still
  // claims; an empty stack gives an empty string.
  static std::string seatText(int seat) {
    std::string t;
    for (int i = 1; i <= sp[seat].count; i++) t += (i > 1 ? " " : "") + cardText(sp[seat].slots[i].card);
    return t;
  }

  TGameCallbacks table;
  // Static, so that the lambdas without a capture can raise it. It therefore outlives a single
  // test, and SetUp has to reset it.
  static inline int steps = 0;
  static inline int moves = 0;
};

TEST_F(DriverPartsTest, CardDoneClosesTheGapOfThePendingMove) {
  giveSeat(1, "c7 s8 h9 dJ");
  sp[1].slots[2].card = noCard();
  // A second hole that the pending move does not name. The final text "c7 h9" shows that it is
  // closed together with slot 2.
  sp[1].slots[4].card = noCard();
  cg.gs.pendingMove = 3;
  cg.gs.pendingStack = 1;
  cg.gs.pendingSlot = 2;
  // The third argument is the slot. Slot 3 is not the pendingSlot 2, so the wait and the four
  // slots must stay untouched.
  cg.cardDone(1, 12, 3, 1);
  EXPECT_EQ(cg.gs.pendingMove, 3) << "another move's end leaves the wait";
  EXPECT_EQ(sp[1].count, 4);
  cg.cardDone(1, 12, 2, 1);
  EXPECT_EQ(cg.gs.pendingMove, 0);
  EXPECT_EQ(cg.gs.pendingStack, 0);
  EXPECT_EQ(cg.gs.pendingSlot, 0);
  EXPECT_EQ(seatText(1), "c7 h9") << "every empty slot is closed";
}

TEST_F(DriverPartsTest, NoStepWhileAnythingIsPending) {
  struct Case { const char* what; std::function<void()> block; };
  // Each entry sets one obstacle on an otherwise blank state. The bubble starts now and lasts
  // 100000 ticks, so it cannot run out during the one tick that is checked.
  const Case cases[] = {
      {"awaited action", [] { cg.gs.awaitingAction = 2; }},
      {"card move", [] { cg.gs.pendingMove = 3; }},
      {"bubble", [] { cg.gs.bubbleState[4] = 3, cg.gs.bubbles[4] = {getTickCount(), 100000, 0, 0}; }},
      {"game over", [] { screenMode = 2; }},
  };
  for (const Case& c : cases) {
    cg.gs = TGameState{};
    screenMode = 1;
    steps = 0;
    c.block();
    cg.gameTick();
    EXPECT_EQ(steps, 0) << c.what;
  }
  // The counter-check: the same blank state without an obstacle must step, which shows that the
  // zeros above came from the obstacles.
  cg.gs = TGameState{};
  screenMode = 1;
  cg.gameTick();
  EXPECT_EQ(steps, 1) << "nothing pending";
  // steps is not reset here, so the expected 1 is still the step from the tick before.
  for (TGameId id : {gidSechsundsechzig, gidSiebzehnUndVier, gidGinRummy, gidNone}) {
    cg.gameId = id;
    cg.gameTick();
  }
  EXPECT_EQ(steps, 1) << "variant ids and none tick nothing";
}

// In the tutorial the computer section stands still; the tutorial's driver answers for the
// seats, so it must be asked while an action is awaited.
TEST_F(DriverPartsTest, TheTutorialIsAskedWhileAnActionIsAwaited) {
  static int asked;
  asked = 0;
  // Returning true lets the step go on in the same tick. It answers only while an action is
  // awaited; in the cases further down it merely counts the questions.
  setTutTickStandIn([] {
    asked++;
    if (cg.gs.awaitingAction == 2) cg.submitAction(2, 0, 5);
    return true;
  });
  cg.seatRecords[2].kind = seatKindComputer;
  cg.gs.tutorialMode = 1;
  cg.gs.akspieler = 2;
  cg.gs.awaitingAction = 2;
  cg.gs.lastStepTick = getTickCount() - aiDelay;
  cg.gameTick();
  EXPECT_EQ(moves, 0) << "no computer move in the tutorial";
  EXPECT_EQ(asked, 1) << "expected the tutorial to be asked once, got " << asked;
  EXPECT_EQ(cg.gs.getBlender.res_ii, 5) << "the tutorial's answer was taken";
  EXPECT_EQ(steps, 1) << "the step follows the answer in the same tick";

  struct Case { const char* what; std::function<void()> block; int wantAsked; };
  // Only the end of the game keeps the tutorial from being asked. A pending card move or a bubble
  // still lets the question through but holds back the step, so asked is 1 while steps stays 0.
  const Case cases[] = {
      {"game over", [] { screenMode = 2; }, 0},
      {"card move pending", [] { cg.gs.pendingMove = 3; }, 1},
      {"bubble shown", [] { cg.gs.bubbleState[3] = 3, cg.gs.bubbles[3] = {getTickCount(), 100000, 0, 0}; }, 1},
  };
  for (const Case& c : cases) {
    cg.gs = TGameState{};
    cg.gs.tutorialMode = 1;
    screenMode = 1;
    asked = steps = 0;
    c.block();
    cg.gameTick();
    EXPECT_EQ(asked, c.wantAsked) << c.what << ": expected " << c.wantAsked << " questions, got " << asked;
    EXPECT_EQ(steps, 0) << c.what;
  }
  // Nothing else is pending here, so the false answer alone must stop the step.
  setTutTickStandIn([] { return false; });
  cg.gs = TGameState{};
  cg.gs.tutorialMode = 1;
  screenMode = 1;
  cg.gameTick();
  EXPECT_EQ(steps, 0) << "the tutorial holds the step back";
}

TEST_F(DriverPartsTest, BubblesEndAfterTheirTimeAndHideTheirElement) {
  uint32_t now = getTickCount();
  setElementShown(dlgIPanel, elSpeechBubble[2], 1);
  cg.gs.bubbleState[2] = 3;
  cg.gs.bubbles[2] = {now, 500, int16_t(dlgIPanel), int16_t(elSpeechBubble[2])};
  cg.gs.bubbleState[0] = 3;
  // No dialog or element belongs to this bubble. It outlasts seat 2's, so anyBubble has to stay
  // set after the first one ends.
  cg.gs.bubbles[0] = {now, 2000, 0, 0};
  cg.gameTick();
  EXPECT_EQ(cg.gs.anyBubble, 3);
  EXPECT_EQ(steps, 0);
  // A bubble ends only once more than its duration has passed: 501 > 500 ends seat 2's. The 1500
  // further down bring the total to 2001 > 2000, which ends seat 0's and frees the step in that
  // same tick.
  advanceFakeTick(501);
  cg.gameTick();
  EXPECT_EQ(cg.gs.bubbleState[2], 0);
  EXPECT_FALSE(elementOf(dlgIPanel, elSpeechBubble[2]).visible);
  EXPECT_EQ(cg.gs.anyBubble, 3) << "seat 0's bubble is still up";
  advanceFakeTick(1500);
  cg.gameTick();
  EXPECT_EQ(cg.gs.anyBubble, 0);
  EXPECT_EQ(steps, 1);
}

// The frame ends the bubbles of all seats at once: against the walk seat by seat, for states
// of every seat drawn from the timed one, none and values only a damaged record holds.
TEST_F(DriverPartsTest, BubblesEndAsTheWalkSeatBySeatEndsThem) {
  // 0 and 3 stand twice, so each is drawn about two times in seven and the other values once.
  const uint8_t states[] = {0, 0, 3, 3, 1, 2, 255};
  // A fixed start value repeats the same draws on each run, so a failing round number can be
  // reproduced.
  uint32_t draw = 12345;
  const auto next = [&draw](uint32_t n) {
    // The product wraps at 32 bits, as unsigned arithmetic allows. The upper half is used because
    // the low bits of such a generator repeat after short periods.
    draw = draw * 1103515245u + 12345u;
    return (draw >> 16) % n;
  };
  for (int round = 0; round < 3000; round++) {
    cg.gs = TGameState{};
    cg.gs.awaitingAction = 2;  // no step: only the bubbles move
    const uint32_t now = getTickCount();
    const bool allShown = round % 7 == 0;
    for (int i = 0; i <= bubbleSeats; i++) {
      // Every seventh round shows all seats and, of the rest, every fifth shows none; round 35
      // fits both and counts as all shown.
      cg.gs.bubbleState[i] = allShown ? 3 : round % 5 == 0 ? 0 : states[next(std::size(states))];
      // Starts lie 0 to 399 ticks back and durations run from -100 to 399, so expired, running and
      // negative ones are mixed.
      cg.gs.bubbles[i] = {now - next(400), int32_t(next(500)) - 100, 0, 0};
    }
    // The expectation is worked out on a copy before the tick, because the tick changes
    // bubbleState itself.
    LArray<uint8_t, 0, bubbleSeats> want = cg.gs.bubbleState;
    uint8_t wantAny = 0;
    for (int i = 0; i <= bubbleSeats; i++) {
      const TBubbleEntry& b = cg.gs.bubbles[i];
      // Only state 3 is timed; 1, 2 and 255 stay as they are. A negative duration counts as 0, so
      // -40 ends after one tick but not in the tick it started.
      if (want[i] == 3 && (engineFastMode() || tickDiff(now, b.startTick) > uint32_t(std::max(b.duration, 0))))
        want[i] = 0;
      // The last seat in order that is not 0 decides: states 3, 0, 1 would give 1.
      if (want[i] != 0) wantAny = want[i];
    }
    cg.gameTick();
    for (int i = 0; i <= bubbleSeats; i++)
      ASSERT_EQ(cg.gs.bubbleState[i], want[i]) << "round " << round << ", seat " << i;
    ASSERT_EQ(cg.gs.anyBubble, wantAny) << "round " << round;
  }
}

TEST_F(DriverPartsTest, AComputerMoveLeavesTheStacksAsTheyWereExceptInSkat) {
  giveSeat(2, "c7 s8");
  cg.seatRecords[2].kind = seatKindComputer;
  cg.gs.akspieler = 2;
  cg.gs.awaitingAction = 2;
  cg.gs.lastStepTick = getTickCount() - aiDelay;
  cg.gameTick();  // the elapsed time is taken
  cg.gameTick();  // the seat moves
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(cg.gs.getBlender.res_ii, 7);
  EXPECT_EQ(seatText(2), "c7 s8") << "the stacks come back from the seat records";

  // Skat's table of calls says its player works on the stacks themselves.
  static TGameCallbacks keeping;
  // Static, so the registered pointer does not dangle once the test body returns. The assignment
  // stands apart from the declaration so that it copies the table afresh on each run.
  keeping = table;
  keeping.keepsStacksAroundAIMove = true;
  registerGameCallbacks(gidSkat, &keeping);
  cg.gameId = gidSkat;
  // The first move's answer ended the wait, so it is set again. moves runs on from 1, hence the 2
  // expected below.
  cg.gs.awaitingAction = 2;
  cg.gs.lastStepTick = getTickCount() - aiDelay;
  cg.gameTick();
  cg.gameTick();
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(sp[2].count, 0) << "Skat keeps what its player did";
}

TEST_F(DriverPartsTest, TheStopwatchSlotsGetTheTimesOfTheComputerMoveAndTheGameStep) {
  startStopwatch(4);
  table.aiMove = [] {
    advanceFakeTick(30);
    cg.submitAction(2, 0, 7);
  };
  // While the answer is awaited no step runs, so the 12 ticks are counted once, in the second
  // tick, after the move has been submitted.
  table.gameStep = [](TGameState&) { advanceFakeTick(12); };
  cg.seatRecords[2].kind = seatKindComputer;
  cg.gs.akspieler = 2;
  cg.gs.awaitingAction = 2;
  cg.gs.lastStepTick = getTickCount() - aiDelay;
  cg.gameTick();  // the elapsed time is taken
  cg.gameTick();  // the seat moves, then the step runs
  EXPECT_EQ(stopwatch.totals[3], 30u) << "the computer move";
  EXPECT_EQ(stopwatch.totals[2], 12u) << "the game step";
  EXPECT_EQ(stopwatch.totals[4], 0u) << "the snapshot takes no time on the fake clock";
  EXPECT_EQ(stopwatch.totals[1], 0u);
}

TEST_F(DriverPartsTest, TheComputerWaitsLongerWhenItActsForTheUser) {
  cg.seatRecords[1].kind = seatKindComputer;  // the developer's autoPlay
  cg.gs.akspieler = 1;
  cg.gs.awaitingAction = 2;
  cg.showDecisionDialog(false, false);
  cg.gs.awaitingAction = 2;
  // The ordinary computer delay is already over and two ticks would be enough for a move, so only
  // the longer wait after the panel can hold it back.
  cg.gs.lastStepTick = getTickCount() - aiDelay;
  cg.gameTick();
  cg.gameTick();
  EXPECT_EQ(moves, 0) << "twice the bubble time after the panel was shown";
  advanceFakeTick(2 * bubbleTime + 1);
  cg.gameTick();
  EXPECT_EQ(moves, 1);
}

// [SECTION] autoDecide

TEST_F(DriverPartsTest, AutoDecideWithTheTurnClockExpired) {
  struct Case { TGameId game; int32_t kind; int32_t want; };
  const Case cases[] = {
      {gidSkat, 48, 43},  // a bid: the last option, pass
      {gidSkat, 55, 14},  // the game choice: option 1
      {gidOldMaid, 123, 123},  // Old Maid answers its options without a coin toss
  };
  for (const Case& c : cases) {
    cg.gameId = c.game;
    cg.gs.akspieler = 1;
    cg.buildDecisionDialog(c.kind);
    // A submitted answer sets this back to 0, which is how the test tells that autoDecide gave
    // one.
    cg.gs.awaitingAction = 2;
    autoDecide(true);
    EXPECT_EQ(cg.gs.awaitingAction, 0) << "kind " << c.kind;
    EXPECT_EQ(cg.gs.getBlender.res_ii, c.want) << "kind " << c.kind;
  }
}

TEST_F(DriverPartsTest, AutoDecidePlaysTheFirstLegalCardWhenExpired) {
  cg.gameId = gidSkat;
  cg.gs.akspieler = 1;
  giveSeat(1, "c7 s8 h9");
  cg.buildDecisionDialog(58);
  cg.gs.awaitingAction = 2;
  autoDecide(true);
  EXPECT_EQ(cg.gs.getBlender.kind, 0);
  // res_ii is the slot of the card played: slot 1, the c7.
  EXPECT_EQ(cg.gs.getBlender.res_ii, 1);
}

TEST_F(DriverPartsTest, AutoDecideInOldMaidDrawsFromAnotherSeat) {
  cg.gameId = gidOldMaid;
  playerCount = 4;
  cg.gs.akspieler = 2;
  giveSeat(1, "c7");
  giveSeat(2, "s8");
  // Seat 3 gets no cards and seat 2 is the one drawing, which leaves 1 and 4 as the only valid
  // sources.
  giveSeat(4, "h9 hK");
  gameAreas.oldMaidFirstCount = [] { return int32_t(1); };
  for (int round = 0; round < 20; round++) {
    randomSeed(uint64_t(round));
    cg.buildDecisionDialog(122);
    cg.gs.awaitingAction = 2;
    autoDecide(false);
    int32_t from = cg.gs.getBlender.res_i;
    EXPECT_TRUE(from == 1 || from == 4) << "drew from seat " << from;
  }
}

TEST_F(DriverPartsTest, AutoDecideFallsThroughToPilesAndElseDoesNothing) {
  cg.gameId = gidRomme;
  giveSeat(11, "c7 c8 c9");
  randomSeed(3);
  // The blank block offers neither cards nor options, so the pile is the only thing left to
  // choose.
  cg.gs.bl = TDecisionBlock{};
  cg.gs.bl.pilesSelectable = 1;
  cg.gs.bl.pileA = 11;
  cg.gs.awaitingAction = 2;
  autoDecide(false);
  EXPECT_EQ(cg.gs.getBlender.kind, 3);
  EXPECT_EQ(cg.gs.getBlender.res_i, 11);
  EXPECT_GE(cg.gs.getBlender.res_ii, 1);
  // The pile holds three cards, so the chosen position must lie between 1 and 3.
  EXPECT_LE(cg.gs.getBlender.res_ii, 3);

  cg.gs.bl = TDecisionBlock{};
  cg.gs.awaitingAction = 2;
  autoDecide(false);
  EXPECT_EQ(cg.gs.awaitingAction, 2) << "nothing selectable, no options: nothing is submitted";
}

TEST_F(DriverPartsTest, AutoDecideOptionsLostToTheCoinTossFallThroughToCards) {
  cg.gs.akspieler = 1;
  giveSeat(1, "c7 s8");
  int answered = 0, played = 0;
  // One seed shows only one side of the toss. Forty fixed seeds must show both, and they give the
  // same result on each run.
  for (uint64_t seed = 1; seed <= 40; seed++) {
    randomSeed(seed);
    cg.gs.bl = TDecisionBlock{};
    cg.gs.bl.cardsSelectable = 1;
    setDialogOptions({{"!a", 71}, {"!b", 72}});
    cg.gs.awaitingAction = 2;
    // Cleared so that the previous seed's answer cannot be counted again.
    cg.gs.getBlender = TGetBlender{};
    autoDecide(false);
    ASSERT_EQ(cg.gs.awaitingAction, 0) << "seed " << seed << ": something is always submitted";
    if (cg.gs.getBlender.kind == 2) answered++;
    if (cg.gs.getBlender.kind == 0) played++;
  }
  EXPECT_GT(answered, 0) << "a won toss answers the options";
  EXPECT_GT(played, 0) << "a lost toss plays a card instead";
}

TEST_F(DriverPartsTest, AutoDecideRandomOptionIsSeeded) {
  cg.gameId = gidSkat;
  cg.buildDecisionDialog(55);
  std::vector<int32_t> first, second;
  for (auto* out : {&first, &second}) {
    // Both passes start from the same seed. The options are built once above, and only the wait
    // has to be renewed before each answer.
    randomSeed(99);
    for (int i = 0; i < 10; i++) {
      cg.gs.awaitingAction = 2;
      autoDecide(false);
      out->push_back(cg.gs.getBlender.res_ii);
    }
  }
  EXPECT_EQ(first, second) << "the same seed gives the same answers";
}

}  // namespace
