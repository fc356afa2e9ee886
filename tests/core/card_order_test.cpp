// Card order tables, value sorts, the Skat sort, random draws, shuffling and stack slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/card_order.h"
#include "core/cg.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/stack_order.h"
#include "tests/support/alerts.h"
#include "tests/support/cards.h"

namespace {

// Order values by rank only (ace high), the same in every suit; ranks 4 and 5 (jack,
// queen) share one value so that sorts meet equal cards.
void fillRankValues() {
  for (int f = 1; f <= 4; f++)
    for (int t = 1; t <= 14; t++) {
      // Jack and queen both get 4, every other rank its own number.
      cardValues[f][t] = t == rankQueen ? rankJack : t;
      // The second table falls as the rank rises and has no ties: the jack gets 16, the queen 15,
      // the ace 12.
      cardValues0[f][t] = 20 - t;
    }
}

class CardOrderTest : public ::testing::Test {
 protected:
  // Several tests overwrite the value tables and the sort weights, which are global, so each test
  // starts by filling them again.
  void SetUp() override {
    fillRankValues();
    cg.gameId = gidSkat;
    setSkatSortWeights(skatTypeGrand);
  }
  void TearDown() override { cg.gameId = gidNone; }
};

TEST_F(CardOrderTest, ValueSortDescendingKeepsEqualCardsInOrder) {
  // The number after # goes into the card's hi field and handSlotsText prints it, which makes the
  // order of equal cards visible.
  THand h = handOf("c7 hQ#1 sA cJ#2 d9");
  sortHandByValue(h, 0, 0, false);
  EXPECT_EQ(handSlotsText(h), "sA#0 hQ#1 cJ#2 d9#0 c7#0");
  h = handOf("c7 hQ#1 sA cJ#2 d9");
  sortHandByValueN0(h, 0, 0, false);  // the second table is reversed
  EXPECT_EQ(handText(h), "c7 d9 cJ hQ sA");
  THand64 h64 = hand64Of("c7 sA d9");
  sortCards64ByValue(h64, 0, 0, false);
  EXPECT_EQ(handText(h64), "sA d9 c7");
}

// An ascending sort is not stable, because neighbours of equal value change places whenever they
// are compared. One sweep over the equal cards 1 2 3 gives 2 1 3 and then 2 3 1. How equal cards
// end up therefore depends on the number of sweeps.
TEST_F(CardOrderTest, AscendingSortExchangesEqualNeighboursAtEveryComparison) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      // three equal cards: each sweep rotates them by one place, three sweeps restore them
      {"hQ#1 cJ#2 sQ#3", "hQ#1 cJ#2 sQ#3"},
      // after the 7, the two equal cards swap at every sweep: an odd number of sweeps
      {"c7#1 hQ#2 cJ#3", "c7#1 cJ#3 hQ#2"},
      {"sA#1 c7#2 d9#3", "c7#2 d9#3 sA#1"},
  };
  for (const Case& c : cases) {
    THand h = handOf(c.in);
    sortHandByValue(h, 0, 0, true);
    EXPECT_EQ(handSlotsText(h), c.out) << c.in;
  }
}

TEST_F(CardOrderTest, PartialSortTouchesOnlyItsRange) {
  THand h = handOf("c7 c8 sA hK d9");
  // The second argument is the first position, counted from 1, and the third is a number of cards,
  // not an end: positions 2 to 4 are sorted. Elsewhere 0, 0 takes the whole hand.
  sortHandByValue(h, 2, 3, false);
  EXPECT_EQ(handText(h), "c7 sA hK c8 d9");
}

TEST_F(CardOrderTest, SkatSortOfEveryGameType) {
  const char* hand = "d7 cA hJ s10 cJ hK d10 sJ sQ c9 dA h8";
  const char* plain = "cJ sJ hJ cA c9 s10 sQ hK h8 dA d10 d7";
  struct Case {
    int type;
    const char* sorted;
  } cases[] = {
      {1, plain},
      {2, "cJ sJ hJ s10 sQ cA c9 hK h8 dA d10 d7"},
      {3, "cJ sJ hJ hK h8 cA c9 s10 sQ dA d10 d7"},
      {4, "cJ sJ hJ dA d10 d7 cA c9 s10 sQ hK h8"},
      {11, plain},
      {12, plain},
      {0, plain},
      {10, "cA cJ c9 sQ sJ s10 hK hJ h8 dA d10 d7"},
  };
  // Types 1 to 4 put the jacks first, then the trump suit, then the others in the order clubs,
  // spades, hearts, diamonds. Types 0, 11 and 12 give the same result as clubs. In type 10 the
  // jacks stay within their suits and the ten ranks below the jack.
  for (const Case& c : cases) {
    THand h = handOf(hand);
    sortHand(h, c.type);
    EXPECT_EQ(handText(h), c.sorted) << "type " << c.type;
  }
}

