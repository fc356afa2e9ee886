// Gin Rummy's deadwood against a brute force of the test's own: the knock hint (the least
// deadwood after the best discard) and the deadwood after each single discard, for hands dealt
// at random from a short deck, where melds cross, and from the whole deck.
#include <algorithm>
#include <random>
#include <vector>

#include "games/rummy/romme_ai_search.h"
#include "tests/rummy/romme_fixture.h"

namespace {

// Ace 1 .. King 13, the Gin Rummy order (the Ace low only).
int naturalRank(int rank) {
  static const std::pair<int, int> ranks[] = {{rankAce, 1}, {rank2, 2},    {rank3, 3},     {rank4, 4},
                                              {rank5, 5},   {rank6, 6},    {rank7, 7},     {rank8, 8},
                                              {rank9, 9},   {rankTen, 10}, {rankJack, 11}, {rankQueen, 12},
                                              {rankKing, 13}};
  for (const auto& [code, natural] : ranks)
    if (code == rank) return natural;
  return 0;
}
int points(const TCard& c) { return std::min(naturalRank(c.t), 10); }

// Three or four of a rank, or three or more of a suit in a row.
bool isMeld(std::vector<TCard> cards) {
  if (cards.size() < 3) return false;
  bool sameRank = true, sameSuit = true;
  for (const TCard& c : cards) {
    sameRank = sameRank && c.t == cards[0].t;
    sameSuit = sameSuit && c.f == cards[0].f;
  }
  if (sameRank) return cards.size() <= 4;
  if (!sameSuit) return false;
  std::sort(cards.begin(), cards.end(), [](const TCard& a, const TCard& b) { return naturalRank(a.t) < naturalRank(b.t); });
  for (size_t i = 1; i < cards.size(); i++)
    if (naturalRank(cards[i].t) != naturalRank(cards[i - 1].t) + 1) return false;
  return true;
}

// The least deadwood of the cards in `mask`, over every split into melds and loose cards.
class BruteForce {
 public:
  explicit BruteForce(const std::vector<TCard>& cards) : cards_(cards), memo_(size_t(1) << cards.size(), -1) {}
  int least(unsigned mask) {
    if (mask == 0) return 0;
    if (memo_[mask] >= 0) return memo_[mask];
    const int i = __builtin_ctz(mask);
    const unsigned others = mask & ~(1u << i);
    int best = points(cards_[size_t(i)]) + least(others);
    unsigned kin[2] = {0, 0};  // the other cards of its rank, of its suit
    for (size_t j = 0; j < cards_.size(); j++)
      if (others & (1u << j)) {
        if (cards_[j].t == cards_[size_t(i)].t) kin[0] |= 1u << j;
        if (cards_[j].f == cards_[size_t(i)].f) kin[1] |= 1u << j;
      }
    for (unsigned group : kin)
      for (unsigned s = group; s != 0; s = (s - 1) & group) {
        std::vector<TCard> meld{cards_[size_t(i)]};
        for (size_t j = 0; j < cards_.size(); j++)
          if (s & (1u << j)) meld.push_back(cards_[j]);
        if (isMeld(meld)) best = std::min(best, least(others & ~s));
      }
    return memo_[mask] = best;
  }

 private:
  std::vector<TCard> cards_;
  std::vector<int> memo_;
};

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
    BruteForce brute(cards);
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
