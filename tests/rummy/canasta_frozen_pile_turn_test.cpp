// "Ablagestapel immer eingefroren" in a real turn: the turn's start works out what the seat may
// do with the pile, the draw decision offers the pile or not, and the answer taking it is
// accepted or refused accordingly. The pile holds no wild card, so only the option freezes it.
#include "games/rummy/canasta_registration.h"
#include "games/rummy/canasta_state.h"
#include "tests/rummy/canasta_play_fixture.h"

namespace {

using CanastaFrozenPileTurn = CanastaPlayFixture;

void lay(int32_t stack, const std::string& cards) {
  sp[stack].hand = handOf(cards);
  syncSlotsFromHand(sp[stack]);
  spLayout[stack].count = sp[stack].count;
  for (int i = 1; i <= sp[stack].count; i++) spLayout[stack].slots[i].card = sp[stack].slots[i].card;
}

bool drawAwaited() {
  return cg.gs.awaitingAction == 2 && cg.gs.akspieler == 1 && cg.gs.bl.decisionKind == canastaDecisionDraw &&
         pendingMoveCount == 0;
}

TEST_F(CanastaFrozenPileTurn, TheOptionLeavesThePileToANaturalPairOnly) {
  struct Case {
    const char* what;
    bool alwaysFrozen;
    const char* hand;
    bool mayTake;
  } cases[] = {
      {"one king and a wild card, option off", false, "cK c2 c8 c9 d5", true},
      {"one king and a wild card, option on", true, "cK c2 c8 c9 d5", false},
      {"a natural pair of kings, option on", true, "cK dK c8 c9 d5", true},
      {"no king, option off", false, "c4 c2 c8 c9 d5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    randomFixSeed(11);
    randomSeed(11);
    resetTable(2);
    canastaArea() = TCanastaArea{};
    TCanastaOptions o = publishedOptions();
    o.pileAlwaysFrozen = c.alwaysFrozen ? 1 : 0;
    canastaArea().options = o;
    startGame(true);
    // The dealt hand runs up to the start of a turn; the turn is then made the user's, whose
    // side has its first meld, with the hand and the pile of the case.
    for (int f = 0; f < 3000 && !(cg.gs.phase == 4 && cg.gs.step == 0 && pendingMoveCount == 0); f++) {
      headlessFrame();
      advanceFakeTick(50);
    }
    ASSERT_EQ(cg.gs.phase, 4);
    ASSERT_EQ(cg.gs.step, 0);
    cg.gs.akspieler = 1;
    lay(1, c.hand);
    lay(13, "c7 hK");
    canastaArea().firstMeldMade[1] = 1;
    for (int f = 0; f < 200 && !drawAwaited(); f++) {
      headlessFrame();
      advanceFakeTick(50);
    }
    ASSERT_TRUE(drawAwaited());
    EXPECT_EQ(canastaArea().pileFrozen, c.alwaysFrozen ? 1 : 0);
    EXPECT_EQ(cg.gs.bl.pileB == 13, c.mayTake);

    // The answer taken, the turn goes on to the user's melding, or the refusal leaves the draw.
    cg.submitAction(3, 13, 0);
    for (int f = 0; f < 200 && !(cg.gs.awaitingAction == 2 && cg.gs.bl.decisionKind != canastaDecisionDraw); f++) {
      headlessFrame();
      advanceFakeTick(50);
    }
    if (c.mayTake) {
      EXPECT_EQ(stackUsed(sp[13]), 0) << "the pile was not taken";
    } else {
      EXPECT_EQ(stackUsed(sp[13]), 2);
      EXPECT_TRUE(drawAwaited()) << "the refused answer ended the draw";
    }
    randomReleaseSeed();
  }
}

}  // namespace