// The Skat sort leaves every hand as its bubble passes leave it: drawn hands of every length
// up to beyond the cards placed at once (thirteen), with repeated and foreign cards, for every
// contract type, from the Skat weights, from weights that do not put the jacks first (or only
// tie them with the aces) and from a weight that is no whole or half number.
TEST_F(CardOrderTest, SkatSortLeavesWhatItsPassesLeave) {
  enum { grandWeights, nullWeights, jackAsAce, quarterWeight };
  // Starts from a complete set of weights each time and then changes at most one entry, so nothing
  // of the previous variant remains.
  auto setWeights = [](int weights) {
    setSkatSortWeights(weights == nullWeights ? skatTypeNull : skatTypeGrand);
    if (weights == jackAsAce) skatSortWeights[rankJack] = skatSortWeights[rankAce];
    if (weights == quarterWeight) skatSortWeights[rank9] = 2.25;
  };
  randomSeed(5);
  for (int length = 0; length <= 18; length++)
    for (int round = 0; round < 30; round++)
      for (int32_t type : {1, 2, 3, 4, int32_t(skatTypeNull), int32_t(skatTypeGrand), 12}) {
        THand h{};
        for (int i = 1; i <= length; i++) {
          // Every third round draws from all 14 rank numbers, the others only from the eight Skat
          // ranks. Longer hands then often hold the same card twice.
          TCard c = makeCard(1 + randomBelow(round % 3 == 0 ? 14 : 8), 1 + randomBelow(4));
          // A card without rank or suit stands second in every seventh round, to cover values
          // outside the tables.
          if (round % 7 == 6 && i == 2) c = makeCard(0, 0);
          // The drawing position tells repeated cards apart, so a different order of two equal
          // cards shows up in the comparison.
          c.hi = static_cast<int16_t>(i);
          handaddk(h, c);
        }
        for (int weights : {grandWeights, nullWeights, jackAsAce, quarterWeight}) {
          setWeights(weights);
          THand bySweeps = h;
          sortHandBySweeps(bySweeps, type);
          const double jackAfterSweeps = skatSortWeights[rankJack];
          // Set again because a sort can itself change the weights, as it does for Null; without
          // this the second sort would start from other values than the first.
          setWeights(weights);
          THand placed = h;
          sortHand(placed, type);
          ASSERT_EQ(handSlotsText(placed), handSlotsText(bySweeps))
              << "type " << type << ", weights " << weights << ": " << handSlotsText(h);
          for (int i = 1; i <= length; i++) ASSERT_EQ(placed.k[i].hi, bySweeps.k[i].hi) << "type " << type;
          // The weights left behind are part of the result: both sorts must leave the same jack
          // weight.
          EXPECT_EQ(skatSortWeights[rankJack], jackAfterSweeps);
        }
      }
}

TEST_F(CardOrderTest, SkatSortPutsTheJackBeforeTheTrumpSuit) {
  THand h = handOf("cA dK dJ d7");
  sortHand(h, 4);
  // The jack leads although the ace of clubs is the higher card by rank; the rest of the trump
  // suit follows, then the plain suit.
  EXPECT_EQ(handText(h), "dJ dK d7 cA");
}

TEST_F(CardOrderTest, SortWeightsLeftBehind) {
  setSkatSortWeights(skatTypeNull);
  // In Null the ten lies just below the jack, 3.5 against 4.0; in the Skat weights the jack is at
  // 9.0 and the ten at 7.0.
  EXPECT_EQ(skatSortWeights[rankTen], 3.5);
  EXPECT_EQ(skatSortWeights[rankJack], 4.0);
  setSkatSortWeights(1);
  EXPECT_EQ(skatSortWeights[rankJack], 9.0);
  EXPECT_EQ(skatSortWeights[rankTen], 7.0);
  EXPECT_EQ(skatSortWeights[rank2], 0.0);

  THand h = handOf("hJ h10");
  setSkatSortWeights(skatTypeNull);
  // Sorting for Null uses the Null weights and then puts the Skat weights back, so a caller who
  // needs Null weights afterwards must set them again.
  sortHand(h, skatTypeNull);
  EXPECT_EQ(skatSortWeights[rankJack], 9.0) << "Null restores the Skat weights";
  EXPECT_EQ(skatSortWeights[rankTen], 7.0);
}

