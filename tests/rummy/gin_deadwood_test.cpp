// Gin Rummy's deadwood against a brute force of the test's own: the knock hint (the least
// deadwood after the best discard) and the deadwood after each single discard, for hands dealt
// at random from a short deck, where melds cross, and from the whole deck.
#include <algorithm>
#include <random>
#include <vector>

#include "games/rummy/romme_ai_search.h"
#include "tests/rummy/gin_brute_force.h"
#include "tests/rummy/romme_fixture.h"

namespace {

using gin_brute::BruteForce;
using gin_brute::naturalRank;

class GinDeadwoodTest : public RommeTest {
 protected:
  void SetUp() override {
    RommeTest::SetUp();
    gin();
  }
  // Deals 11 cards to seat 1 and compares the knock hint and each discard's deadwood.
  void check(const std::vector<TCard>& cards) {
    THand h{};
    for (const TCard& c : cards) handaddk(h, c);
    sp[1].hand = h;
    syncSlotsFromHand(sp[1]);
    rommeDropDeadwoodCache();
    std::vector<gin_brute::Card> faces;
    for (const TCard& c : cards) faces.emplace_back(c.t, c.f);
    BruteForce brute(faces);
    const unsigned all = (1u << cards.size()) - 1;
    int bestAfterDiscard = 1 << 20;
    for (size_t d = 0; d < cards.size(); d++) {
      const int expected = brute.least(all & ~(1u << d));
      bestAfterDiscard = std::min(bestAfterDiscard, expected);
      EXPECT_EQ(ginDeadwoodAfterDiscard(int32_t(d + 1)), expected)
          << handText(h) << ", discarding " << cardText(cards[d]);
    }
    rommeAIDiscard(0);
    EXPECT_EQ(rommeDeadwood(rommeArea().afterDiscard), bestAfterDiscard)
        << handText(h) << ": the hint's remainder " << handText(rommeArea().afterDiscard);
  }
};

TEST_F(GinDeadwoodTest, TheSearchFindsWhatABruteForceFinds) {
  // The hand a player met (2♣3♣4♣ and the three fives, discard 6♠: 8 left), and hands where
  // the least valuable remainder is not the least deadwood once its highest card goes.
  for (const char* text : {"c5 c4 c3 c2 sA s6 s5 s2 dA h5 d4", "cK hK sK c2 c3 c4 dQ d9 hA h2 s3",
                           "h4 h5 h6 h7 c7 s7 d7 cQ dJ s2 hA"}) {
    const THand h = handOf(text);
    check(std::vector<TCard>(&h.k[1], &h.k[1] + handUsed(h)));
  }
  // Random hands with a fixed seed: a short deck (A..8) crowds melds together.
  std::mt19937 random(17);
  for (const int highest : {8, 13}) {
    std::vector<TCard> deck;
    for (int suit = 1; suit <= 4; suit++)
      for (int rank = 1; rank <= 13; rank++)
        if (naturalRank(rank) <= highest) deck.push_back(makeCard(rank, suit));
    for (int game = 0; game < 150 && !HasFailure(); game++) {
      std::shuffle(deck.begin(), deck.end(), random);
      check(std::vector<TCard>(deck.begin(), deck.begin() + 11));
    }
  }
}

}  // namespace
