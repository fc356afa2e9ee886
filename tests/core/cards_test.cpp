// Card lists: adding, removing, searching, counting, filters, conversions, trump test.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cards.h"
#include "core/cg.h"
#include "games/skat/skat_state.h"
#include "tests/support/alerts.h"
#include "tests/support/cards.h"

namespace {

// Expected for the refusals of all three list sizes, and for those met inside appendHand and the
// conversions too: the alert names handaddk there as well, not the function the test called.
const char* capacityText = "ACHTUNG! handaddk: Fehler bei Bereichsüberprüfung";

// A Skat game of the given contract type with an empty trick.
class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override { play(gidSkat, 0); }
  void TearDown() override { play(gidNone, 0); }
  // Sets the globals that the trump test and the legal-card search read. Emptying the trick
  // through its count lets a test change the contract midway without a lead left over. TearDown
  // goes back to gidNone because these globals outlive the test.
  void play(TGameId game, int type) {
    cg.gameId = game;
    skatBid->gameType = type;
    trickCards.anz = 0;
  }
};

// Lists count from 1, so k[anz] is the last card and slot 166, 64 or 25 is the last usable one. A
// refused card must change neither the count nor that slot.
TEST_F(CardsTest, FullListsRefuseAnotherCardWithTheAlert) {
  AlertCollector alerts;
  THand h = fullHand();
  handaddk(h, card("sA"));
  EXPECT_EQ(h.anz, 166);
  EXPECT_EQ(cardText(h.k[166]), "c7");

  THand64 h64{};
  // Filled with h9 throughout, so an sA written over the last slot would show.
  for (int i = 0; i < 64; i++) handaddk(h64, card("h9"));
  handaddk(h64, card("sA"));
  EXPECT_EQ(h64.anz, 64);
  EXPECT_EQ(cardText(h64.k[64]), "h9");

  THand25 h25{};
  for (int i = 0; i < 25; i++) handaddk(h25, TShortCard{rankKing, suitHearts});
  handaddk(h25, card("sA"));
  EXPECT_EQ(h25.anz, 25);
  EXPECT_EQ(h25.k[25].t, rankKing);

  // One refusal per list size makes three alerts.
  ASSERT_EQ(alerts.count(), 3u);
  for (const std::string& t : alerts.texts()) EXPECT_EQ(t, capacityText);
}

TEST_F(CardsTest, AppendsAndConversionsStopAtTheCapacity) {
  AlertCollector alerts;
  THand big = fullHand();

  // The number of cards to copy has to be fixed before the first one goes in: a loop that ran to
  // the growing anz would keep going until the list was full.
  THand self = handOf("sA hK");
  appendHand(self, self);
  EXPECT_EQ(handText(self), "sA hK sA hK") << "a list appended to itself doubles once";

  // Two cards are already there, so 166 - 2 = 164 cards fit and slot 166 must hold the 164th of
  // the long list. Two more are left over, yet only the first refusal may raise an alert.
  THand h = handOf("sA hK");
  appendHand(h, big);
  EXPECT_EQ(h.anz, 166);
  EXPECT_EQ(cardText(h.k[166]), cardText(big.k[164])) << "the cards that fit go in in order";
  EXPECT_EQ(alerts.count(), 1u) << "one alert, then the append stops";

  // A count of 170 stands for a damaged list. The append must neither write behind it nor pull the
  // count back to 166.
  THand over = big;
  over.anz = 170;
  appendHand(over, self);
  EXPECT_EQ(over.anz, 170) << "a list beyond its capacity is left as it is";
  EXPECT_EQ(alerts.count(), 2u);

  THand64 h64{};
  handToHand64(big, h64);
  EXPECT_EQ(h64.anz, 64);
  THand25 h25{};
  handToHand25(big, h25);
  EXPECT_EQ(h25.anz, 25);

  // With 63 cards in place only sA fits; sK is refused and ends the append. The alerts add up to
  // five: two from appendHand, one from each conversion and one here.
  THand64 a = hand64Of("sA sK sQ");
  THand64 full{};
  for (int i = 0; i < 63; i++) handaddk(full, card("d7"));
  appendHand64(full, a);
  EXPECT_EQ(full.anz, 64);
  EXPECT_EQ(cardText(full.k[64]), "sA");
  EXPECT_EQ(alerts.count(), 5u);
  for (const std::string& t : alerts.texts()) EXPECT_EQ(t, capacityText);
}