TEST_F(CardOrderTest, DrawFromEmptyAndOneCardLists) {
  THand empty{};
  // An empty list gives a card with rank 0 and suit 0, which callers can test for.
  TCard c = drawRandomCard(empty);
  EXPECT_EQ(c.t, 0);
  EXPECT_EQ(c.f, 0);
  // Repeated because the position is random: with one card left each draw has to land on position
  // 1, keep the hi field and empty the list.
  for (int i = 0; i < 20; i++) {
    THand one = handOf("sA#5");
    TCard d = drawRandomCard(one);
    EXPECT_EQ(cardText(d), "sA");
    EXPECT_EQ(d.hi, 5);
    EXPECT_EQ(one.anz, 0);
  }
}

TEST_F(CardOrderTest, DrawWeightsTheLastPositionByNineTenths) {
  randomSeed(99);
  std::map<int, int> hits;
  // Chosen for round numbers: 98000 / 4.9 is 20000 hits for each of the first four positions and
  // nine tenths of that, 18000, for the last. The standard deviation is near 126, so 700 leaves
  // ample room.
  const int draws = 98000;
  for (int i = 0; i < draws; i++) {
    THand h = handOf("c7#1 c8#2 c9#3 cJ#4 cQ#5");
    hits[drawRandomCard(h).hi]++;
  }
  ASSERT_EQ(hits.size(), 5u);
  // The map is ordered by key, so its first entry is the lowest position drawn.
  EXPECT_EQ(hits.begin()->first, 1) << "position 0 is never drawn";
  // weights 1, 1, 1, 1, 0.9 of 4.9
  for (int p = 1; p <= 4; p++) EXPECT_NEAR(hits[p], draws / 4.9, 700) << "position " << p;
  EXPECT_NEAR(hits[5], draws * 0.9 / 4.9, 700);
}

TEST_F(CardOrderTest, ShuffleKeepsTheCardsAndRepeatsWithTheSeed) {
  THand deck{};
  for (int s = 1; s <= 4; s++)
    for (int r = 1; r <= 8; r++) handaddk(deck, TCard{int8_t(r), int8_t(s), int16_t(deck.anz + 1)});
  // Shows that a shuffle changes the card order but leaves the extras of the hand alone.
  deck.extras.owner = 4;
  randomSeed(5);
  THand a = deck;
  shuffleHand(a);
  // The same seed again, so both shuffles read the same random numbers.
  randomSeed(5);
  THand b = deck;
  shuffleHand(b);
  EXPECT_EQ(handSlotsText(a), handSlotsText(b));
  EXPECT_NE(handText(a), handText(deck));
  EXPECT_EQ(a.extras.owner, 4);

  auto sortedSlots = [](const THand& h) {
    std::vector<std::string> v;
    for (int i = 1; i <= h.anz; i++) v.push_back(cardText(h.k[i]) + "#" + std::to_string(h.k[i].hi));
    std::sort(v.begin(), v.end());
    return v;
  };
  // Sorting the texts of both hands compares them regardless of order: no card is lost, doubled or
  // given another hi value.
  EXPECT_EQ(sortedSlots(a), sortedSlots(deck));
}

// The shuffle must use up the random numbers exactly as single draws do; otherwise a seed would
// give a different deal.
TEST_F(CardOrderTest, ShuffleDrawsAsDrawingTheCardsOneByOne) {
  for (const char* cards : {"sA#1", "c7#1 c8#2 c9#3 cJ#4 cQ#5", "hA#3 dK#1 s7#9 cJ#2 h8#4 d9#6 sQ#5"}) {
    randomSeed(17);
    THand shuffled = handOf(cards);
    shuffleHand(shuffled);
    randomSeed(17);
    THand source = handOf(cards);
    THand drawn{};
    while (source.anz > 0) handaddk(drawn, drawRandomCard(source));
    EXPECT_EQ(handSlotsText(shuffled), handSlotsText(drawn)) << cards;
  }
}

