// The computer player's card helpers under each kind of game, their answers on empty lists,
// and the neighbours of a card in the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/skat/skat_ai_cards.h"
#include "tests/skat/skat_ai_fixture.h"
#include "tests/support/cards.h"

namespace {

// Checks the helpers with which the computer player sorts and picks cards. Most tests first choose
// the game with setGame, because trumps and card order depend on it, then lay out hands and trick
// and call the helper. Hands are compared as text, so the order of the cards in a result counts as
// well.
class SkatAICards : public SkatAIFixture {};

// The two helpers differ only when the seat cannot follow: the follow cards are then the whole
// hand, as anything may be played, while the led suit cards are none.
TEST_F(SkatAICards, FollowCardsAndLedSuitCards) {
  setGame(skatTypeHearts, 1);
  setSeat(2, "cA c7 sK dJ");
  setTrick(1, "h7");
  EXPECT_EQ(handText(skatAISeatFollowCards(2)), "dJ") << "a Jack follows a trump";
  setSeat(3, "cA c7 sK");
  EXPECT_EQ(handText(skatAISeatFollowCards(3)), "cA c7 sK") << "no trump: the whole hand";
  EXPECT_EQ(handText(skatAISeatLedSuitCards(3)), "") << "no trump: nothing of the led suit";
  EXPECT_EQ(handText(skatAIFollowCards(2, handOf("h9 cJ s8"))), "h9 cJ") << "Jacks follow a trump";
  // With clubs led in a Hearts game the dJ is no longer among the cards that follow, since it
  // belongs to the trumps.
  setTrick(1, "c10");
  EXPECT_EQ(handText(skatAISeatFollowCards(2)), "cA c7");
  setTrick(1, "");
  EXPECT_EQ(handText(skatAISeatLedSuitCards(2)), "cA c7 sK dJ") << "nothing led: the whole hand";
}

// Strength follows the game and not the printed rank. In Null the lowest card is the strongest, so
// hA is the weakest. In Clubs, sA is both weakest and strongest beside h7, as neither is trump and
// the suits differ. In Hearts, s9 is weaker than the trump h7, while the lowest rank ignores
// trumps and still gives h7.
TEST_F(SkatAICards, PickingOneCardUnderEachGame) {
  struct Case {
    int32_t type;
    const char* hand;
    const char* weakest;
    const char* strongest;
    const char* mostPoints;
    const char* lowestRank;
  } cases[] = {
      {skatTypeNull, "h7 h9 hA", "hA", "h7", "hA", "h7"},
      {skatTypeClubs, "sA h7", "sA", "sA", "sA", "h7"},
      {skatTypeGrand, "hK h10 hA", "hK", "hA", "hA", "hK"},
      {skatTypeGrand, "c10 h10", "c10", "c10", "c10", "c10"},
      {skatTypeHearts, "h7 cJ s9", "s9", "cJ", "cJ", "h7"},
      {skatTypeRamsch, "s7 sA dJ", "sA", "dJ", "sA", "s7"},
  };
  for (const Case& c : cases) {
    setGame(c.type, 1);
    THand h = handOf(c.hand);
    EXPECT_EQ(cardText(skatWeakestCard(h)), c.weakest) << "weakest, type " << c.type << ": " << c.hand;
    EXPECT_EQ(cardText(skatStrongestCard(h)), c.strongest) << "strongest, type " << c.type << ": " << c.hand;
    EXPECT_EQ(cardText(skatHighestPointCard(h)), c.mostPoints) << "most points: " << c.hand;
    EXPECT_EQ(cardText(skatLowestRankCard(h)), c.lowestRank) << "lowest rank: " << c.hand;
  }
}

TEST(SkatAICardCode, TellsDeckCardsAndTheirBitsAsTheCardSetsDo) {
  unsigned deckCodes = 0;
  // Mixes valid ranks and suits with values just outside and at the limits of a signed byte, where
  // a conversion to unsigned could wrap into the valid range.
  for (int t : {-128, -1, 0, 1, 2, 5, 8, 9, 16, 127})
    for (int f : {-128, -1, 0, 1, 2, 4, 5, 8, 127}) {
      // The large third value shows that the slot number has no influence on the code.
      const TCard c{static_cast<int8_t>(t), static_cast<int8_t>(f), 0x7FFF};
      const unsigned code = skatAICardCode(c);
      EXPECT_EQ((code & skatAICodeOutside) == 0, skatIsDeckCard(c)) << "rank " << t << ", suit " << f;
      // The bit is compared for deck cards only; for the others the outside mark is all that
      // counts.
      if (!skatIsDeckCard(c)) continue;
      EXPECT_EQ(int(skatAICodeBit(code)), skatCardBit(c)) << "rank " << t << ", suit " << f;
      // Collects the codes of the deck cards, because codes may be or-ed and tested once for a
      // card outside the deck. That works only if valid codes never produce the mark together.
      deckCodes |= code;
    }
  EXPECT_EQ(deckCodes & skatAICodeOutside, 0u) << "the deck cards' codes or-ed stay inside";
}

TEST_F(SkatAICards, EmptyListsGiveNoCard) {
  THand none{};
  EXPECT_TRUE(isNoCard(skatWeakestCard(none)));
  EXPECT_TRUE(isNoCard(skatHighestPointCard(none)));
  EXPECT_TRUE(isNoCard(skatLowestRankCard(none)));
  EXPECT_TRUE(isNoCard(skatLowestBeatingCard(none, card("hA"))));
  EXPECT_TRUE(isNoCard(skatStrongestCard(none)));
  THand h = handOf("h7 cA");
  EXPECT_EQ(handText(skatWinningCards(h, noCard())), "") << "no card: nothing beats it";
  EXPECT_EQ(handText(skatLosingCards(h, noCard())), "h7 cA") << "no card: everything loses";
  // Unlike skatLosingCards, this variant gives nothing when there is no card to compare with.
  EXPECT_EQ(handText(skatLosingCardsB(h, noCard())), "");
}

// Against s10 in Hearts, h7 wins as a trump and sA by rank, so only s7 loses. Against the trump
// hK, sA loses too, and only cJ and hA stay above it.
TEST_F(SkatAICards, BeatingAndLosing) {
  setGame(skatTypeHearts, 1);
  THand h = handOf("h7 sA s7 cJ hA");
  EXPECT_EQ(handText(skatWinningCards(h, card("s10"))), "h7 sA cJ hA");
  EXPECT_EQ(handText(skatLosingCards(h, card("s10"))), "s7");
  EXPECT_EQ(handText(skatLosingCardsB(h, card("hK"))), "h7 sA s7");
  EXPECT_EQ(cardText(skatLowestBeatingCard(h, card("s10"))), "h7") << "the cheapest trump beats";
  // When no card beats the given one, the helper still returns a card from the hand. Only an empty
  // hand gives no card.
  EXPECT_EQ(cardText(skatLowestBeatingCard(handOf("s7 s8"), card("s10"))), "s7") << "none beats";
  setGame(skatTypeNull, 1);
  EXPECT_EQ(cardText(skatLowestBeatingCard(handOf("hA h8 hK"), card("h10"))), "h8")
      << "Null: the card that stays under the 10";
  EXPECT_EQ(cardText(skatLowestBeatingCard(handOf("hK hA"), card("h10"))), "hA")
      << "Null: none stays under, the highest card";
  EXPECT_EQ(skatCountRanksBelow(handOf("h8 hK hA"), rankQueen, true), 2) << "King and Ace order below the Queen";
}

// A card at the end of its order is its own neighbour, as sA upwards and c7 downwards. When clubs
// are trump, cA and dJ are neighbours, because the Jacks continue the trump suit; in Grand they
// stand apart, so nothing lies below dJ.
TEST_F(SkatAICards, NeighboursInTheOrder) {
  struct Case {
    int32_t type;
    const char* from;
    const char* higher;
    const char* lower;
  } cases[] = {
      {skatTypeGrand, "sA", "sA", "s10"},   {skatTypeGrand, "s9", "sQ", "s7"},
      {skatTypeClubs, "cA", "dJ", "c10"},   {skatTypeClubs, "dJ", "hJ", "cA"},
      {skatTypeGrand, "dJ", "hJ", "dJ"},    {skatTypeGrand, "cJ", "cJ", "sJ"},
      {skatTypeClubs, "cQ", "cK", "c9"},    {skatTypeClubs, "c7", "c8", "c7"},
      {skatTypeNull, "h9", "hJ", "h7"},
  };
  for (const Case& c : cases) {
    setGame(c.type, 1);
    EXPECT_EQ(cardText(skatNextHigherCard(card(c.from))), c.higher) << "above " << c.from << ", type " << c.type;
    EXPECT_EQ(cardText(skatNextLowerCard(card(c.from))), c.lower) << "below " << c.from << ", type " << c.type;
  }
  EXPECT_EQ(skatNextHigherCard(card("s9#5")).hi, 5) << "the slot number stays";
}

TEST_F(SkatAICards, ProfileChanceAndOtherParty) {
  seatProfile[2].fields.wahrs = 100;
  seatProfile[3].fields.wahrs = 0;
  // The limits must hold on every draw. One miss in a hundred would still pass 200 draws about 13
  // times in 100, so a single call would show little.
  for (int i = 0; i < 200; i++) {
    ASSERT_TRUE(skatAIProfileChance(2));
    ASSERT_FALSE(skatAIProfileChance(3));
  }
  // Seat 1 is the declarer, which makes seats 2 and 3 partners.
  setGame(skatTypeGrand, 1);
  setSeat(1, "cA");
  setSeat(2, "hA");
  setSeat(3, "sA");
  EXPECT_TRUE(skatOtherPartyHolds(2, card("cA"))) << "a defender looks at the declarer";
  EXPECT_FALSE(skatOtherPartyHolds(2, card("sA"))) << "not at its partner";
  EXPECT_TRUE(skatOtherPartyHolds(1, card("sA"))) << "the declarer looks at both";
  EXPECT_FALSE(skatOtherPartyHolds(1, card("cA")));
}

// The weakest winner or loser is picked from the hand without listing them: for any hand,
// card and game (the Ramsch deal being passed on too) it is the card the lists give.
TEST_F(SkatAICards, TheWeakestOfTheWinnersOrLosersIsTheListsWeakest) {
  std::vector<std::string> deck = skatDeckNames();
  // A fixed seed makes a failing deal come up again on the next run.
  std::mt19937 shuffle(31);
  const auto& types = skatEveryGameType;
  for (int deal = 0; deal < 700; deal++) {
    std::shuffle(deck.begin(), deck.end(), shuffle);
    // Seven game types and ten hand sizes share no factor, so in 700 deals each pair of them comes
    // up ten times.
    const int32_t type = types[deal % 7];
    setGame(type, 1);
    // Ramsch is tested both ways, passing on even deals and in normal play on odd ones. The flag
    // and the phase are set together.
    const bool passing = type == skatTypeRamsch && deal % 2 == 0;
    skatGame->schiebenRound = passing;
    cg.gs.phase = passing ? 9 : 3;
    std::string cards;
    for (int i = 0; i < 1 + deal % 10; i++) cards += deck[i] + " ";
    const THand hand = handOf(cards);
    // The hand takes at most the first ten cards of the deck, so the last one is never in it.
    const TCard c = card(deck[31].c_str());
    // If no card wins, the list is empty and both ways must agree on giving no card.
    EXPECT_EQ(cardText(skatWeakestCardOf(hand, c, true)), cardText(skatWeakestCard(skatWinningCards(hand, c))))
        << "winners of " << cards << "against " << deck[31] << ", type " << type;
    EXPECT_EQ(cardText(skatWeakestCardOf(hand, c, false)), cardText(skatWeakestCard(skatLosingCards(hand, c))))
        << "losers of " << cards << "against " << deck[31] << ", type " << type;
  }
}

// Halves go to the even neighbour, so 2.5 and 3.5 give 2 and 4, where the usual rounding away from
// zero would give 3 and 4.
TEST_F(SkatAICards, RoundingHalvesToEven) {
  EXPECT_EQ(skatRound(2.5), 2);
  EXPECT_EQ(skatRound(3.5), 4);
  EXPECT_EQ(skatRound(-2.5), -2);
  EXPECT_EQ(skatRound(2.6), 3);
}

}  // namespace
