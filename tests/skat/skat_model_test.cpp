// The model of the other hands that a seat plays by when its profile never looks at the real
// hands. One trick shows the model: the declarer (seat 3) leads the King of spades, and seat
// 1, holding the Queen and the 7, gives its partner (seat 2) the Queen when the partner's model
// holds the heart Jack to take the trick, and throws the 7 otherwise. Rows vary where the
// unseen Jack may go: into the declarer's model, into the partner's, or either way at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/skat/skat_ai.h"
#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_ai_play.h"
#include "games/skat/skat_ai_state.h"
#include "games/skat/skat_card_set.h"
#include "platform/random.h"
#include "tests/skat/skat_ai_fixture.h"
#include "tests/support/cards.h"

namespace {

class SkatAIModel : public SkatAIFixture {
 protected:
  void SetUp() override {
    SkatAIFixture::SetUp();
    TSkatProfileFields p = neutralProfile;
    p.wahrs = 0;
    setProfiles(p);
    randomSeed(21);
  }
  // The models of a fresh choice built waiting for a read, their draws kept, against those
  // placed at once from the same seed: the cards of each, whether the pool was dealt out,
  // the generator's next draw and the set of both models.
  void expectWaitingAsPlaced(const TSkatAIChoice& fresh, uint64_t seed, const std::string& at) {
    TSkatAIChoice now = fresh, later = fresh;
    randomSeed(seed);
    skatAIBuildModels(now, false);
    const double nextNow = randomReal();
    randomSeed(seed);
    skatAIBuildModels(later, true);
    const double nextLater = randomReal();
    ASSERT_TRUE(later.modelDraws.pending) << at;
    const uint32_t both = later.modelDraws.both;
    EXPECT_EQ(later.poolDealtOut, now.poolDealtOut) << at;
    EXPECT_EQ(handText(skatAIModel(later, 1)), handText(now.m1)) << at;
    EXPECT_EQ(handText(skatAIModel(later, 2)), handText(now.m2)) << at;
    EXPECT_EQ(nextLater, nextNow) << at;
    TSkatCardSet s1 = 0, s2 = 0;
    ASSERT_TRUE(skatCardSetOf(now.m1, s1) && skatCardSetOf(now.m2, s2)) << at;
    EXPECT_EQ(both, s1 | s2) << at;
  }
  // Seat 1's cards over many choices, as "s7", "sQ" or "s7 sQ".
  std::string outcomes() {
    std::set<std::string> seen;
    for (int i = 0; i < 64; i++) seen.insert(cardText(skatAIChooseCard(sp[1], 1, 0)));
    std::string out;
    for (const std::string& c : seen) out += (out.empty() ? "" : " ") + c;
    return out;
  }
};

void noVoids() {}
void partnerShownVoidInTrumps() { skatSetSuitShownVoid(sp[2].hand, suitTrumps, true); }
void declarerShownVoidInTrumps() { skatSetSuitShownVoid(sp[3].hand, suitTrumps, true); }
void partnerSignalledTrumps() { skatSetSuitSignalledVoid(sp[2].hand, suitTrumps, 1, true); }
void bothShownVoidInDiamonds() {
  skatSetSuitShownVoid(sp[2].hand, suitDiamonds, true);
  skatSetSuitShownVoid(sp[3].hand, suitDiamonds, true);
}
void partnerSignalledTrumpsAndClubs() {
  partnerSignalledTrumps();
  skatSetSuitSignalledVoid(sp[2].hand, suitClubs, 1, true);
}

TEST_F(SkatAIModel, WhereTheUnseenTrumpGoes) {
  struct Case {
    const char* seat2;
    const char* seat3;
    int32_t bid, level;
    void (*voids)();
    const char* outcomes;
    const char* why;
  } cases[] = {
      {"c7", "hJ", 18, 0, noVoids, "s7", "one trump out, bid up to 24: the declarer gets it"},
      {"c7", "hJ", 30, 0, noVoids, "s7 sQ", "one trump out, bid above 24: dealt at random"},
      {"", "hJ", 18, 0, noVoids, "s7 sQ", "the share is capped at the pool less one: nothing for the declarer"},
      {"c7", "hJ", 30, 0, partnerShownVoidInTrumps, "s7", "the partner showed no trump: the declarer's"},
      {"c7", "hJ", 30, 0, declarerShownVoidInTrumps, "sQ", "the declarer showed no trump: the partner's"},
      {"c7", "hJ", 30, 0, partnerSignalledTrumps, "s7", "a signal counts like a shown void"},
      {"c7", "hJ", 30, 0, partnerSignalledTrumpsAndClubs, "s7 sQ",
       "signals leave the partner's model empty: the second pass ignores them"},
      {"hJ", "c7", 18, 0, noVoids, "s7", "not ouvert: the bid gives the Jack to the declarer"},
      {"hJ", "c7", 18, skatLevelOffen, noVoids, "sQ", "ouvert: the declarer's model is its real hand"},
  };
  for (const Case& c : cases) {
    setGame(skatTypeGrand, 3);
    setSeat(1, "sQ s7");
    setSeat(2, c.seat2);
    setSeat(3, c.seat3);
    setTrick(3, "sK");
    skatGame->bidReached = c.bid;
    skatGame->level = c.level;
    c.voids();
    EXPECT_EQ(outcomes(), c.outcomes) << c.why;
  }
}

// A third card's models wait for their first read with their draws made at once; placed
// then, they are the models drawn and placed at once, and the generator stands where it would.
TEST_F(SkatAIModel, AWaitingModelIsPlacedAsTheOneDrawnAtOnce) {
  struct Case {
    int32_t type, declarer, bid;
    const char *seat2, *seat3, *skat;
    void (*voids)();
    int32_t wafe;
    const char* why;
  } cases[] = {
      {skatTypeGrand, 3, 18, "c7 c8 hJ sA d9", "cJ s10 h7 h8 dK", "dA cK", noVoids, 0, "Grand, the declarer's trumps"},
      {skatTypeHearts, 2, 30, "hJ hA h10 c7 s8", "d7 d8 cA sK hQ", "c9 s9", partnerShownVoidInTrumps, 0,
       "a void sends the trumps to the other model"},
      {skatTypeClubs, 3, 20, "c8 c9 s7 s8 h7", "cJ cQ d7 hA sA", "d8 h8", partnerSignalledTrumpsAndClubs, 0,
       "signals that empty a model: the second pass"},
      {skatTypeSpades, 3, 18, "s8 s9 c7 dA d10", "sJ hA h10 d7 cK", "h9 d8", bothShownVoidInDiamonds, 0,
       "a class both seats are void in goes to neither model"},
      {skatTypeNull, 3, 23, "c7 c8 s7 h9 dA", "cA sK h10 d7 d8", "s9 h7", declarerShownVoidInTrumps, 50,
       "Null, and knowledge skipped on some draws"},
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 8; seed++) {
      setGame(c.type, c.declarer);
      TSkatProfileFields p = neutralProfile;
      p.wafe = c.wafe;
      setProfiles(p);
      skatGame->bidReached = c.bid;
      setSeat(1, "sQ s7 dJ");
      setSeat(2, c.seat2);
      setSeat(3, c.seat3);
      pressedSkat = handOf(c.skat);
      c.voids();
      expectWaitingAsPlaced(skatChoiceOf(1, c.declarer), seed, std::string(c.why) + ", seed " + std::to_string(seed));
    }
  }
}

