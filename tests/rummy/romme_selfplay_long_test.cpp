// Rommé's and Gin Rummy's random player over thousands of hands: Rommé with 2 to 6 seats and
// every pack count the options dialog allows, under options varied by the seed, and Gin Rummy
// with and without Oklahoma Gin. Every list ends with no consistency line, no stall, every card
// in one place after every frame, and no answer refused but the random player's wrong ones.
#include "tests/rummy/romme_random_player.h"

namespace {

using namespace romme_random_play;
using RommeSelfPlayLong = CanastaPlayFixture;

TEST_F(RommeSelfPlayLong, ThousandsOfHandsUnderVariedOptions) {
  TTraceWatch watch;
  struct TCase {
    int32_t seats, packs;
    bool gin;
  } cases[] = {{2, 1, false}, {2, 2, false}, {2, 3, false}, {3, 1, false}, {3, 2, false}, {3, 3, false},
               {4, 2, false}, {4, 3, false}, {5, 2, false}, {5, 3, false}, {6, 2, false}, {6, 3, false},
               {2, 1, true}};
  int refused = 0, hands = 0, computerRefused = 0;
  for (const TCase& c : cases)
    for (int seed = 1; seed <= (c.gin ? 200 : 100); seed++) {
      randomFixSeed(uint64_t(seed * 61 + c.seats * 7 + c.packs));
      randomSeed(uint64_t(seed * 61 + c.seats * 7 + c.packs));
      TRommeOptions o = houseOptions();
      o.packs = c.packs;
      o.aroundTheCorner = seed % 2;
      o.duplicateCards = seed / 2 % 2;
      o.positiveScoring = seed % 3 == 1;
      o.firstMeldMinimum = seed % 4 * 15;
      o.jokerValue = 15 + seed % 6 * 5;
      o.layOffOnOthers = seed % 5 != 0;
      o.oklahomaGin = seed % 3 == 2;
      o.layOffOnGinHand = seed % 2;
      o.listLength = 4;
      const TRun run = playList(o, c.gin, c.seats, refused);
      ASSERT_FALSE(run.stalled) << c.seats << " seats, " << c.packs << " packs, gin " << c.gin << ", seed " << seed
                                << ": step " << cg.gs.step << ", seat " << seat();
      EXPECT_EQ(run.fault, "") << c.seats << " seats, " << c.packs << " packs, gin " << c.gin << ", seed " << seed;
      hands += run.games;
      computerRefused += run.computerRefused;
    }
  randomReleaseSeed();
  EXPECT_GT(hands, 5000);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(computerRefused, 0);
  EXPECT_EQ(watch.faults, std::vector<std::string>{});
}

}  // namespace
