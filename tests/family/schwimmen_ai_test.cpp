// Schwimmen's computer player: 31 first, swapping all, the dealer's choice, a strong hand
// kept, the choice per strength, the repetition check, knocking and passing, the scores of
// "Profi" and what it observes.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/family/schwimmen_fixture.h"

namespace {

using SchwimmenAI = SchwimmenFixture;

// The seat to act at its turn, all seats at the strength; the AI's answer as (kind, b).
std::pair<int, int32_t> answerAt(int32_t strength) {
  // All six profiles get the strength, so it does not matter which seat the position puts on turn.
  for (int s = 1; s <= 6; s++) cg.gs.seatProfiles[s].strength = strength;
  EXPECT_TRUE(SchwimmenFixture::untilTurn());
  // Overwrites the answer left by an earlier call, so a move that writes none cannot pass with the
  // previous result.
  cg.gs.getBlender = TGetBlender{0, 0, 7};
  schwimmenAIMove();
  return {cg.gs.getBlender.kind, cg.gs.getBlender.res_ii};
}

// Hand values are in tenths of a point, so 310 is 31. hA h10 make 21, and the c7 in slot 3 is laid
// for the hK. The swap takes two decisions, laying a hand card and then taking a middle card, so
// the AI is called twice; reaching 31 ends the game at once.
TEST_F(SchwimmenAI, ThirtyOneWithinReachIsTakenAtEveryStrength) {
  for (int32_t strength : {1, 2, 3}) {
    position({"hA h10 c7", "s7 s8 d9", "d7 d8 c9"}, "sQ hK cQ", "", 1);
    EXPECT_EQ(answerAt(strength), std::make_pair(0, int32_t(3))) << strength;
    ASSERT_TRUE(runUntil([] { return asked(schwimmenDecisionTake); }));
    schwimmenAIMove();
    ASSERT_TRUE(runUntil([] { return cg.gs.phase == 5; }));
    EXPECT_EQ(schwimmenHandValue(1), 310) << strength;
  }
}

// A single heart from the middle would leave this mixed hand at 11 at most, while taking all three
// gives 31. That move has to be allowed by the swapAll option.
TEST_F(SchwimmenAI, AMiddleWorthThirtyOneIsSwappedWhole) {
  position({"c7 s8 d9", "s7 s9 d8", "d7 c8 c9"}, "hA h10 hK", "", 1, TSchwimmenOptions{.swapAll = true});
  EXPECT_EQ(answerAt(2), std::make_pair(2, schwimmenSwapAll));
}

// The dealer holds dA d10, worth 21. The stock is written bottom first, so the last three cards
// lie on top: c10 c8 c7 are worth 25 and are taken, c10 cA s7 only equal the 21 and the hand is
// kept.
TEST_F(SchwimmenAI, TheDealerTakesNewCardsOnlyWhenTheyAreWorthMore) {
  struct TCase {
    const char* stockTop;
    int32_t answer;
  } cases[] = {{"c10 c8 c7", schwimmenNewCards}, {"c10 cA s7", schwimmenKeep}};
  for (const TCase& c : cases) {
    position({"dA d10 s9", "s7 s8 h9"}, "", std::string("h7 h8 ") + c.stockTop, 1);
    // A built position starts in phase 4, so the phase is set back and the dealer's question
    // opened by hand.
    cg.gs.phase = 3;
    cg.openDecisionDialog(schwimmenDecisionDealer);
    schwimmenAIMove();
    EXPECT_EQ(cg.gs.getBlender.kind, 2);
    EXPECT_EQ(cg.gs.getBlender.res_ii, c.answer) << c.stockTop;
  }
}

// cA cK c8 are worth 29. Only c10 for the c8 in slot 3 makes 31; the other middle can only lower
// the hand, so the seat knocks, or passes when someone has knocked already, because a second knock
// is refused.
TEST_F(SchwimmenAI, AStrongHandUnderPositiveScoringSwapsOnlyForThirtyOne) {
  struct TCase {
    const char* middle;
    bool knocked;
    std::pair<int, int32_t> answer;
  } cases[] = {
      {"d7 d8 s7", false, {2, schwimmenKnock}},
      {"d7 d8 s7", true, {2, schwimmenPass}},
      {"c10 d7 d8", false, {0, 3}},
  };
  for (const TCase& c : cases)
    for (int32_t strength : {1, 2, 3}) {
      position({"cA cK c8", "s9 s8 h9", "h7 h8 d9"}, c.middle, "", 1, TSchwimmenOptions{.positive = true});
      // Must follow position(), which clears the knock.
      schwimmenArea().knocked = c.knocked;
      EXPECT_EQ(answerAt(strength), c.answer) << c.middle << " strength " << strength;
    }
}

// Laying c7 or d9 for the sK gives s8 sK, 18, either way, and the first slot wins the tie. The
// beginner has to find this move in more than 50 of 200 trials but not in all of them.
TEST_F(SchwimmenAI, NormalTakesTheHighestValueAndTheBeginnerMostly) {
  const std::vector<std::string> hands = {"c7 s8 d9", "h7 h8 c9", "d7 d8 c8"};
  position(hands, "hA h10 sK", "", 1);
  EXPECT_EQ(answerAt(2), std::make_pair(0, int32_t(1)));
  EXPECT_EQ(schwimmenArea().seatPlans[1].middleIndex, 3) << "c7 for the king of spades: 18, the first of the ties";
  int same = 0, trials = 200;
  randomSeed(3);
  for (int t = 0; t < trials; t++) {
    position(hands, "hA h10 sK", "", 1);
    // position() leaves the seat plans alone, so without this the moves of earlier trials would
    // count as repetitions.
    schwimmenArea().seatPlans[1] = TSchwimmenPlan{};
    auto a = answerAt(1);
    same += a == std::make_pair(0, int32_t(1)) && schwimmenArea().seatPlans[1].middleIndex == 3;
  }
  EXPECT_GT(same, trials / 4);
  EXPECT_LT(same, trials);
}

// The key of last turn's move does not block it; the two older ones do. What replaces the swap
// depends on the hand: 9 points pass, the 29 of hA hK h8 knock.
TEST_F(SchwimmenAI, AMoveRepeatedFromTwoOrThreeTurnsAgoBecomesAKnockOrAPass) {
  struct TCase {
    const char* hand;
    const char* middle;
    int history;  // 1, 2 or 3
    std::pair<int, int32_t> answer;
  } cases[] = {
      {"c7 s8 d9", "sA h10 sK", 2, {2, schwimmenPass}},
      {"c7 s8 d9", "sA h10 sK", 3, {2, schwimmenPass}},
      {"c7 s8 d9", "sA h10 sK", 1, {0, 1}},
      {"hA hK h8", "h9 s7 d7", 2, {2, schwimmenKnock}},
  };
  for (const TCase& c : cases) {
    position({c.hand, "c8 c10 cJ", "d8 dJ dQ"}, c.middle, "", 1);
    // This run serves only to have the AI work out the key of its move. The same position is then
    // built again with that key planted in one history field of an otherwise cleared plan.
    answerAt(2);
    const int32_t key = schwimmenArea().seatPlans[1].key;
    ASSERT_NE(key, 0) << c.hand;
    position({c.hand, "c8 c10 cJ", "d8 dJ dQ"}, c.middle, "", 1);
    TSchwimmenPlan& plan = schwimmenArea().seatPlans[1];
    plan = TSchwimmenPlan{};
    (c.history == 1 ? plan.history1 : c.history == 2 ? plan.history2 : plan.history3) = key;
    EXPECT_EQ(answerAt(2), c.answer) << c.hand << " history " << c.history;
  }
}

// "Profi" counts what it could reach itself on its next turn; what the next seats could take
// from the middle is not held against a swap (weighed so, "Profi" lost to "Normal").
TEST_F(SchwimmenAI, ProfiWeighsWhatItCouldReachItself) {
  // A reachable 31 counts in full, while a reachable 29,5 lifts the 20 only to 21,5. In the last
  // row the same 31 adds nothing, because nextBest is 31 too. Below strength 3 the score is the
  // plain value.
  struct TCase {
    TSchwimmenCandidate c;
    bool positive;
    int32_t score;
  } cases[] = {
      {{200, 0, 0, 310}, true, 310},    {{200, 0, 0, 295}, true, 215},   {{200, 300, 0, 200}, true, 200},
      {{200, 295, 0, 200}, true, 200},  {{200, 285, 0, 200}, true, 200}, {{200, 270, 0, 200}, true, 200},
      {{200, 0, 305, 200}, true, 200},  {{200, 0, 300, 200}, true, 200}, {{200, 300, 310, 200}, false, 200},
      {{200, 310, 0, 310}, true, 200},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(schwimmenCandidateScore(c.c, 3, c.positive), c.score)
        << c.c.value << " " << c.c.nextBest << " " << c.c.othersBest << " " << c.c.selfBest;
    EXPECT_EQ(schwimmenCandidateScore(c.c, 2, c.positive), c.c.value);
  }
}

TEST_F(SchwimmenAI, ObservationKeepsTheCardsASeatTookAndWhatItCollects) {
  position({"c7 d9 c8", "h7 h8 s9", "d7 d8 s8"}, "sA hA dA", "", 1, TSchwimmenOptions{.swapAll = true});
  cg.gs.phase = 4;
  schwimmenAIObserve(3, 0, 2);
  EXPECT_EQ(handText(cg.gs.seatKnownCards[1]), "hA");
  EXPECT_EQ(schwimmenArea().seatPlans[1].collectedSuit, suitClubs);
  schwimmenAIObserve(2, 0, schwimmenSwapAll);
  EXPECT_EQ(handText(cg.gs.seatKnownCards[1]), "sA hA dA");
  // Observing moves no cards, so the hand is rebuilt for each step. Slot 1 now holds the sA, and
  // laying it must strike that card from the known ones.
  put(1, "sA c8 d9");
  schwimmenAIObserve(0, 0, 1);
  EXPECT_EQ(handText(cg.gs.seatKnownCards[1]), "hA dA");
  EXPECT_EQ(schwimmenArea().seatPlans[1].collectedSuit, suitDiamonds) << "without the option the last card's suit";
  schwimmenArea().tripleRule = 1;
  // Laying d9 from slot 3 leaves two aces, so under the triple rule the seat is taken to collect a
  // rank and its suit is cleared.
  put(1, "sA hA d9");
  schwimmenAIObserve(0, 0, 3);
  EXPECT_EQ(schwimmenArea().seatPlans[1].collectedRank, rankAce);
  EXPECT_EQ(schwimmenArea().seatPlans[1].collectedSuit, 0);
}

}  // namespace
