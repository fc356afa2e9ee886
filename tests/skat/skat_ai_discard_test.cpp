// The discard choice: short suits first, Aces kept, the fallback to the weakest cards, Null's
// risky cards, and the Schieben round's Jacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/skat/skat_ai.h"
#include "tests/skat/skat_ai_fixture.h"
#include "tests/support/cards.h"

namespace {

// Gives a seat twelve cards, or eleven once one is put away, and checks which two the computer
// player discards. The choice depends on the game, for Null on the stored seat rating, and in the
// Schieben round on the option for Jacks. pairFor returns the pair in the order chosen, so the
// tests fix the order as well.
class SkatAIDiscard : public SkatAIFixture {
 protected:
  std::string pairFor(int seat) {
    THand pair{};
    skatAIChooseDiscard(sp[seat], 1, pair);
    return handText(pair);
  }
};

// In the first row h9 is alone in its suit and goes first. Spades come next, and there sK goes
// before s10. In the last row hearts and diamonds have two cards each, and the Ten in hearts sends
// the diamonds away.
TEST_F(SkatAIDiscard, SuitGameCases) {
  struct Case {
    int32_t type;
    const char* hand;
    const char* pair;
    const char* why;
  } cases[] = {
      {skatTypeClubs, "cJ sJ hJ dJ cA c10 cK cQ c9 h9 sK s10", "h9 sK",
       "the shorter suit first; a suit with a Ten after suits without"},
      {skatTypeClubs, "cJ sJ hJ dJ cA c10 cK cQ c9 c8 hA sA", "hA sA", "all plain cards Aces: the weakest"},
      {skatTypeGrand, "cJ sJ hJ dJ cA c10 cK hA h10 hK h9 sA", "cK c10",
       "no short suit: the weakest, then the next weakest"},
      {skatTypeSpades, "sJ sA s10 sK sQ s9 s8 dK dQ c7 h7 h8", "c7 h7",
       "the single card first, then the next short suit in suit order"},
      {skatTypeSpades, "sJ sA s10 sK sQ s9 s8 s7 h10 h7 d8 d7", "d8 d7", "a suit with a Ten after one without"},
  };
  for (const Case& c : cases) {
    setGame(c.type, 1);
    setSeat(1, c.hand);
    EXPECT_EQ(pairFor(1), c.pair) << c.why << ": " << c.hand;
  }
}

// The pair is worked out from the present hand, not remembered. Once h9 is gone, the former second
// card sK moves to the front and s10 follows.
TEST_F(SkatAIDiscard, TheNextAnswerChoosesAgainFromTheRest) {
  setGame(skatTypeClubs, 1);
  setSeat(1, "cJ sJ hJ dJ cA c10 cK cQ c9 h9 sK s10");
  EXPECT_EQ(pairFor(1), "h9 sK");
  setSeat(1, "cJ sJ hJ dJ cA c10 cK cQ c9 sK s10");
  EXPECT_EQ(pairFor(1), "sK s10") << "with the 9 pressed the spades go";
}

TEST_F(SkatAIDiscard, NullPutsAwayTheRiskyCards) {
  setGame(skatTypeNull, 1);
  setSeat(1, "c7 c8 c9 s7 s8 s9 h7 h8 hK dA d7 d8");
  TSkatSeatRating r{};
  r.bestGame = skatTypeNull;
  r.nullRiskCount = 2;
  r.nullRiskCard1 = card("hK");
  r.nullRiskCard2 = card("dA");
  // The chooser reads the rating stored for the seat, so each change to r has to be stored again
  // before the next call.
  skatStoreSeatRating(sp[1], r);
  EXPECT_EQ(pairFor(1), "dA hK");
  r.nullRiskCard1 = card("s9");
  r.nullRiskCard2 = card("c9");
  skatStoreSeatRating(sp[1], r);
  EXPECT_EQ(pairFor(1), "s9 c9") << "the risky cards, whatever the other rules found";
  // The second risk card is still filled in, but the count of 1 leaves it out, and the other rules
  // supply hK.
  r.nullRiskCount = 1;
  skatStoreSeatRating(sp[1], r);
  EXPECT_EQ(pairFor(1), "s9 hK") << "one risky card first";
}

TEST_F(SkatAIDiscard, SchiebenRoundKeepsJacksUnlessAllowed) {
  setGame(skatTypeRamsch, 1);
  // The passing round is recognised by the flags together with phase 9, so they are set as a
  // group.
  skatGame->ramschGame = skatGame->schiebenRound = 1;
  cg.gs.phase = 9;
  setSeat(1, "cJ sJ hA h10 sA s10 cA c10 dA d10 dK dQ");
  EXPECT_EQ(pairFor(1), "hA sA") << "no Jack pushed on: the Aces, highest first";
  // Same hand and state with only the option changed, so the new pair can come from nothing else.
  skatArea->options.jacksMayBePushed = 1;
  EXPECT_EQ(pairFor(1), "cJ sJ") << "Jacks go first when allowed";
}

// The choice is made on the hand's set where it can: for any hand and game it is the pair the
// list way gives (the way of a hand that is no set).
TEST_F(SkatAIDiscard, TheSetWayChoosesAsTheListWay) {
  std::vector<std::string> deck = skatDeckNames();
  std::mt19937 shuffle(17);
  const auto& types = skatEveryGameType;
  for (int deal = 0; deal < 300; deal++) {
    std::shuffle(deck.begin(), deck.end(), shuffle);
    std::string hand;
    for (int i = 0; i < 12; i++) hand += deck[i] + " ";
    const int32_t type = types[deal % 7];
    setGame(type, 1);
    skatGame->schiebenRound = type == skatTypeRamsch;
    cg.gs.phase = type == skatTypeRamsch ? 9 : 3;
    // Alternates between deals, so both settings of the option are covered.
    skatArea->options.jacksMayBePushed = deal % 2;
    setSeat(1, hand);
    TSkatSeatRating r{};
    r.bestGame = type;
    r.nullRiskCount = deal % 3 == 0 ? 0 : 1;
    // The hand is the first twelve cards of the deck, so an index below 12 always names a card the
    // seat holds. Every third deal has a count of 0 and runs without a risk card.
    r.nullRiskCard1 = card(deck[deal % 12].c_str());
    skatStoreSeatRating(sp[1], r);
    THand onLists{};
    skatAIChooseDiscardOnLists(sp[1], onLists);
    EXPECT_EQ(pairFor(1), handText(onLists)) << hand << "(game " << type << ")";
  }
}

}  // namespace
