// The first card of the discard pile with the table's moves animated: a wild card or a red three
// turned there is followed by the next card only once it has landed. A discard rests turned a
// little, a wild card (a two or a Joker) across the pile, also after the table is laid out anew.
#include <string>
#include <utility>

#include "platform/alert.h"
#include "table/table_layout.h"
#include "tests/rummy/canasta_play_fixture.h"

namespace {

using CanastaFirstPileCard = CanastaPlayFixture;

// The stock's card like `c` changes places with the one in slot `at`.
void bringTo(int32_t at, const TCard& c) {
  TSpieler& s = sp[11];
  for (int32_t i = 1; i <= stackUsed(s); i++)
    if (s.slots[i].card.t == c.t && s.slots[i].card.f == c.f) {
      std::swap(s.slots[i].card, s.slots[at].card);
      return;
    }
}

TEST_F(CanastaFirstPileCard, AWildCardAndARedThreeAreTurnedOneAfterTheOtherOnceEachHasLanded) {
  std::string firstAlert;
  int alerts = 0;
  const AlertSink before = setAlertSink([&](const std::string& text) {
    if (alerts++ == 0) firstAlert = text;
  });
  seatTeams(7);
  startGame(true);
  for (int f = 0; f < 2000 && cg.gs.phase != 3; f++) {
    headlessFrame();
    advanceFakeTick(50);
  }
  ASSERT_EQ(cg.gs.phase, 3);
  const int32_t top = stackUsed(sp[11]);
  const THand turned = handOf("x h3 c5");
  for (int32_t k = 1; k <= 3; k++) bringTo(top - k + 1, turned.k[k]);

  // Moves at a window's pace: a card flies for several frames.
  tableLandsAtOnce = false;
  envParam.animSpeed = 1;
  vtlInfo.fps = 60;
  for (int f = 0; f < 3000 && cg.gs.phase == 3; f++) {
    headlessFrame();
    advanceFakeTick(16);
  }
  tableLandsAtOnce = true;
  setAlertSink(before);
  randomReleaseSeed();
  EXPECT_EQ(alerts, 0) << firstAlert;
  EXPECT_EQ(cg.gs.phase, 4);
  ASSERT_EQ(stackUsed(sp[13]), 3);
  EXPECT_EQ(stackUsed(sp[11]), top - 3);
  for (int32_t k = 1; k <= 3; k++) {
    EXPECT_EQ(sp[13].slots[k].card.t, turned.k[k].t) << k;
    EXPECT_EQ(sp[13].slots[k].card.f, turned.k[k].f) << k;
  }
}

TEST_F(CanastaFirstPileCard, ADiscardRestsTurnedALittleAndAWildCardAcross) {
  seatTeams(5);
  startGame(true);
  for (int f = 0; f < 2000 && cg.gs.phase != 4; f++) {
    headlessFrame();
    advanceFakeTick(50);
  }
  ASSERT_EQ(cg.gs.phase, 4);
  struct Case {
    const char* card;
    float low, high;
  } cases[] = {{"c7", -5, 5}, {"c2", 85, 95}, {"x", 85, 95}, {"hK", -5, 5}};
  for (int round = 0; round < 3; round++) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.card);
      cg.gs.akspieler = 1;
      sp[1].hand = handOf(std::string(c.card) + " d9 s5");
      syncSlotsFromHand(sp[1]);
      spLayout[1].count = sp[1].count;
      cg.gs.awaitingAction = 0;
      cg.gs.step = 6;
      cg.gs.getBlender.res_ii = 1;
      canastaGameStep(cg.gs);
      cg.gs.awaitingAction = 2;  // the step stays still while the card lands
      for (int f = 0; f < 200 && (pendingMoveCount > 0 || finishedMoves.count > 0); f++) headlessFrame();
      const TCardSlot& top = sp[13].slots[stackUsed(sp[13])];
      ASSERT_EQ(cardText(top.card), c.card);
      EXPECT_GE(top.pose.rotZ, c.low);
      EXPECT_LE(top.pose.rotZ, c.high);
    }
  }
  // Laid out anew (a new view), the wild cards still lie across, the others a little turned.
  buildTableLayout(false);
  for (int32_t i = 1; i <= stackUsed(sp[13]); i++) {
    const TCardSlot& s = sp[13].slots[i];
    const bool wild = canastaIsWildCard(s.card);
    EXPECT_GE(s.pose.rotZ, wild ? 95 : 5) << cardText(s.card);
    EXPECT_LE(s.pose.rotZ, wild ? 104 : 14) << cardText(s.card);
  }
  randomReleaseSeed();
}

}  // namespace
