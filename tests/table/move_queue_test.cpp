// movecard and the move queue: refusals, the stack-14 copy, reports, sounds, gethand,
// playCardToTrick and the lift.
#include <cmath>

#include "games/skat/skat_rules.h"
#include "table/animation.h"
#include "table/deal_moves.h"
#include "table/move_internal.h"
#include "table/stack_ops.h"
#include "table/table_layout.h"
#include "tests/support/alerts.h"
#include "tests/table/table_fixture.h"

namespace {

// Moves land at once while it lives, as in the bench and the headless tests.
struct LandingAtOnce {
  LandingAtOnce() { tableLandsAtOnce = true; }
  ~LandingAtOnce() { tableLandsAtOnce = false; }
};

class MoveQueueTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    setGame(gidSkat, 3);
    buildTableLayout(true);
  }
};

TEST_F(MoveQueueTest, BadMovesAreRefusedBeforeAnythingChanges) {
  fill(2, "c7 c8 c9");
  fill(7, "hA");
  struct Case {
    int src, srcIndex, dst, dstIndex;
    const char* message;
  } cases[] = {
      {2, 0, 12, 1, "Fehler 0: movecard from zero index at spi2.0:spi12.1"},
      {2, 4, 12, 1, "Fehler: Bereichsüberschreitung bei glu.movecard:2.4"},    // above the count
      {2, 167, 12, 1, "Fehler: Bereichsüberschreitung bei glu.movecard:2.167"},
      {21, 1, 12, 1, "Fehler: Bereichsüberschreitung bei glu.movecard:21.1"},  // no such stack
      {2, 1, 0, 1, "Fehler: Bereichsüberschreitung bei glu.movecard:2.1:spi0.1"},  // no target
      {2, 1, 12, 0, "Fehler: Bereichsüberschreitung bei glu.movecard:2.1:spi12.0"},
      {7, 1, 12, 1, "Fehler: Bereichsüberschreitung bei glu.movecard:7.1"},    // never animated
  };
  for (const Case& c : cases) {
    AlertCollector alerts;
    TCardSlot before = sp[2].slots[1];
    bool queued = movecard(c.src, c.srcIndex, c.dst, c.dstIndex, 1, 2, movePlay, 0, 0, 0);
    EXPECT_FALSE(queued) << c.message;
    ASSERT_EQ(alerts.count(), 1u) << c.message;
    EXPECT_EQ(alerts.texts()[0], c.message);
    EXPECT_EQ(pendingMoveCount, 0);
    EXPECT_EQ(inputState, 0);
    EXPECT_EQ(sp[14].count, 0);
    EXPECT_EQ(sp[2].slots[1].moving, before.moving);
  }
}

// A card played onto a stack that is not there, and a pile moved from or onto one, are
// refused with their messages before anything is queued.
TEST_F(MoveQueueTest, PlaysAndPilesOutsideTheStacksAreRefused) {
  fill(2, "c7 c8 c9");
  fill(12, "hA hK");
  struct Case {
    bool pile;
    int src, index, dst;
    const char* message;
  } cases[] = {
      {false, 2, 1, 21, "Fehler: Bereichsüberschreitung bei glu.movecard:2.1"},
      {false, 2, 3, 0, "Fehler: Bereichsüberschreitung bei glu.movecard:2.3"},
      {true, 12, 0, 21, "Fehler: Bereichsüberschreitung bei glu.movecard:12.0:spi21.0"},
      {true, 0, 0, 8, "Fehler: Bereichsüberschreitung bei glu.movecard:0.0:spi8.0"},
  };
  for (const Case& c : cases) {
    AlertCollector alerts;
    const int32_t moved = c.pile ? movePileOnto(c.src, c.dst, 2, moveCollect) : playCardToTrick(c.src, c.index, c.dst, 1);
    EXPECT_EQ(moved, 0) << c.message;
    ASSERT_EQ(alerts.count(), 1u) << c.message;
    EXPECT_EQ(alerts.texts()[0], c.message);
    EXPECT_EQ(pendingMoveCount, 0);
    EXPECT_EQ(sp[2].count, 3);
    EXPECT_EQ(sp[12].count, 2);
  }
}

