// Canasta's computer player on small tables: the draw, carrying out a planned move part by
// part, the meld phase of a seat that has melded, the discard choice, and the memory its
// observation keeps.
#include "core/game_areas.h"
#include "engine/screen_mode.h"
#include "games/rummy/canasta_ai.h"
#include "games/rummy/canasta_step.h"
#include "platform/random.h"
#include "tests/rummy/canasta_fixture.h"

namespace {

// Puts seat 1 in the play phase at the highest strength used here, with a small stock. A test then
// sets up hand, pile and melds and either asks for one decision through answer() or calls the
// player's functions directly.
class CanastaAITest : public CanastaTest {
 protected:
  void SetUp() override {
    CanastaTest::SetUp();
    canastaInitSortKeys();
    resetGameAreaQueries();
    // The player's memory changes only in the play phase, so without phase 4 the calls to
    // canastaAIObserve would note nothing.
    cg.gs.phase = 4;
    screenMode = 1;
    for (int s = 1; s <= 6; s++) cg.gs.seatProfiles[s].strength = 3;
    giveHand(11, "c7 c8 c9 h7 h8 h9");
  }
  void TearDown() override {
    screenMode = 0;
    CanastaTest::TearDown();
  }

  static void strength(int s) { cg.gs.seatProfiles[1].strength = s; }

