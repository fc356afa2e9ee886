// Schnapsen and Sechsundsechzig self-play, a short run: random answers on both seats, and the
// search on seat 2 at each strength. The full counts run in the long self-play test.
#include "tests/family/schnapsen_selfplay.h"

namespace {

using schnapsen_selfplay::SchnapsenSelfPlay;
using schnapsen_selfplay::selfPlayScale;

TEST_F(SchnapsenSelfPlay, RandomAnswersOnBothSeats) {
  int lists = 0;
  for (int rep = 0; rep < 60 * selfPlayScale(); rep++) {
    randomSeed(uint64_t(500 + rep));
    resetTable();
    setHeadlessDisplay(1 + rep % 2);
    tableLandsAtOnce = rep % 5 != 4;  // now and then the cards fly at the window's pace
    playList(rep % 2 == 1, 0, 40, rep % 3 != 0, rep % 4 != 0);
    lists++;
  }
  EXPECT_EQ(run.stalls, 0);
  EXPECT_EQ(run.lists, lists) << "every list ends";
  EXPECT_GE(run.games, lists * 2);
  EXPECT_GE(run.tricks, run.games * 3) << "the tricks were watched";
  EXPECT_GT(run.exchangeOffers, 0) << "the user's exchanges were looked at";
  EXPECT_GT(run.refusedTries, 0) << "the user's forbidden cards were tried";
}

// Three deals in a row at the window's pace, at each "Austeilen" and each game speed: the
// rules play the suit of the card the trump pile shows, offer and make the exchange for the
// jack (nine) of that suit and count a marriage in it 40, and closing lays the trump card
// across the stock; over the rows every suit comes up.
TEST_F(SchnapsenSelfPlay, DealsInARowPlayTheTurnedUpCardAtEveryPace) {
  eager = true;
  for (bool variant : {false, true}) {
    run = schnapsen_selfplay::TRun{};
    for (int32_t style : {1, 2})
      for (int32_t pace = 1; pace <= 6; pace++) {
        SCOPED_TRACE(std::string(variant ? "66" : "Schnapsen") + ", Austeilen " + std::to_string(style) +
                     ", speed " + std::to_string(pace));
        randomSeed(uint64_t(300 + 10 * style + pace));
        resetTable();
        setHeadlessDisplay(style);
        speed = pace;
        playList(variant, 0, 3, true, true);
        if (HasFailure()) return;
      }
    EXPECT_EQ(run.suitsShown, 0x1Eu) << "every suit turned up";
    EXPECT_GT(run.exchangeOffers, 0);
    EXPECT_GT(run.trumpMarriages, 0);
    EXPECT_GT(run.closedStocks, 0);
  }
}

TEST_F(SchnapsenSelfPlay, TheSearchOnSeatTwoAtEachStrength) {
  int lists = 0;
  for (int rep = 0; rep < 6 * selfPlayScale(); rep++) {
    randomSeed(uint64_t(900 + rep));
    resetTable();
    setHeadlessDisplay(1 + rep % 2);
    playList(rep % 2 == 1, 1 + rep % 3, 3, true, true);
    lists++;
  }
  EXPECT_EQ(run.stalls, 0);
  EXPECT_GE(run.games, lists);
}

}  // namespace