TEST_F(MoveQueueTest, ARefusedNotedMoveLeavesTheNoteToTheQueuedOne) {
  fill(2, "c7 c8");
  ASSERT_TRUE(moveCardNoted(2, 2, 12, 1, 1, 2, movePlay, 0, 0));
  cg.gs.pendingMove = 3;
  AlertCollector alerts;
  EXPECT_FALSE(moveCardNoted(2, 5, 12, 2, 1, 2, movePlay, 0, 0));
  EXPECT_EQ(alerts.count(), 1u);
  EXPECT_EQ(cg.gs.pendingStack, 2);
  EXPECT_EQ(cg.gs.pendingSlot, 2) << "the note must keep naming the move that will land";
}

TEST_F(MoveQueueTest, CardInFlightKeepsItsMove) {
  fill(2, "c7 c8");
  ASSERT_TRUE(movecard(2, 2, 12, 1, 1, 2, movePlay, 0, 0, 0));
  AlertCollector alerts;
  EXPECT_FALSE(movecard(2, 2, 13, 1, 1, 2, movePlay, 0, 0, 0));
  EXPECT_EQ(alerts.count(), 1u);
  EXPECT_EQ(pendingMoveCount, 1);
  EXPECT_GT(runUntilIdle(), 0);
  EXPECT_EQ(stackText(12), "c8");
}

TEST_F(MoveQueueTest, PileFourteenCopiesTheCardPutOnTwelveAtOnce) {
  fill(2, "c7 sQ");
  ASSERT_TRUE(movecard(2, 2, 12, 1, 1, 2, movePlay, 0, 0, 0));
  EXPECT_EQ(sp[14].count, 1);
  EXPECT_EQ(cardText(sp[14].slots[1].card), "sQ");
  EXPECT_EQ(sp[12].count, 0);  // the card itself has not landed yet
  EXPECT_EQ(inputState, 2);
  EXPECT_EQ(sp[2].slots[2].queueIndex, 1);
  EXPECT_EQ(sp[2].slots[2].liftState, 3);
}

TEST_F(MoveQueueTest, MovesLandingInOneFrameAreReportedInWalkOrder) {
  fill(2, "c7");
  fill(3, "d9");
  fill(13, "h8");
  // Queued pile first, then seat 3, then seat 2: they land together in the same frame,
  // reported seat by seat and then pile by pile.
  ASSERT_TRUE(movecard(13, 1, 16, 1, 0, 2, movePileToPile, 0, 0, 0));
  ASSERT_TRUE(movecard(3, 1, 12, 1, 0, 2, moveCollect, 0, 0, 0));
  ASSERT_TRUE(movecard(2, 1, -2, 1, 0, 2, moveRelayout, 0, 0, 0));
  int frames = runUntilIdle();
  EXPECT_EQ(frames, 60);
  ASSERT_EQ(finishedMoves.count, 3);
  struct Want {
    int src, dst;
    uint8_t kind;
  } want[] = {{2, 2, moveRelayout}, {3, 12, moveCollect}, {13, 16, movePileToPile}};
  for (int i = 1; i <= 3; i++) {
    const TFinishedMove& m = finishedMoves.moves[i];
    EXPECT_EQ(m.srcStack, want[i - 1].src) << "entry " << i;
    EXPECT_EQ(m.dstStack, want[i - 1].dst) << "entry " << i << " (a layout copy counts as its stack)";
    EXPECT_EQ(m.kind, want[i - 1].kind) << "entry " << i;
  }
  EXPECT_EQ(stackText(12), "d9");
  EXPECT_EQ(stackText(16), "h8");
}

