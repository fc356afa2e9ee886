// The computer player's draw: the pile's card is judged by the hand the turn will be played
// with, not by the smaller hand before the draw.
#include "games/rummy/romme_ai.h"
#include "games/rummy/romme_ai_search.h"
#include "games/rummy/romme_step.h"
#include "platform/random.h"
#include "tests/rummy/romme_fixture.h"

namespace {

using RommeAITest = RommeTest;

// A Joker stays in a hand of more than two cards while the game is calm: a seat with a meld of
// its own, holding a Joker and one card, must not take a pile card that only the Joker could lay
// off, since after the draw it may not lay off the Joker and throws its other card instead (two
// such seats once handed two cards to and fro for ever). A card that lays off by itself it takes.
TEST_F(RommeAITest, ThePileCardCountsOnlyWhatTheTurnAfterTheDrawCanLay) {
  struct TCase {
    const char* hand;
    const char* pileTop;
    int32_t drawnFrom;
  } cases[] = {{"x cK", "h3", 11}, {"x cK", "h8", 13}};
  for (const TCase& c : cases) {
    SetUp();
    seats(2);
    cg.gs.seatProfiles[2].strength = 3;
    layMeld(1, "h5 h6 h7");
    layMeld(2, "s2 s3 s4");
    giveHand(1, "sK sQ sJ d2 d3 d4 d5 d6 d7 c9 c10 cJ cQ");
    giveHand(2, c.hand);
    giveHand(11, "d9 d10 dJ dQ");
    giveHand(13, c.pileTop);
    cg.gs.akspieler = 2;
    cg.gs.phase = 4;
    cg.gs.step = 1;
    cg.gs.awaitingAction = 2;
    cg.gs.bl.pilesSelectable = 1;
    rommeUrgency = 0;
    rommeAIMove();
    EXPECT_EQ(cg.gs.getBlender.kind, 3) << c.pileTop;
    EXPECT_EQ(cg.gs.getBlender.res_i, c.drawnFrom) << c.pileTop;
  }
}

// At the first meld decision of the game a hand of fourteen with a run of nine could hold it
// back to go out at once later. Only "Anfänger" gambles so; "Profi" and
// "Normal" lay them.
TEST_F(RommeAITest, OnlyABeginnerHoldsMeldsBack) {
  for (int32_t strength : {3, 2, 1}) {
    SetUp();
    seats(2);
    cg.gs.seatProfiles[2].strength = strength;
    giveHand(1, "sK sQ d2 d3 d5 d7 c9 c10 cJ cQ dK dA c2");
    giveHand(2, "h2 h3 h4 h5 h6 h7 h8 h9 h10 d4 c5 c8 dJ cA");
    giveHand(11, "d9 d10 dQ");
    giveHand(13, "s3");
    cg.gs.akspieler = 2;
    cg.gs.phase = 4;
    cg.gs.step = 3;
    cg.gs.subStep = 1;
    cg.gs.awaitingAction = 2;
    rommeArea().turnCounter = 0;
    // A seed under which the beginner keeps its search's moves.
    randomFixSeed(5);
    randomSeed(5);
    rommeAIMove();
    int32_t marked = 0;
    for (int32_t i = 1; i <= 166; i++) marked += rommeArea().holdMarks[2][i];
    if (strength == 1) {
      EXPECT_GT(marked, 5) << "the beginner marks the cards it holds back";
      EXPECT_EQ(cg.gs.getBlender.res_ii, rommeAnswerDone);
    } else {
      EXPECT_EQ(marked, 0) << strength;
      EXPECT_EQ(cg.gs.getBlender.res_ii, rommeAnswerMeld) << strength;
    }
    randomReleaseSeed();
  }
}

}  // namespace
