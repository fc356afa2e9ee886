// The card turned up onto the discard pile after the deal, with the table's moves animated: the
// first seat's draw waits until it has landed, so the stock's top is never a card in flight.
#include <string>

#include "games/rummy/romme_ai.h"
#include "platform/alert.h"
#include "tests/rummy/canasta_play_fixture.h"
#include "tests/rummy/romme_random_player.h"

namespace {

using RommeTurnedUpCard = CanastaPlayFixture;

TEST_F(RommeTurnedUpCard, TheFirstDrawWaitsUntilTheTurnedUpCardHasLanded) {
  std::string firstAlert;
  int alerts = 0;
  const AlertSink before = setAlertSink([&](const std::string& text) {
    if (alerts++ == 0) firstAlert = text;
  });
  for (const uint64_t seed : {3u, 5u, 8u}) {
    SCOPED_TRACE(seed);
    randomFixSeed(seed);
    randomSeed(seed);
    resetTable(4);
    rommeArea() = TRommeArea{};
    rommeArea().options = romme_random_play::houseOptions();
    screenMode = 1;
    cg.startGame(gidRomme, 0);
    for (int s = 1; s <= 8; s++) cg.seatRecords[s].kind = seatKindUser;
    for (int f = 0; f < 2000 && cg.gs.phase != 3; f++) {
      headlessFrame();
      advanceFakeTick(50);
    }
    ASSERT_EQ(cg.gs.phase, 3);
    const int32_t stock = stackUsed(sp[11]);
    // Moves at a window's pace, every decision answered the moment it opens, as the computer's.
    tableLandsAtOnce = false;
    envParam.animSpeed = 1;
    vtlInfo.fps = 60;
    for (int f = 0; f < 3000 && rommeArea().turnCounter == 0; f++) {
      if (cg.gs.awaitingAction == 2) rommeAIMove();
      headlessFrame();
      advanceFakeTick(16);
    }
    for (int f = 0; f < 600 && pendingMoveCount > 0; f++) {
      headlessFrame();
      advanceFakeTick(16);
    }
    tableLandsAtOnce = true;
    EXPECT_EQ(rommeArea().turnCounter, 1);
    // The turned-up card on the pile, the first seat's card from the stock or from the pile.
    EXPECT_EQ(stackUsed(sp[11]) + stackUsed(sp[13]), stock - 1);
  }
  setAlertSink(before);
  randomReleaseSeed();
  EXPECT_EQ(alerts, 0) << firstAlert;
}

}  // namespace