// Where moves land at once, a move queued alone lands as the next frame's walk would land it;
// with a second move queued nothing lands before the walk.
TEST_F(MoveQueueTest, ALoneMoveLandsNowAsTheWalkWould) {
  const LandingAtOnce atOnce;
  for (bool now : {false, true}) {
    resetTable();
    setGame(gidSkat, 3);
    fill(2, "c7 c8 c9");
    fill(12, "hA");
    ASSERT_TRUE(movecard(2, 3, 12, 2, 0, 2, movePlay, 0, 0, 0));
    if (now)
      EXPECT_TRUE(landLoneMoveNow());
    else
      animationStep();
    EXPECT_EQ(pendingMoveCount, 0) << (now ? "now" : "walked");
    ASSERT_EQ(finishedMoves.count, 1);
    EXPECT_EQ(finishedMoves.moves[1].srcStack, 2);
    EXPECT_EQ(finishedMoves.moves[1].dstStack, 12);
    EXPECT_EQ(stackText(12), "hA c9");
    EXPECT_EQ(sp[2].slots[3].moving, 0);
  }
  resetTable();
  setGame(gidSkat, 3);
  fill(2, "c7 c8 c9");
  ASSERT_TRUE(movecard(2, 3, 12, 1, 0, 2, movePlay, 0, 0, 0));
  ASSERT_TRUE(movecard(2, 2, 12, 2, 0, 2, movePlay, 0, 0, 0));
  EXPECT_FALSE(landLoneMoveNow());
  EXPECT_EQ(pendingMoveCount, 2);
  EXPECT_EQ(finishedMoves.count, 0);
}

// A pile that lands at once leaves the table as the walk leaves it after one move per card:
// the reports in walk order, both piles, the last move and each source slot's move state.
TEST_F(MoveQueueTest, APileLandingAtOnceLeavesWhatTheWalkLeaves) {
  const LandingAtOnce atOnce;
  struct Seen {
    std::string from, onto, slots;
    int reports;
  } seen[2];
  for (bool whole : {false, true}) {
    resetTable();
    setGame(gidSkat, 3);
    fill(12, "c7 hA sK");
    fill(8, "d9");
    if (whole) {
      EXPECT_EQ(movePileOnto(12, 8, 2, moveCollect), 3);
    } else {
      for (int k = 1; k <= 3; k++) ASSERT_TRUE(movecard(12, k, 8, 1 + k, 0, 2, moveCollect, 0, 0, 0));
      animationStep();
    }
    EXPECT_EQ(pendingMoveCount, 0);
    Seen& s = seen[whole];
    s.from = std::to_string(sp[12].count);
    s.onto = stackText(8);
    for (int k = 1; k <= 3; k++) {
      const TCardSlot& c = sp[12].slots[k];
      const TFinishedMove& m = finishedMoves.moves[k];
      s.slots += std::to_string(c.moving) + std::to_string(c.reported) + std::to_string(c.queueIndex) +
                 std::to_string(c.motion) + std::to_string(m.srcIndex) + std::to_string(m.dstIndex) + " ";
    }
    s.slots += cardText(lastMove.card) + std::to_string(lastMove.dstIndex);
    s.reports = finishedMoves.count;
  }
  EXPECT_EQ(seen[1].onto, "d9 c7 hA sK");
  EXPECT_EQ(seen[1].from, seen[0].from);
  EXPECT_EQ(seen[1].onto, seen[0].onto);
  EXPECT_EQ(seen[1].slots, seen[0].slots);
  EXPECT_EQ(seen[1].reports, seen[0].reports);
}

// A hand closing at once leaves the seat as landing each of its other cards through the
// layout slot below it, one by one: the cards, and the tag and meld place each slot takes.
TEST_F(MoveQueueTest, AHandClosingAtOnceLandsEachCardAsItsOwnRelayout) {
  const LandingAtOnce atOnce;
  auto seatText = [] {
    std::string t;
    for (int k = 1; k <= 4; k++) {
      const TCardSlot& c = sp[2].slots[k];
      t += cardText(c.card) + "/" + cardText(spLayout[2].slots[k].card) + ":" + std::to_string(c.tag) + "," +
           std::to_string(c.meldNo) + "," + std::to_string(c.meldPos) + " ";
    }
    return t;
  };
  for (int index : {1, 2, 4}) {
    std::string seen[2];
    for (int whole : {0, 1}) {
      resetTable();
      setGame(gidSkat, 3);
      fill(2, "c7 c8 c9 cJ");
      for (int k = 1; k <= 4; k++) {
        sp[2].slots[k].tag = 100 + k;
        spLayout[2].slots[k] = TCardSlot{};
        spLayout[2].slots[k].tag = 200 + k;
        spLayout[2].slots[k].meldNo = 10 * k;
        spLayout[2].slots[k].meldPos = k;
      }
      if (whole) {
        landHandClosingAtOnce(2, index);
      } else {
        for (int k = 1; k <= 4; k++) {
          if (k == index) continue;
          const int target = k < index ? k : k - 1;
          spLayout[2].slots[target].card = sp[2].slots[k].card;
          landRelayoutAtOnce(2, k, target);
        }
      }
      seen[whole] = seatText();
    }
    EXPECT_EQ(seen[1], seen[0]) << "played slot " << index;
  }
}