TEST_F(CardsTest, PositionsOutsideTheListAreRefused) {
  AlertCollector alerts;
  THand h = handOf("sA hK");
  h.k[3] = card("c7");  // stale card beyond anz: never read
  // With two cards the valid positions are 1 and 2. Position 3 matters most, since a readable card
  // lies there although it is not part of the list.
  for (int p : {0, -1, 3, 200}) {
    TCard c = deleteCardAt(h, p);
    EXPECT_TRUE(isNoCard(c)) << "position " << p;
  }
  THand64 h64 = hand64Of("sA");
  EXPECT_TRUE(isNoCard(deleteCardAt64(h64, 2)));
  THand25 h25{};
  EXPECT_EQ(deleteCardAt25(h25, 1).t, 0);
  // An insert may go one place further than a delete, to anz + 1 = 3, so 4 and 0 are the nearest
  // refused positions. Four deletes, two from the shorter lists and two inserts give the eight
  // alerts.
  insertCardAt(h, card("d7"), 4);
  insertCardAt(h, card("d7"), 0);
  EXPECT_EQ(handText(h), "sA hK");
  EXPECT_EQ(h64.anz, 1);
  EXPECT_EQ(alerts.count(), 8u);
  EXPECT_EQ(alerts.texts()[0], "ACHTUNG! deleteCardAt: Fehler bei Bereichsüberprüfung");
}

TEST_F(CardsTest, DeleteAndInsert) {
  THand h = handOf("sA hK d7");
  EXPECT_EQ(cardText(deleteCardAt(h, 3)), "d7");
  EXPECT_EQ(handText(h), "sA hK");
  EXPECT_EQ(cardText(deleteCardAt(h, 1)), "sA");
  EXPECT_EQ(handText(h), "hK");

  // Inserting at anz + 1 appends; at any lower position the cards from there on move up by one.
  h = handOf("sA hK");
  insertCardAt(h, card("c7"), 3);
  EXPECT_EQ(handText(h), "sA hK c7");
  insertCardAt(h, card("d8"), 1);
  EXPECT_EQ(handText(h), "d8 sA hK c7");
  insertCardAt(h, card("h9"), 3);
  EXPECT_EQ(handText(h), "d8 sA h9 hK c7");
}

// The capacity has to be checked before the cards move up, otherwise hA in slot 166 would be
// pushed out. Different cards in the first and last slot show a shift at either end.
TEST_F(CardsTest, InsertIntoAFullListLosesNothing) {
  AlertCollector alerts;
  THand h = fullHand();
  h.k[166] = card("hA");
  insertCardAt(h, card("sA"), 1);
  EXPECT_EQ(h.anz, 166);
  EXPECT_EQ(cardText(h.k[1]), "c7");
  EXPECT_EQ(cardText(h.k[166]), "hA");
  EXPECT_EQ(alerts.count(), 1u);
}

TEST_F(CardsTest, RemovingEqualCards) {
  // The number after # is the card's slot number (hi). It tells equal cards apart, but removeCard
  // ignores it and takes out both kings.
  THand two = handOf("hK#1 sA hK#2 d7");
  THand h = two;
  removeCard(h, card("hK"));
  EXPECT_EQ(handText(h), "sA d7");
  h = two;
  removeFirstCard(h, card("hK"));
  EXPECT_EQ(handSlotsText(h), "sA#0 hK#2 d7#0");
  h = two;
  removeFirstCard(h, card("c8"));
  EXPECT_EQ(handText(h), handText(two));
  h = two;
  removeRank(h, rankKing);
  EXPECT_EQ(handText(h), "sA d7");

  // removeHandCards takes out one card for each card listed, so two of three hK stay.
  // removeAllOfHand takes out every card equal to a listed one.
  h = handOf("hK hK sA hK");
  removeHandCards(h, handOf("hK sA"));
  EXPECT_EQ(handText(h), "hK hK");
  h = handOf("hK hK sA hK d7");
  removeAllOfHand(h, handOf("hK sA"));
  EXPECT_EQ(handText(h), "d7");
}

