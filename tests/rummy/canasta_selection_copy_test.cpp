// The user's raised cards are copied into Canasta's selection every frame while the user is to
// act; an automatic lay-down (a red three drawn) submits its own card, which the frames before
// the next tick must leave alone. Decision 82's buttons follow the selection and the turn.
#include "core/decision_panel.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_dialogs.h"
#include "core/seat_record.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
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

// "Auslegen" is enabled only for raised cards that may go down as a new meld, "Neu beginnen"
// only while the turn has lay-downs to take back; "Fertig" stays as the rules offer it.
TEST_F(CanastaSelectionCopyTest, TheMeldAndTakeBackButtonsFollowTheSelectionAndTheTurn) {
  resetEngineModel();
  dlgInGame = createDialog(0, 0, 800, 600, false, "#ingame", false, 0, 1.0f);
  for (int k = 1; k <= 2; k++) elDecisionRow2[k] = addSimpleElement(1, 0, 0, "");
  for (int k = 1; k <= 3; k++) elDecisionRow3[k] = addSimpleElement(1, 0, 0, "");
  struct Case {
    const char* what;
    const char* hand;
    std::initializer_list<int> raised;
    const char* sideMeld;  // a meld of the user's side on the table, "" none
    int32_t laidThisTurn;  // hcount
    bool meld, takeBack;
  } cases[] = {
      {"three kings", "cK hK dK s5 h7 c9", {1, 2, 3}, "", 0, true, false},
      {"two kings", "cK hK dK s5 h7 c9", {1, 2}, "", 0, false, false},
      {"nothing raised", "cK hK dK s5 h7 c9", {}, "", 0, false, false},
      {"two kings and a two", "c2 cK hK s5 h7 c9", {1, 2, 3}, "", 0, true, false},
      {"kings already laid by the side", "cK hK dK s5 h7 c9", {1, 2, 3}, "sK dK hK", 0, false, false},
      {"one card would be left without a canasta", "cK hK dK s5", {1, 2, 3}, "", 0, false, false},
      {"black threes that keep cards", "c3 s3 c3 s5 h7", {1, 2, 3}, "", 0, false, false},
      {"a lay-down this turn", "cK hK dK s5 h7 c9", {1, 2}, "", 2, false, true},
      {"a meld and a lay-down", "cK hK dK s5 h7 c9", {1, 2, 3}, "", 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k12.clear();
    sp[12].count = 0;
    for (TCardSlot& slot : sp[1].slots) slot.moving = slot.animType = slot.liftState = 0;
    hand(c.hand);
    if (*c.sideMeld) {
      const THand m = handOf(c.sideMeld);
      const int32_t n = k12.addMeld(1, handUsed(m));
      for (int i = 1; i <= handUsed(m); i++) {
        sp[12].slots[i].card = m.k[i];
        sp[12].slots[i].meldNo = n;
        sp[12].slots[i].meldPos = i;
        k12.melds[n].k[i].hi = int16_t(i);
      }
      sp[12].count = handUsed(m);
    }
    for (int p : c.raised) setCardLift(sp[1].slots[p], 0, 1, p);
    canastaArea().hcount = c.laidThisTurn;
    cg.seatRecords[1].kind = seatKindUser;
    cg.gs.bl = TDecisionBlock{};
    resetGameAreaQueries();
    cg.buildDecisionDialog(canastaDecisionMeld);
    ASSERT_TRUE(cg.gs.bl.showOptions);
    canastaUpdateHumanControls();
    const bool three = cg.gs.bl.optionCount == 3;
    const int32_t meld = three ? elDecisionRow3[1] : elDecisionRow2[1];
    const int32_t takeBack = three ? elDecisionRow3[2] : elDecisionRow2[2];
    EXPECT_EQ(elementOf(dlgInGame, meld).enabled != 0, c.meld);
    EXPECT_EQ(elementOf(dlgInGame, takeBack).enabled != 0, c.takeBack);
    if (three) {
      EXPECT_NE(elementOf(dlgInGame, elDecisionRow3[3]).enabled, 0) << "Fertig";
    }
  }
  for (int k = 1; k <= 2; k++) elDecisionRow2[k] = 0;
  for (int k = 1; k <= 3; k++) elDecisionRow3[k] = 0;
  dlgInGame = 0;
  resetEngineModel();
}

}  // namespace