TEST_F(CardOrderTest, ShuffleStackMovesOnlyTheCards) {
  TSpieler& s = sp[11];
  s = TSpieler{};
  THand cards = handOf("c7 c8 c9 cJ cQ cK c10 cA");
  for (int i = 1; i <= cards.anz; i++) {
    s.slots[i].card = cards.k[i];
    // The tags mark the slots, not the cards, so they must still run from 1001 to 1008 after the
    // shuffle.
    s.slots[i].tag = 1000 + i;
  }
  s.count = cards.anz;
  shuffleStack(s);
  EXPECT_EQ(s.count, 8);
  for (int i = 1; i <= 8; i++) {
    EXPECT_EQ(s.slots[i].tag, 1000 + i) << "the slot keeps its other fields";
    // handOf left hi at 0, so the number found here was written by the shuffle: the slot the card
    // came from.
    int from = s.slots[i].card.hi;
    // Stops the test before a bad number is used as an index.
    ASSERT_GE(from, 1);
    EXPECT_TRUE(cardsEqual(s.slots[i].card, cards.k[from])) << "slot number is the slot it came from";
  }
}

TEST_F(CardOrderTest, SlotSortsMoveRankSuitAndTag) {
  TSpieler s{};
  THand cards = handOf("c7 sA d9");
  for (int i = 1; i <= 3; i++) {
    s.slots[i].card = cards.k[i];
    s.slots[i].card.hi = static_cast<int16_t>(i);
    s.slots[i].tag = i * 10;
  }
  s.count = 3;
  sortSlotsByValue(s, 0, 0, false);
  EXPECT_EQ(cardText(s.slots[1].card), "sA");
  EXPECT_EQ(s.slots[1].tag, 20);
  // Rank, suit and tag of the ace came from slot 2, hence tag 20, but hi still names slot 1.
  EXPECT_EQ(s.slots[1].card.hi, 1) << "the slot number stays with the slot";
  // the last three cards of a two-card stack: the pair at position 0 is skipped
  s.count = 2;
  sortSlotsByValue(s, s.count - 2, 3, true);
  EXPECT_EQ(cardText(s.slots[1].card), "d9");
  EXPECT_EQ(cardText(s.slots[2].card), "sA");
  sortSlotsByValueN0(s, 0, 0, false);
  EXPECT_EQ(cardText(s.slots[1].card), "d9");
}

// The slot sort agrees card for card with the list sort, for equal values (the fixture's)
// and for distinct ones, both ways and over part of the cards.
TEST_F(CardOrderTest, SlotSortAgreesWithTheListSort) {
  static TSpieler s;
  for (bool distinct : {false, true}) {
    // The second pass replaces the fixture's table. With 20 per suit and ranks up to 14 the suits
    // cannot overlap: clubs and the rest each get their own range, so no two values are equal. The
    // pass with ties has to run first, since the table is not put back.
    if (distinct)
      for (int f = 1; f <= 4; f++)
        for (int t = 1; t <= 14; t++) cardValues[f][t] = 20 * f + t;
    for (const char* cards : {"c7 hQ sA cJ d9 h10 s8 dK", "hA c9 sQ dJ c7 sK h8 d10 cA s9"})
      for (bool ascending : {false, true})
        for (std::pair<int, int> part : {std::pair{0, 0}, std::pair{3, 4}}) {
          THand h = handOf(cards);
          s = TSpieler{};
          for (int i = 1; i <= h.anz; i++) {
            h.k[i].hi = static_cast<int16_t>(i);
            s.slots[i].card = h.k[i];
            // The list sort moves hi along with its card, while the slot sort leaves hi in place
            // and moves the tag. Both start as the original position, so tag and hi are compared
            // below.
            s.slots[i].tag = i;
          }
          s.count = h.anz;
          sortHandByValue(h, part.first, part.second, ascending);
          sortSlotsByValue(s, part.first, part.second, ascending);
          for (int i = 1; i <= h.anz; i++) {
            EXPECT_EQ(cardText(s.slots[i].card), cardText(h.k[i])) << cards << " slot " << i;
            EXPECT_EQ(s.slots[i].tag, h.k[i].hi) << cards << " slot " << i;
          }
        }
  }
}