// Where moves land at once a hand closes up at once after a played card unless another of
// its cards is still on its way: then its cards close up by queued moves.
TEST_F(MoveQueueTest, AHandClosesAtOnceOnlyWithoutAnotherCardOnItsWay) {
  const LandingAtOnce atOnce;
  struct Case {
    int played, movingSlot;  // 0: none but the played one
    bool atOnce;
  } cases[] = {{2, 0, true}, {1, 0, true}, {4, 0, true}, {2, 1, false}, {2, 3, false}, {2, 4, false}, {4, 1, false}};
  for (const Case& c : cases) {
    resetTable();
    setGame(gidSkat, 3);
    fill(2, "c7 c8 c9 cJ");
    if (c.movingSlot != 0) {
      sp[2].slots[c.movingSlot].moving = 1;
      sp[2].slots[c.movingSlot].animType = 2;
    }
    AlertCollector alerts;  // the card on its way refuses its closing move
    ASSERT_EQ(playCardToTrick(2, c.played, 12, 1), c.played) << "moving slot " << c.movingSlot;
    EXPECT_EQ(pendingMoveCount == 1, c.atOnce) << "played " << c.played << ", moving slot " << c.movingSlot;
  }
}

// Cards dealt from the stock land at once as they land after flying together, with a seat's
// earlier cards re-laid: the seats and the stock, the reports in their order and the last move.
TEST_F(MoveQueueTest, ADealLandingAtOnceLeavesWhatTheFlightLeaves) {
  std::string seen[2];
  for (int atOnce : {0, 1}) {
    resetTable();
    setGame(gidSkat, 3);
    buildTableLayout(true);
    tableLandsAtOnce = atOnce;
    fill(11, "c7 c8 c9 cJ hA hK hQ s7");
    fill(3, "d7 d8");
    for (int k = 1; k <= 5; k++)
      for (int seat : {2, 3}) {
        spLayout[seat].slots[k].tag = 100 * seat + k;
        spLayout[seat].slots[k].meldPos = k;
      }
    gethand(2, 3, 0, 0, 11, 0);
    gethand(3, 3, 3, 0, 11, 0);
    EXPECT_GT(runUntilIdle(), 0);
    tableLandsAtOnce = false;
    std::string& t = seen[atOnce];
    for (int stack : {2, 3, 11}) {
      t += stackText(stack) + " |";
      for (int k = 1; k <= sp[stack].count; k++)
        t += " " + std::to_string(sp[stack].slots[k].tag) + "," + std::to_string(sp[stack].slots[k].meldPos);
      t += "\n";
    }
    for (int i = 1; i <= finishedMoves.count; i++) {
      const TFinishedMove& m = finishedMoves.moves[i];
      t += std::to_string(m.srcStack) + "." + std::to_string(m.srcIndex) + ">" + std::to_string(m.dstStack) + "." +
           std::to_string(m.dstIndex) + ":" + std::to_string(m.kind) + " ";
    }
    t += "last " + cardText(lastMove.card) + " " + std::to_string(lastMove.srcIndex);
  }
  EXPECT_EQ(seen[1], seen[0]);
}

