// The user's raised cards are copied into Canasta's selection every frame while the user is to
// act; an automatic lay-down (a red three drawn) submits its own card, which the frames before
// the next tick must leave alone.
#include "core/game_callbacks.h"
#include "games/rummy/canasta_registration.h"
#include "tests/rummy/canasta_ai_selfplay.h"

namespace {

class CanastaSelectionCopyTest : public CanastaPlayFixture {
 protected:
  void SetUp() override {
    CanastaPlayFixture::SetUp();
    registerCanastaGame();
    canastaArea() = TCanastaArea{};
    canastaArea().options = publishedOptions();
    cg.gameId = gidCanasta;
    cg.gs.meldTableInUse = 1;
    cg.gs.phase = 4;
    cg.gs.akspieler = 1;
    canastaInitSortKeys();
    k12.clear();
  }
  static void hand(const std::string& cards) {
    sp[1].hand = handOf(cards);
    syncSlotsFromHand(sp[1]);
    spLayout[1].count = sp[1].count;
    for (int i = 1; i <= sp[1].count; i++) spLayout[1].slots[i].card = sp[1].slots[i].card;
  }
};

TEST_F(CanastaSelectionCopyTest, ARedThreeDrawnGoesDownAsAMeldOfThatCardWithFramesBetweenTheTicks) {
  hand("c5 dK h3 d5 hK");
  cg.gs.awaitingAction = 2;
  canastaAutoLayDown(true, 3);
  // Frames run before the next tick takes the answer: no card of the user is raised.
  for (int f = 0; f < 3; f++) gameCopySelection();
  ASSERT_EQ(handUsed(cg.gs.bl.selhand), 1);
  cg.gs.step = 3;
  canastaApplyMeldAnswer();
  cg.gs.awaitingAction = 2;
  for (int f = 0; f < 500 && (pendingMoveCount > 0 || finishedMoves.count > 0); f++) headlessFrame();
  k12.rebuildFromSlots();
  ASSERT_EQ(k12.ownMeldCount, 1);
  THand meld{};
  k12.getMeld(1, meld);
  for (int i = 1; i <= meld.anz; i++) meld.k[i].hi = 0;
  EXPECT_EQ(handText(meld), "h3");
}

TEST_F(CanastaSelectionCopyTest, WhileTheUserIsAwaitedTheRaisedCardsAreTheSelection) {
  hand("c5 dK h3 d5 hK");
  cg.gs.awaitingAction = 2;
  setCardLift(sp[1].slots[2], 0, 1, 2);
  setCardLift(sp[1].slots[5], 0, 1, 5);
  gameCopySelection();
  THand sel = cg.gs.bl.selhand;
  for (int i = 1; i <= sel.anz; i++) sel.k[i].hi = 0;
  EXPECT_EQ(handText(sel), "dK hK");
  EXPECT_EQ(handUsed(canastaArea().selhand), 2);
  // The step's own choice (its marker) wins over the raised cards.
  canastaArea().autolegen = 1;
  clearHand(cg.gs.bl.selhand);
  gameCopySelection();
  EXPECT_EQ(handUsed(cg.gs.bl.selhand), 0);
}

}  // namespace