TEST_F(CardOrderTest, StackSlotOperations) {
  TSpieler s{};
  // On an empty stack the insert position is 1 and the search finds 0.
  EXPECT_EQ(sortedInsertPos(s, card("sA")), 1);
  EXPECT_EQ(findCardInSpieler(TCardSlot{}, s), 0);

  TCardSlot src{};
  for (const char* c : {"sA", "hK", "c7"}) {
    src.card = card(c);
    src.tag = src.card.t;
    // With false the card goes behind the last one; with true it goes into slot 1 and the others
    // move back, as the nine of diamonds shows below.
    addCardToSpieler(s, src, false);
  }
  EXPECT_EQ(s.count, 3);
  // The result is the first slot whose card the new one beats. The stack holds values 8, 6 and 1:
  // a queen with 4 passes the first two and gets slot 3. The seven of diamonds only ties with the
  // last card and goes behind it.
  EXPECT_EQ(sortedInsertPos(s, card("hQ")), 3);
  EXPECT_EQ(sortedInsertPos(s, card("d8")), 3);
  EXPECT_EQ(sortedInsertPos(s, card("d7")), 4) << "beats none: behind the last";

  src.card = card("d9");
  src.tag = 99;
  addCardToSpieler(s, src, true);
  EXPECT_EQ(cardText(s.slots[1].card), "d9");
  EXPECT_EQ(cardText(s.slots[2].card), "sA");
  EXPECT_EQ(s.slots[2].tag, rankAce);

  TCardSlot last = s.slots[4];
  EXPECT_EQ(findCardInSpieler(last, s), 4);
  TCardSlot absent{};
  absent.card = card("hA");
  // A card that is not there gives the stack's count, the same 4 as a hit in the last slot. A
  // caller must compare that slot before relying on the result.
  EXPECT_EQ(findCardInSpieler(absent, s), 4);
  TCardSlot otherTag = s.slots[2];
  otherTag.tag = 5;
  EXPECT_EQ(findCardInSpieler(otherTag, s), 4) << "the tag must agree";
  EXPECT_EQ(findCardInSpieler(s.slots[2], s), 2);

  sp[14].slots[1].card = card("hK");
  TCardSlot played{};
  getLastPlayedCard(played);
  EXPECT_EQ(cardText(played.card), "hK");
}

TEST_F(CardOrderTest, AddingToAFullStackIsRefused) {
  AlertCollector alerts;
  TSpieler s{};
  // 166 is the full stack: the call changes nothing in the count and raises one alert.
  s.count = 166;
  TCardSlot src{};
  src.card = card("sA");
  addCardToSpieler(s, src, true);
  EXPECT_EQ(s.count, 166);
  EXPECT_EQ(alerts.count(), 1u);
}

TEST_F(CardOrderTest, RangeAlertsOfTheValueLookups) {
  AlertCollector alerts;
  EXPECT_EQ(prlwert(makeCard(1, 5)), 0);
  // A valid read raises no alert, so the four alerts counted below come from the other four calls.
  EXPECT_EQ(prlwert(card("sA")), cardValues[suitSpades][rankAce]);
  EXPECT_FALSE(mehrwertn(makeCard(0, 1), card("sA")));
  EXPECT_FALSE(mehrwertn0(card("sA"), makeCard(1, 0)));
  TCardSlot a{}, b{};
  b.card = card("sA");
  EXPECT_FALSE(mehrwert(a, b));
  // Must stop the test on a mismatch, because the lines below index the first four texts.
  ASSERT_EQ(alerts.count(), 4u);
  EXPECT_EQ(alerts.texts()[0],
            "ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: 5,1");
  EXPECT_EQ(alerts.texts()[1], "ATTENTION! gtool.mehrwertn: range error while comparing card values");
  EXPECT_EQ(alerts.texts()[2], "ATTENTION! gtool.mehrwertn0: range error while comparing card values");
  EXPECT_EQ(alerts.texts()[3], "ATTENTION! gtool.mehrwert: range error while comparing card values");
}

// The draw position rounds without the library call: it must give nearbyint's position for the
// same draw, for every pool size the shuffles use.
TEST(RandomDrawPosition, IsTheNearbyintPositionOfTheSameDraw) {
  for (int n = 1; n <= 40; n++) {
    randomSeed(900 + n);
    int drawn[64];
    for (int& p : drawn) p = randomDrawPosition(n);
    // Replays the same random numbers, which works only if each position uses up exactly one of
    // them.
    randomSeed(900 + n);
    for (int i = 0; i < 64; i++) {
      // For n = 5 the value runs from 0.5 to just under 5.4, so positions 1 to 4 each cover a
      // width of 1 and position 5 only 0.9. A draw of 0 gives 0.5, which rounds to the even 0, and
      // the clamp lifts it to 1.
      const int want = std::clamp(static_cast<int>(std::nearbyint(randomReal() * (n - 0.1) + 0.5)), 1, n);
      EXPECT_EQ(drawn[i], want) << "pool of " << n << ", draw " << i;
    }
  }
}

}  // namespace