TEST_F(CardsTest, SearchPrefersIdenticalThenLater) {
  THand h = handOf("hK#1 sA#2 hK#3");
  EXPECT_EQ(indexOfCard(h, card("hK#1")), 1);  // identical
  EXPECT_EQ(indexOfCard(h, card("hK#9")), 3);  // none identical: the later equal one
  EXPECT_EQ(indexOfCard(h, card("c7")), 0);
  EXPECT_EQ(indexOfCard(handOf("hK#1 hK#3 hK#1 hK#4"), card("hK#1")), 3);  // the later identical one
  // Unlike indexOfCard, this search ignores the slot number: hK#1 is found at 3, not at 1.
  EXPECT_EQ(lastIndexOfCard(h, card("hK#1")), 3);
  EXPECT_EQ(lastRankPosition(h, rankKing), 3);
  EXPECT_EQ(lastRankPosition(h, rankQueen), 0);
  // The exact search prefers an equal card carrying the second card's slot number.
  EXPECT_EQ(indexOfCardExact(h, card("hK#3"), card("c7#1")), 1);
  // No king carries slot number 8, so the card identical to the first argument wins, at 1. Taking
  // just any equal card from the end would give 3.
  EXPECT_EQ(indexOfCardExact(h, card("hK#1"), card("c7#8")), 1);

  EXPECT_TRUE(hasCard(h, card("hK#7")));
  EXPECT_FALSE(hasCardExact(h, card("hK#7")));
  EXPECT_TRUE(hasCardExact(h, card("hK#3")));
  EXPECT_EQ(countCard(h, card("hK")), 2);
  EXPECT_EQ(countRank(h, rankAce), 1);
  EXPECT_TRUE(hasRank(h, rankAce));
  EXPECT_FALSE(hasRank(h, rank7));

  THand64 h64 = hand64Of("hK#1 sA#2 hK#3");
  EXPECT_EQ(indexOfCard64(h64, card("hK#1")), 1);
  EXPECT_EQ(indexOfCard64(h64, card("hK#5")), 3);
  EXPECT_TRUE(hasCard64(h64, card("sA")));
  EXPECT_EQ(countRank64(h64, rankKing), 2);

  // Because positions start at 1, a result of 0 can mean "not found".
  THand empty{};
  EXPECT_EQ(indexOfCard(empty, card("hK")), 0);
  EXPECT_FALSE(hasCard(empty, card("hK")));
  EXPECT_EQ(countSuit(empty, suitTrumps), 0);
}

TEST_F(CardsTest, SuitFiltersFollowTheTrumps) {
  THand hand = handOf("sJ cJ sA s7 hK d10");
  // One hand under different rules. Type 2 is the spades game, 11 Grand with only jacks as trumps,
  // and 10 Null without trumps, where sJ is a plain spade again. The Schnapsen row expects the
  // hand to come back whole.
  struct Case {
    TGameId game;
    int type;
    int suit;
    const char* kept;
  } cases[] = {
      {gidSkat, 2, suitTrumps, "sJ cJ sA s7"},
      {gidSkat, 2, suitSpades, ""},  // in a spades game every spade is a trump
      {gidSkat, 11, suitSpades, "sA s7"},
      {gidSkat, 11, suitTrumps, "sJ cJ"},
      {gidSkat, 10, suitSpades, "sJ sA s7"},
      {gidSkat, 10, suitTrumps, ""},
      {gidSchnapsen, 2, suitSpades, "sJ cJ sA s7 hK d10"},
      {gidHearts, 2, suitSpades, "sJ sA s7"},
      {gidPoker, 2, suitTrumps, ""},
  };
  for (const Case& c : cases) {
    play(c.game, c.type);
    // keepSuit edits the list in place, so each row needs a fresh copy.
    THand h = hand;
    keepSuit(h, c.suit);
    EXPECT_EQ(handText(h), c.kept) << "game " << int(c.game) << " type " << c.type << " suit " << c.suit;
  }
  play(gidSkat, 2);
  THand h = hand;
  removeSuit(h, suitTrumps);
  EXPECT_EQ(handText(h), "hK d10");
  play(gidSkat, 11);
  h = hand;
  removeSuit(h, suitSpades);
  EXPECT_EQ(handText(h), "sJ cJ hK d10");
  THand out{};
  filterSuitCopy(hand, suitTrumps, out);
  EXPECT_EQ(handText(out), "sJ cJ");
  THand empty{};
  keepSuit(empty, suitTrumps);
  EXPECT_EQ(empty.anz, 0);
  // Grand is still set here, so sJ counts as a trump and drops out of the spades.
  THand64 h64 = hand64Of("sJ cJ sA s7 hK d10");
  keepSuit64(h64, suitSpades);
  EXPECT_EQ(handText(h64), "sA s7");
}