  // The action the player gave for the open decision.
  static TGetBlender answer(int32_t decision) {
    // The answer is emptied after the dialog opens and before the player moves, so what comes back
    // was written by this move and is not left over from an earlier call.
    cg.openDecisionDialog(decision);
    cg.gs.getBlender = TGetBlender{};
    canastaAIMove();
    return cg.gs.getBlender;
  }
};

// Stack 11 is the stock and stack 13 the pile. The pair of kings in hand matches the sK on top of
// the pile in each case, so the choice turns on strength, first meld and pile size: strength 3
// leaves a single card before its first meld but takes two, while strength 2 takes even the one.
TEST_F(CanastaAITest, DrawTakesThePileWhenItsStrengthAllowsIt) {
  struct Case {
    const char* what;
    int strength;
    bool melded;
    const char* pile;
    int stack;
  } cases[] = {
      {"Profi before its first meld, one card", 3, false, "sK", 11},
      {"Profi before its first meld, two cards", 3, false, "d7 sK", 13},
      {"Profi after its first meld, one card", 3, true, "sK", 13},
      {"Normal before its first meld, one card", 2, false, "sK", 13},
  };
  for (const Case& c : cases) {
    strength(c.strength);
    TCanastaArea& a = canastaArea();
    a.firstMeldMade[1] = c.melded;
    a.meldMinimum = c.melded ? 0 : 50;
    // 60 points against a minimum of 50 keep the first meld within reach, so a draw from the stock
    // is not due to missing points.
    a.bestPoints = 60;
    giveHand(1, "cK hK d7 d8 h9");
    giveHand(13, c.pile);
    const TGetBlender g = answer(canastaDecisionDraw);
    EXPECT_EQ(g.kind, 3) << c.what;
    EXPECT_EQ(g.res_i, c.stack) << c.what;
  }
}

// A fifth of 200 turns is 40; the bounds accept 21 to 59 draws from the stock. The fixed seed
// makes the count the same in each run, and the margin leaves room for a change in how random
// numbers are used.
TEST_F(CanastaAITest, BeginnerDrawsFromTheStockAboutAFifthOfItsTurns) {
  strength(1);
  canastaArea().firstMeldMade[1] = 1;
  giveHand(1, "cK hK d7 d8 h9");
  giveHand(13, "d7 sK");
  randomFixSeed(5);
  randomSeed(5);
  int stock = 0;
  for (int i = 0; i < 200; i++) {
    clearHand(cg.gs.seatKnownCards[1]);  // each taken pile is noted
    stock += answer(canastaDecisionDraw).res_i == 11 ? 1 : 0;
  }
  randomReleaseSeed();
  EXPECT_GT(stock, 20);
  EXPECT_LT(stock, 60);
}

// A plan is carried out one part per answer. Both parts name the kings as target, yet only the
// single card is laid off there; the three sevens go down as a meld of their own.
TEST_F(CanastaAITest, PlannedPartsAreLaidOffOrLaidDown) {
  TCanastaArea& a = canastaArea();
  a.firstMeldMade[1] = 1;
  const int32_t kings = layMeld(1, "cK sK dK");
  giveHand(1, "hK c7 h7 s7 d8 h9");
  canastaPutMeld(a.multizugPlan, handOf("hK"), kings, 0);
  canastaPutMeld(a.multizugPlan, handOf("c7 h7 s7"), kings, 0);
  a.aiPlannedThisTurn = 1;
  TGetBlender g = answer(canastaDecisionMeld);
  EXPECT_EQ(g.kind, 3) << "one card with a target: a click on the meld";
  EXPECT_EQ(g.res_i, 12);
  // layMeld stores in hi the slot each card has on stack 12, so the click goes to the slot of the
  // meld's first card, here slot 1.
  EXPECT_EQ(g.res_ii, k12.melds[kings].k[1].hi);
  EXPECT_EQ(handSlotsText(cg.gs.bl.selhand), "hK#1");
  g = answer(canastaDecisionMeld);
  EXPECT_EQ(g.kind, 2) << "three cards go down as a new meld";
  EXPECT_EQ(g.res_ii, canastaAnswerMeld);
  // The numbers are places in the hand. Nothing plays the hK between the two answers, so the
  // sevens are still at 2 to 4.
  EXPECT_EQ(handSlotsText(cg.gs.bl.selhand), "c7#2 h7#3 s7#4");
  EXPECT_EQ(a.aiPlannedThisTurn, 0) << "the plan is carried out";
}

// The planned hQ is not in the hand. The player must drop the whole plan and still give a valid
// answer, since a selection of a card the seat lacks could not be carried out.
TEST_F(CanastaAITest, APlanWhosePartLeftTheHandIsDropped) {
  TCanastaArea& a = canastaArea();
  a.firstMeldMade[1] = 1;
  const int32_t kings = layMeld(1, "cK sK dK");
  giveHand(1, "hK c7 h7 s7 d8 h9");
  canastaPutMeld(a.multizugPlan, handOf("hQ"), kings, 0);
  a.aiPlannedThisTurn = 1;
  const TGetBlender g = answer(canastaDecisionMeld);
  EXPECT_EQ(a.aiPlannedThisTurn, 0);
  EXPECT_EQ(g.kind, 2);
  EXPECT_EQ(g.res_ii, canastaAnswerDone);
}

TEST_F(CanastaAITest, AMeldedNormalPlayerWaitsUnlessItHasACanasta) {
  strength(2);
  TCanastaArea& a = canastaArea();
  a.firstMeldMade[1] = 1;
  a.drawnFrom = 11;
  layMeld(1, "cA sA dA");
  // Seven queens are enough for a canasta, which a seat of strength 2 lays down at once instead of
  // holding it back.
  giveHand(1, "cQ hQ sQ dQ cQ hQ sQ d7 h8");
  TGetBlender g = answer(canastaDecisionMeld);
  EXPECT_EQ(g.res_ii, canastaAnswerMeld);
  EXPECT_EQ(handText(cg.gs.bl.selhand), "cQ hQ sQ dQ cQ hQ sQ");

  giveHand(1, "cQ hQ sQ d7 h8 s9");
  // Three queens are no canasta, so waiting is the rule and melding the exception: at least 30 of
  // the 40 seeds must answer done, and each other seed must lay down exactly the queens.
  int waits = 0;
  for (int seed = 1; seed <= 40; seed++) {
    randomFixSeed(seed);
    randomSeed(seed);
    // Cleared for each seed, so that a plan left by the one before is not carried on in place of a
    // fresh decision.
    a.aiPlannedThisTurn = 0;
    g = answer(canastaDecisionMeld);
    if (g.res_ii == canastaAnswerDone) waits++;
    else EXPECT_EQ(handText(cg.gs.bl.selhand), "cQ hQ sQ") << "an urgent move lays down what it can";
  }
  randomReleaseSeed();
  EXPECT_GE(waits, 30);
}

// The result is a place in the hand, counted from 1. Seat 2 has melded kings, so from "hK hQ" the
// queen at 2 goes; with a Joker in the pile the king no longer helps seat 2 and the first card
// goes.
TEST_F(CanastaAITest, ProfiDiscardKeepsWhatTheNextSideCollects) {
  struct Case {
    const char* what;
    const char* hand;
    const char* pile;
    int position;
  } cases[] = {
      {"the next side melded kings", "hK hQ", "c7 d8", 2},
      {"a frozen pile cannot be taken with them", "hK hQ", "c7 x d8", 1},
      {"a black three goes first", "hQ c3", "c7 d8", 2},
      {"ties go to the first card", "hQ sJ", "c7 d8", 1},
  };
  layMeld(2, "cK sK dK");
  for (const Case& c : cases) {
    giveHand(1, c.hand);
    giveHand(13, c.pile);
    EXPECT_EQ(canastaAIChooseDiscard(), c.position) << c.what;
  }
}

// The calls build on each other, so their order matters. A pile taken adds its cards to the known
// ones; a discard, given by its place in the hand, leaves the known cards and joins the discards.
TEST_F(CanastaAITest, MemoryOfTakenPilesDiscardsAndDraws) {
  const TGameState& g = cg.gs;
  giveHand(13, "c7 d8 h9 sJ cQ");
  canastaAIObserve(3, 13, 5);
  EXPECT_EQ(handText(g.seatKnownCards[1]), "c7 d8 h9 sJ cQ");
  giveHand(1, "c7 d8 h9 sJ cQ hA");
  canastaAIObserve(0, 0, 2);
  EXPECT_EQ(handText(g.seatKnownCards[1]), "c7 h9 sJ cQ");
  EXPECT_EQ(handText(g.seatDiscards[1]), "d8");

  giveHand(1, "c2 x hK hA");
  for (int p : {1, 2, 3}) canastaAIObserve(0, 0, p);
  EXPECT_EQ(handText(g.seatDiscards[1]), "d8 hK") << "wild cards never enter";
  layMeld(1, "cK sK dK");
  canastaAIObserve(0, 0, 4);
  // Two things happen in this call: the hA is added, and the hK noted before is dropped because
  // the seat's side has since melded kings.
  EXPECT_EQ(handText(g.seatDiscards[1]), "d8 hA") << "the side collects kings now";

  giveHand(11, "d7 c3");
  canastaAIObserve(3, 11, 2);
  // The 2 names the card in slot 2 of the stock, here the c3; the d7 in slot 1 is not noted
  // either. With the two swapped, the d7 is noted together with the turn, 9.
  EXPECT_EQ(handUsed(g.seatDrawnCards[1]), 0) << "a black three is not noted";
  giveHand(11, "c3 d7");
  canastaArea().turnCounter = 9;
  canastaAIObserve(3, 11, 2);
  EXPECT_EQ(handSlotsText(g.seatDrawnCards[1]), "d7#9");

  cg.gs.phase = 3;
  canastaAIObserve(3, 13, 5);
  // Of the five cards first noted four are left, as the d8 was discarded. The same pile call in
  // phase 3 must not add it again.
  EXPECT_EQ(handUsed(g.seatKnownCards[1]), 4) << "outside the play phase nothing changes";
}

}  // namespace