// A card played from a seat lands at once as it lands after its flight: the seat, the pile,
// the report, the last move and the sounds, also when another card came into its slot.
TEST_F(MoveQueueTest, APlayLandingAtOnceLeavesWhatTheFlightLeaves) {
  for (bool refill : {false, true}) {
    std::string seen[2];
    for (int atOnce : {0, 1}) {
      resetTable();
      setGame(gidSkat, 3);
      buildTableLayout(true);
      sounds.clear();
      tableLandsAtOnce = atOnce;
      fill(2, "c7 c8 c9");
      fill(12, "hA");
      spLayout[2].count = 2;
      ASSERT_TRUE(movecard(2, 2, 12, 2, 1, 2, movePlay, 0, 0, 0));
      if (refill) sp[2].slots[2].card = sp[2].slots[3].card;
      EXPECT_GT(runUntilIdle(), 0);
      tableLandsAtOnce = false;
      std::string& t = seen[atOnce];
      t = stackText(2) + " (" + std::to_string(sp[2].count) + ") | " + stackText(12) + " | ";
      for (int i = 1; i <= finishedMoves.count; i++) {
        const TFinishedMove& m = finishedMoves.moves[i];
        t += std::to_string(m.srcIndex) + ">" + std::to_string(m.dstIndex) + " ";
      }
      t += "last " + cardText(lastMove.card) + " sounds";
      for (const TSoundHeard& h : sounds) t += " " + std::to_string(h.code) + "@" + std::to_string(h.stack);
    }
    EXPECT_EQ(seen[1], seen[0]) << (refill ? "refilled" : "plain");
  }
}

TEST_F(MoveQueueTest, CompletingAnEntryRenumbersTheLaterOnes) {
  fill(2, "c7 c8 c9");
  ASSERT_TRUE(movecard(2, 1, 12, 1, 0, 2, movePlay, 0, 0, 0));
  ASSERT_TRUE(movecard(2, 2, 12, 2, 0, 2, movePlay, 0, 0, 0));
  ASSERT_TRUE(movecard(2, 3, 12, 3, 0, 2, movePlay, 0, 0, 0));
  completeQueuedMove(1);
  EXPECT_EQ(pendingMoveCount, 2);
  EXPECT_EQ(sp[2].slots[2].queueIndex, 1);
  EXPECT_EQ(sp[2].slots[3].queueIndex, 2);
  EXPECT_EQ(pendingMoves[1].srcIndex, 2);
  EXPECT_EQ(sp[2].slots[1].moving, 0);
  EXPECT_EQ(cardText(lastMove.card), "c7");
  EXPECT_EQ(lastMove.dstStack, 12);
}

TEST_F(MoveQueueTest, DrawingTheTopCardsOfTheStockSounds) {
  fill(11, "c7 c8 c9 cJ");
  struct Case {
    int index;
    bool sounds;
  } cases[] = {{4, true}, {3, true}, {2, false}};
  for (const Case& c : cases) {
    sounds.clear();
    ASSERT_TRUE(movecard(11, c.index, -1, 1, 1, 2, moveDeal, 0, 0, 0));
    bool drawn = !sounds.empty() && sounds[0].code == soundCardDrawn && sounds[0].index == c.index;
    EXPECT_EQ(drawn, c.sounds) << "slot " << c.index;
  }
}

TEST_F(MoveQueueTest, GethandForAnotherSeatPutsTheNewCardsInFront) {
  fill(2, "c7 c8");
  fill(11, "hA hK hQ");
  gethand(2, 2, 0, 0, 11, 0);
  // The two top cards of the stock, the last one taken first, then the seat's earlier cards.
  EXPECT_EQ(cardText(spLayout[2].slots[3].card), "c7");
  EXPECT_EQ(cardText(spLayout[2].slots[4].card), "c8");
  EXPECT_EQ(spLayout[2].count, 4);
  EXPECT_GT(runUntilIdle(), 0);
  EXPECT_EQ(sp[2].count, 4);
  EXPECT_EQ(sp[11].count, 1);
  // The stock block was sorted before the deal; its top card went to slot 1.
  std::string hand = stackText(2);
  EXPECT_EQ(hand.substr(hand.size() - 5), "c7 c8");
  EXPECT_EQ(stackText(11).size(), 2u);
}

TEST_F(MoveQueueTest, GethandForTheUserSortsOldAndNewCards) {
  skatInitSortKeys();
  fill(1, "hA c7");
  fill(11, "d8 cJ");
  gethand(1, 2, 0, 0, 11, 0);
  EXPECT_GT(runUntilIdle(), 0);
  EXPECT_EQ(stackText(1), "cJ c7 hA d8");
  EXPECT_EQ(sp[11].count, 0);
}

TEST_F(MoveQueueTest, GethandOutsideTheSourceIsRefused) {
  fill(11, "hA");
  AlertCollector alerts;
  gethand(2, 3, 0, 0, 11, 0);
  EXPECT_EQ(alerts.count(), 1u);
  EXPECT_EQ(pendingMoveCount, 0);
  EXPECT_EQ(spLayout[2].count, 0);
}