// The same on many deals drawn from the whole deck: any seat to play, hands of any size, any
// game, voids shown and signalled at random, so that classes go to one model or to none, the
// declarer's trumps are drawn, suits pair up and the rest is tossed.
TEST_F(SkatAIModel, AWaitingModelIsTheOneDrawnAtOnceOnManyDeals) {
  const auto& types = skatEveryGameType;
  uint64_t x = 5;
  auto below = [&](int n) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((x >> 33) % static_cast<uint64_t>(n));
  };
  for (int deal = 0; deal < 1000; deal++) {
    setGame(types[below(7)], 1 + below(3));
    TSkatProfileFields p = neutralProfile;
    p.wafe = below(3) == 0 ? 50 : 0;
    setProfiles(p);
    skatGame->bidReached = below(2) ? 18 : 36;
    skatGame->handGame = below(4) == 0;
    skatGame->rumGame = below(16) == 0;
    skatGame->level = skatLevelNormal;
    int deck[32];
    for (int i = 0; i < 32; i++) deck[i] = i;
    for (int i = 31; i > 0; i--) std::swap(deck[i], deck[below(i + 1)]);
    int next = 0;
    auto cards = [&](int n) {
      std::string text;
      for (int i = 0; i < n; i++, next++) text += (i ? " " : "") + cardText(skatCardOfBit(deck[next]));
      return text;
    };
    // Full hands half the time: a plain suit then often lies whole in the pool. Now and then
    // a hand of more than ten cards, as no deal of the game leaves one.
    for (int s = 1; s <= 3; s++) {
      const int size = below(8) == 0 ? 11 + below(2) : below(2) ? 10 - below(2) : below(11);
      setSeat(s, cards(std::min(size, 30 - next)));
    }
    pressedSkat = handOf(cards(below(3) ? 2 : 0));
    for (int s = 1; s <= 3; s++)
      for (int c : {1, 2, 3, 4, int(suitTrumps)}) {
        if (below(5) == 0) skatSetSuitShownVoid(sp[s].hand, c, true);
        for (int o = 1; o <= 3; o++)
          if (o != s && below(6) == 0) skatSetSuitSignalledVoid(sp[s].hand, c, o, true);
      }
    expectWaitingAsPlaced(skatChoiceOf(1 + below(3), skatBid->declarer), deal, "deal " + std::to_string(deal));
    if (HasFailure()) return;  // one deal's report is enough
  }
}

