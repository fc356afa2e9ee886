// The first Blackjack deal of a fixed SKAT_SEED, dealt headless as the program deals it: the
// window case of "Soft 17" needs the dealer dealt an ace and a six, and this check says when
// a change to the deal broke its seed, and which seed fits instead.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/casino/blackjack_deal_seeds.h"
#include "tests/casino/blackjack_play_fixture.h"

namespace {
using namespace blackjack_deal_seeds;

// What the program draws from the generator between its start (SKAT_SEED seeds it) and the
// shuffle of the first game: the seats' names and voices drawn as the display settings apply.
constexpr int kDrawsBeforeFirstGame = 21;
uint64_t dealSeed = 0;

void seedAsTheProgram() {
  randomSeed(dealSeed);
  for (int i = 0; i < kDrawsBeforeFirstGame; i++) (void)randomReal();
}

class BlackjackDealSeed : public BlackjackPlayFixture {
 protected:
  // The ranks of the dealer's first two cards under `seed`, the options' preset of the window
  // case: four seats, two decks, every seat's cards at once.
  std::pair<int, int> dealerOpening(uint64_t seed) {
    BlackjackMatch m;
    m.seats = 4;
    m.decks = 2;
    m.dealMode = 1;
    dealSeed = seed;
    startMatch(m, seedAsTheProgram);
    const int32_t dealer = blackjackArea().dealerSeat;
    for (int f = 0; f < 4000 && cg.gs.phase != 4; f++) {
      headlessFrame();
      advanceFakeTick(50);
    }
    if (stackUsed(sp[dealer]) < 2) return {0, 0};
    return {sp[dealer].slots[1].card.t, sp[dealer].slots[2].card.t};
  }
  static bool aceAndSix(std::pair<int, int> r) {
    return (r.first == kRankAce && r.second == kRankSix) || (r.first == kRankSix && r.second == kRankAce);
  }
};

}  // namespace

TEST_F(BlackjackDealSeed, TheSoft17SeedDealsTheDealerAnAceAndASix) {
  const std::pair<int, int> got = dealerOpening(kSoft17);
  if (aceAndSix(got)) return;
  std::string fits = "none below 3000";
  for (uint64_t seed = 1; seed < 3000; seed++)
    if (aceAndSix(dealerOpening(seed))) {
      fits = std::to_string(seed);
      break;
    }
  ADD_FAILURE() << "seed " << kSoft17 << " deals the dealer ranks " << got.first << " and " << got.second
                << "; the first seed dealing an ace and a six: " << fits;
}