TEST_F(MoveQueueTest, HiddenHandPlaysTheChosenCardFromAnySlot) {
  fill(2, "c7 c8 c9 cJ sJ");
  for (int round = 0; round < 5; round++) {
    TCard chosen = sp[2].slots[2].card;
    int slot = playCardToTrick(2, 2, 12, 0);
    ASSERT_GE(slot, 1);
    EXPECT_TRUE(cardsEqual(sp[2].slots[slot].card, chosen)) << "round " << round;
    EXPECT_GT(runUntilIdle(), 0);
    EXPECT_TRUE(cardsEqual(sp[12].slots[sp[12].count].card, chosen)) << "round " << round;
    EXPECT_EQ(sp[2].count, 4 - round);
    if (sp[2].count < 2) break;
  }
}

TEST_F(MoveQueueTest, AHiddenHandsSwapLeavesEachCardNumberedByTheSlotItLeft) {
  fill(2, "c7 c8 c9 cJ sJ");
  for (int i = 1; i <= 5; i++) sp[2].slots[i].card.hi = 0;
  const int slot = playCardToTrick(2, 2, 12, 0);
  ASSERT_GE(slot, 1);
  for (int i = 1; i <= 5; i++) {
    const int left = i == 2 ? slot : i == slot ? 2 : i;
    EXPECT_EQ(sp[2].slots[i].card.hi, left) << "slot " << i;
    EXPECT_TRUE(cardsEqual(sp[2].hand.k[i], sp[2].slots[i].card)) << "slot " << i;
    EXPECT_EQ(sp[2].hand.k[i].hi, i) << "slot " << i;
  }
}

TEST_F(MoveQueueTest, LoweringARestingCardLeavesItAlone) {
  fill(1, "c7 c8");
  TCardSlot before = sp[1].slots[1];
  setCardLift(sp[1].slots[1], 1, 1, 1);
  EXPECT_EQ(sp[1].slots[1].moving, 0);
  EXPECT_EQ(sp[1].slots[1].animType, before.animType);
}

TEST_F(MoveQueueTest, ALiftedCardStartsItsMoveWhereItIsShown) {
  fill(1, "c7 c8");
  setCardLift(sp[1].slots[2], 0, 1, 2);
  for (int i = 0; i < 20; i++) animationStep();
  EXPECT_EQ(sp[1].slots[2].liftState, 2);
  float shownY = sp[1].slots[2].pose.y + sp[1].slots[2].flight.y;
  EXPECT_LT(sp[1].slots[2].flight.y, -39);
  ASSERT_EQ(playCardToTrick(1, 2, 12, 0), 2);
  EXPECT_FLOAT_EQ(sp[1].slots[2].pose.y, shownY);
  EXPECT_GT(runUntilIdle(), 0);
  EXPECT_EQ(stackText(12), "c8");
  EXPECT_EQ(stackText(1), "c7");
}

// The cards lying in a trick keep the places before their seats when the table is laid out
// again for another view or window size; they were all put before the user's seat, one on the
// other, so that only the last one could be read.
TEST_F(MoveQueueTest, ATrickKeepsItsCardsBeforeTheirSeatsWhenTheTableIsLaidOutAgain) {
  fill(2, "c7 c8 c9");
  fill(3, "hA hK");
  ASSERT_EQ(playCardToTrick(2, 1, -1, 0), 1);
  ASSERT_EQ(playCardToTrick(3, 1, -1, 0), 1);
  runUntilIdle();
  ASSERT_EQ(stackUsed(sp[12]), 2);
  const TCardPose before[2] = {sp[12].slots[1].pose, sp[12].slots[2].pose};
  ASSERT_GT(std::fabs(before[0].x - before[1].x), 100) << "seats 2 and 3 lay their cards apart";
  buildTableLayout(false);
  for (int i = 0; i < 2; i++) {
    EXPECT_FLOAT_EQ(sp[12].slots[i + 1].pose.x, before[i].x) << "card " << i + 1;
    EXPECT_FLOAT_EQ(sp[12].slots[i + 1].pose.y, before[i].y) << "card " << i + 1;
  }
}

}  // namespace