// The model finds its drawn places by skatNthBit: every card of every set below, by its
// place, as clearing the set's lowest cards one by one finds it.
TEST(SkatModelPlaces, NthBitIsTheCardAtThatPlace) {
  std::vector<uint32_t> sets = {1u,          0x80000000u, 0xFFFFFFFFu, 0x000000FFu, 0xFF000000u, 0x00FF0000u,
                                0x0000FF00u, 0x80000001u, 0x01010101u, 0x80808080u, 0x00800100u, 0x7FFFFFFEu};
  uint64_t x = 99;
  for (int i = 0; i < 4000; i++) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    // Sparse and dense sets alike: an AND or OR of two draws now and then.
    const uint32_t a = static_cast<uint32_t>(x >> 32), b = static_cast<uint32_t>(x);
    sets.push_back(i % 3 == 0 ? a & b : i % 3 == 1 ? a | b : a);
  }
  for (uint32_t s : sets) {
    uint32_t r = s;
    for (int p = 0; r != 0; p++, r &= r - 1)
      ASSERT_EQ(skatNthBit(s, p), std::countr_zero(r)) << "set " << std::hex << s << std::dec << ", place " << p;
  }
}

// The model sends whole classes to a model or out of the pool by skatClassesSet: every choice
// of classes, under trumps of a suit game, of Grand, of Null and of odd sets, is the classes'
// skatClassSet joined.
TEST(SkatModelPlaces, ClassesSetJoinsEachClassSet) {
  const uint32_t trumpSets[] = {0u, 0x08080808u, 0x0808FF08u, 0xFF000000u, 0xFFFFFFFFu, 0x80000001u};
  for (uint32_t trumps : trumpSets) {
    TSkatGameMasks m{};
    m.trumps = trumps;
    for (unsigned classes = 0; classes < 128; classes++) {
      uint32_t joined = 0;
      for (int s : {1, 2, 3, 4, int(suitTrumps)})
        if (classes >> s & 1u) joined |= skatClassSet(m, s);
      EXPECT_EQ(skatClassesSet(m, classes), joined)
          << "trumps " << std::hex << trumps << ", classes " << classes;
    }
  }
}

// What a card signals is read from the unseen cards of its class as sets: whether it is the
// class's strongest card, for every part of every class in every game, as skatStrongestBit
// finds it, and the most card points in any set of cards, as the cards' worths give them.
TEST_F(SkatAIModel, SignalTestsOnSetsAnswerAsTheirLoops) {
  for (int32_t type : {skatTypeClubs, skatTypeSpades, skatTypeHearts, skatTypeDiamonds, skatTypeGrand, skatTypeNull,
                       skatTypeRamsch}) {
    setGame(type, 1);
    const TSkatGameMasks* m = skatGameMasks();
    ASSERT_NE(m, nullptr);
    for (int c : {1, 2, 3, 4, int(suitTrumps)}) {
      const uint32_t whole = skatClassSet(*m, c);
      // Every part of the class, as the subsets of its cards taken from the top one down.
      for (uint32_t part = whole;; part = (part - 1) & whole) {
        for (int b = 0; b < 32; b++)
          ASSERT_EQ(skatStrongestIs(*m, part, b), skatStrongestBit(*m, part) == b)
              << "type " << type << ", class " << c << ", set " << std::hex << part << std::dec << ", bit " << b;
        if (part == 0) break;
      }
    }
  }
  for (uint32_t ranks = 0; ranks < 256; ranks++)
    for (uint32_t spread : {0x01u, 0x0100u, 0x010000u, 0x01000000u, 0x01000001u, 0x00010100u}) {
      const uint32_t set = ranks * spread;
      int32_t top = 0;
      for (uint32_t r = set; r != 0; r &= r - 1) top = std::max(top, skatCardWorth(skatCardOfBit(std::countr_zero(r))));
      ASSERT_EQ(skatTopWorth(set), top) << "set " << std::hex << set;
    }
}

}  // namespace