// countSuit goes by the printed suit, countSuitNoTrump leaves trumps out. In a clubs game sJ and
// sK are two spades for the first and one for the second.
TEST_F(CardsTest, SuitCountsWithAndWithoutTrumps) {
  play(gidSkat, 1);  // clubs game
  THand h = handOf("cJ sJ cA c7 sK");
  EXPECT_EQ(countSuit(h, suitClubs), 3);         // the jack of clubs counts as a club
  EXPECT_EQ(countSuitNoTrump(h, suitClubs), 0);  // clubs are trumps here
  EXPECT_EQ(countSuit(h, suitSpades), 2);
  EXPECT_EQ(countSuitNoTrump(h, suitSpades), 1);
  EXPECT_EQ(countSuit(h, suitTrumps), 4);
  EXPECT_EQ(countSuitNoTrump(h, suitTrumps), 4);
  THand64 h64 = hand64Of("cJ sJ cA c7 sK");
  // The 64-card count leaves trumps out, so it gives 1 where countSuit gives 2 for the same cards.
  EXPECT_EQ(countSuit64(h64, suitSpades), 1);
  play(gidPoker, 1);
  EXPECT_EQ(countSuit64(h64, suitClubs), 3);
  // Jack 2, ace 11, ten 10, king 4 and queen 3 make 30; the seven adds nothing.
  EXPECT_EQ(skatHandPoints(handOf("cJ sA h10 dK cQ d7")), 2 + 11 + 10 + 4 + 3);
}

TEST_F(CardsTest, LegalCardsForTheTrick) {
  play(gidSkat, 11);  // Grand: only jacks are trumps
  THand hand = handOf("hJ sA s7 hK");
  EXPECT_EQ(handText(legalCardsForTrick(hand)), "hJ sA s7 hK") << "empty trick";
  // The jack of clubs leads trumps, not clubs, so hJ must follow although its printed suit is
  // hearts.
  trickCards = handOf("cJ");
  EXPECT_EQ(handText(legalCardsForTrick(hand)), "hJ");
  trickCards = handOf("s10");
  EXPECT_EQ(handText(legalCardsForTrick(hand)), "sA s7");
  trickCards = handOf("d10");
  EXPECT_EQ(handText(legalCardsForTrick(hand)), "hJ sA s7 hK") << "void: the whole hand";
  // Without a trump in hand nothing can follow the jack, and every card is allowed.
  trickCards = handOf("cJ");
  EXPECT_EQ(handText(legalCardsForTrick(handOf("sA hK"))), "sA hK");
}

TEST_F(CardsTest, RankSelectionsAndSplits) {
  THand h = handOf("hK sA cK d7");
  // The c9 shows that the result list is overwritten, not added to.
  THand out = handOf("c9");
  selectRank(h, rankKing, out);
  EXPECT_EQ(handText(out), "hK cK");
  takeRank(h, rankKing, out);
  EXPECT_EQ(handText(out), "hK cK");
  EXPECT_EQ(handText(h), "sA d7");

  play(gidSkat, 3);  // hearts game
  THand hand = handOf("cJ hA sA h7 d9");
  // With 2 the split is by trump, and the flag picks the side: true gives the trumps, false the
  // rest. With 0 it goes by the printed suit named in the text, so cJ belongs to suit 1 although
  // it is a trump.
  EXPECT_EQ(handText(splitBySuitOrTrump(hand, 2, "", false)), "sA d9");
  EXPECT_EQ(handText(splitBySuitOrTrump(hand, 2, "", true)), "cJ hA h7");
  EXPECT_EQ(handText(splitBySuitOrTrump(hand, 0, "3", true)), "hA h7");
  EXPECT_EQ(handText(splitBySuitOrTrump(hand, 0, "1", false)), "hA sA h7 d9");
  EXPECT_EQ(handText(splitBySuitOrTrump(hand, 0, "xx", true)), "");
  EXPECT_EQ(handText(splitBySuitOrTrump(hand, 5, "3", false)), "cJ hA sA h7 d9");
}

TEST_F(CardsTest, ConversionsCarryCountOwnerAndSlots) {
  THand h = handOf("cJ#4 hA#9 d7#2");
  // The 25-card list keeps no slot numbers, so the way back numbers the cards by position: 4, 9, 2
  // become 1, 2, 3. Count and owner survive both ways.
  h.extras.owner = 3;
  THand25 h25{};
  handToHand25(h, h25);
  EXPECT_EQ(h25.anz, 3);
  EXPECT_EQ(h25.owner, 3);
  THand back{};
  hand25ToHand(h25, back);
  EXPECT_EQ(handSlotsText(back), "cJ#1 hA#2 d7#3");
  EXPECT_EQ(back.extras.owner, 3);

  THand64 h64{};
  handToHand64(h, h64);
  EXPECT_EQ(h64.owner, 3);
  hand64ToHand(h64, back);
  EXPECT_EQ(handSlotsText(back), "cJ#4 hA#9 d7#2") << "whole cards copied";

  renumberHand(back);
  EXPECT_EQ(handSlotsText(back), "cJ#1 hA#2 d7#3");
}

TEST_F(CardsTest, XassignGivesSourcePositions) {
  // Each source card is given out once, the later equal one first: the first hK gets 3 and the
  // second gets 1.
  THand src = handOf("hK#1 sA#2 hK#3 d7#4");
  THand dst = handOf("hK hK d7");
  xassignfromto(src, dst);
  EXPECT_EQ(handSlotsText(dst), "hK#3 hK#1 d7#4");

  AlertCollector alerts;
  // c8 is not in the source, so it keeps its 77 and raises one alert; the d7 after it is still
  // served.
  dst = handOf("sA c8#77 d7");
  xassignfromto(src, dst);
  EXPECT_EQ(handSlotsText(dst), "sA#2 c8#77 d7#4");
  ASSERT_EQ(alerts.count(), 1u);
  EXPECT_EQ(alerts.texts()[0], "ACHTUNG! xassignfromto: hdst.k nicht in hsrc.k enthalten");
}

TEST_F(CardsTest, ClearingLists) {
  THand h = handOf("hK sA");
  // A non-zero pattern makes the clearing visible. clearHand resets the count and the markers but
  // leaves owner and cards, so code must go by anz and not by slot contents.
  std::memset(h.extras.markers, 7, sizeof h.extras.markers);
  h.extras.owner = 2;
  clearHand(h);
  EXPECT_EQ(h.anz, 0);
  EXPECT_EQ(h.extras.markers[0], 0);
  EXPECT_EQ(h.extras.owner, 2);
  EXPECT_EQ(h.k[1].t, rankKing) << "stale cards stay";

  play(gidCanasta, 0);
  h = handOf("hK");
  std::memset(h.extras.markers, 7, sizeof h.extras.markers);
  clearHand(h);
  EXPECT_EQ(h.extras.markers[23], 7) << "Canasta keeps its markers";

  h = handOf("hK sA");
  clearHandFull(h);
  EXPECT_EQ(h.k[1].t, 0);
  EXPECT_EQ(h.k[2].f, 0);
  setHandToCard(card("d9"), h);
  EXPECT_EQ(handText(h), "d9");
}

TEST(Card, ValidityEqualityAndForms) {
  // Ranks 1 to 15 and suits 1 to 4 are valid; the rows sit on both edges of each range.
  struct Case {
    int rank, suit;
    bool valid;
  } cases[] = {{1, 1, true}, {15, 4, true}, {16, 1, false}, {0, 1, false},
               {8, 0, false}, {8, 5, false}, {14, 3, true}};
  for (const Case& c : cases)
    EXPECT_EQ(isValidCard(makeCard(c.rank, c.suit)), c.valid) << c.rank << "," << c.suit;

  TCard a = card("hK#1"), b = card("hK#2");
  EXPECT_TRUE(cardsEqual(a, b));
  EXPECT_FALSE(cardsIdentical(a, b));
  swapCards(a, b);
  EXPECT_EQ(a.hi, 2);
  // A short card has no slot number, so the widened card gets 0.
  TCard w = widenWord(TShortCard{rankAce, suitSpades});
  EXPECT_EQ(w.t, rankAce);
  EXPECT_EQ(w.hi, 0);
}

}  // namespace
