// The card play: leads by priority, the declarer's run of Jacks, follow rules (cheap ruff,
// announced games, raising to the Ten, Null), the void tables, the model's use of the Skat,
// and the legality guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/skat/skat_ai.h"
#include "games/skat/skat_ai_play.h"
#include "platform/random.h"
#include "tests/skat/skat_ai_fixture.h"
#include "tests/support/cards.h"

namespace {

class SkatAIPlay : public SkatAIFixture {
 protected:
  std::string play(int seat, uint8_t record = 1) {
    return cardText(skatAIChooseCard(sp[seat], skatBid->cardsToPlay, record));
  }
  void dealtAsHeld() {
    for (int s = 1; s <= 3; s++) dealtHands[s] = sp[s].hand;
  }
  // Seat s holds the first `cards` of the deck's s-th ten.
  void dealSeats(const std::vector<std::string>& deck, int cards) {
    for (int s = 1; s <= 3; s++) {
      std::string hand;
      for (int i = 0; i < cards; i++) hand += deck[(s - 1) * 10 + i] + " ";
      setSeat(s, hand);
    }
  }
};

TEST_F(SkatAIPlay, TheTopTrumpLeadsOverAPlainSuitChoice) {
  setGame(skatTypeHearts, 2);
  setSeat(1, "cJ sJ hA h9 cA");
  setSeat(2, "hJ h7 c7 d7 d8");
  setSeat(3, "dJ h8 s7 s8 s9");
  setTrick(1, "");
  EXPECT_EQ(play(1), "cJ") << "a defender leads its top trump (rule 20b)";
}

TEST_F(SkatAIPlay, TheDeclarerLeadsTheLowestOfItsRunOfJacks) {
  setGame(skatTypeHearts, 1);
  setSeat(1, "cJ sJ hJ hA h9");
  setSeat(2, "dJ h7 c7 d7 d8");
  setSeat(3, "h8 h10 s7 s8 s9");
  setTrick(1, "");
  EXPECT_EQ(play(1), "hJ") << "club, spade and heart Jack held, diamond Jack out";
  setSeat(1, "cJ sJ hA h9 cA");
  playedCards = handOf("hJ c8 c9");
  EXPECT_EQ(play(1), "cJ") << "the run ends on a card already played: the club Jack stays";
}

TEST_F(SkatAIPlay, ASecondSeatKeepsItsTrumpForACheapTrick) {
  setGame(skatTypeHearts, 3);
  setSeat(1, "h7 c8 d9");
  setSeat(2, "s8 sK cA");
  setSeat(3, "hA h10 d7");
  dealtAsHeld();
  setTrick(3, "s7");
  EXPECT_EQ(play(1), "c8") << "the partner's 8 takes the trick: the trump stays, the first card worth most goes";
}

TEST_F(SkatAIPlay, AnAnnouncedGameTakesEveryTrickItCan) {
  setGame(skatTypeGrand, 1);
  setSeat(1, "cJ d7 h9");
  setSeat(2, "dA s9 hA");
  setSeat(3, "d10 sK h10");
  dealtAsHeld();
  setTrick(2, "s7 s8");
  EXPECT_EQ(play(1), "d7") << "unannounced: the cheap trick is left";
  skatGame->level = skatLevelSchneiderAnnounced;
  EXPECT_EQ(play(1), "cJ") << "Schneider announced: the declarer takes";
}

TEST_F(SkatAIPlay, TakingWithKingOrTenPlaysTheTen) {
  setGame(skatTypeGrand, 2);
  setSeat(1, "sK s10 h7");
  setSeat(2, "h8 h9 d7");
  setSeat(3, "d8 d9 c7");
  declarerTricks = handOf("sA sQ c8");
  dealtAsHeld();
  setTrick(2, "s7 s8");
  EXPECT_EQ(play(1), "s10");
}

TEST_F(SkatAIPlay, NullThirdSeatStaysUnderTheBestCard) {
  setGame(skatTypeNull, 1);
  setSeat(1, "c7 c9");
  setSeat(2, "cA d7");
  setSeat(3, "cK d8");
  struct Case {
    const char* hand;
    const char* trick;
    const char* card;
  } cases[] = {
      {"h7 hJ hA", "h10 h8", "h7"},    // the card under the 10 (skatLowestBeatingCard)
      {"hQ hA", "h10 h8", "hA"},       // none stays under: the highest card
      {"s7 dA", "h10 h8", "dA"},       // no heart: the highest card
  };
  for (const Case& c : cases) {
    setSeat(1, c.hand);
    setTrick(2, c.trick);
    EXPECT_EQ(play(1), c.card) << c.hand << " on " << c.trick;
  }
}

TEST_F(SkatAIPlay, VoidsShownAndSignalled) {
  setGame(skatTypeHearts, 3);
  setSeat(1, "hA s7 s8");
  setSeat(2, "c7 c8 c9");
  setSeat(3, "h7 h8 d7");
  dealtAsHeld();
  setTrick(3, "cJ");
  EXPECT_EQ(play(1), "hA") << "the only trump";
  EXPECT_FALSE(skatSuitShownVoid(sp[1].hand, suitTrumps));
  EXPECT_TRUE(skatSuitSignalledVoid(sp[1].hand, suitTrumps, 2)) << "the trump Ace under the declarer's Jack";
  EXPECT_TRUE(skatSuitSignalledVoid(sp[1].hand, suitTrumps, 3));
  setSeat(1, "h9 s7 s8");
  setSeat(3, "h10 h8 d7");  // seat 2 cannot see the 10: the 9 tells it nothing
  skatSetSuitSignalledVoid(sp[1].hand, suitTrumps, 2, true);
  EXPECT_EQ(play(1), "h9");
  EXPECT_FALSE(skatSuitSignalledVoid(sp[1].hand, suitTrumps, 2)) << "following the suit clears the signal";
  setSeat(1, "s7 s8");
  EXPECT_EQ(play(1), "s7") << "no trump: the lowest card";
  EXPECT_TRUE(skatSuitShownVoid(sp[1].hand, suitTrumps)) << "no trump to follow a trump";
  setSeat(1, "s7 s8");
  play(1, 0);
  EXPECT_FALSE(skatSuitShownVoid(sp[1].hand, suitTrumps)) << "record 0 writes nothing";
}

TEST_F(SkatAIPlay, EveryChoiceIsLegalAndTheGuardLogsARepair) {
  setGame(skatTypeClubs, 1);
  setSeat(1, "cA s7 s8");
  setTrick(2, "c7");
  EXPECT_EQ(cardText(skatAIEnsureLegal(1, card("cA"))), "cA");
  EXPECT_EQ(protocolText(), "");
  EXPECT_EQ(cardText(skatAIEnsureLegal(1, card("s7"))), "cA") << "the suit must be followed";
  EXPECT_EQ(cardText(skatAIEnsureLegal(1, card("hA"))), "cA") << "a card not in the hand";
  EXPECT_NE(protocolText().find("FALSCHE KARTE"), std::string::npos) << protocolText();
}

TEST_F(SkatAIPlay, EmptyModelsStillLeadAndSayItInTheTrace) {
  setGame(skatTypeGrand, 1);
  setSeat(1, "cJ hA");
  setSeat(2, "");
  setSeat(3, "");
  setTrick(1, "");
  EXPECT_EQ(play(1), "hA") << "both others void in hearts; the lone Jack is not led";
  EXPECT_NE(protocolText().find("UBEKANZ1/2=0"), std::string::npos);
}

// The lead judges the hands on their sets where it can: for any hands, game and seat it leads
// the card the list way leads (the way of hands that are no sets), the same draws taken.
TEST_F(SkatAIPlay, TheLeadOnSetsLeadsAsTheLeadOnLists) {
  std::vector<std::string> deck = skatDeckNames();
  std::mt19937 shuffle(23);
  const int32_t types[] = {skatTypeClubs, skatTypeSpades, skatTypeHearts, skatTypeDiamonds, skatTypeGrand};
  for (int deal = 0; deal < 400; deal++) {
    std::shuffle(deck.begin(), deck.end(), shuffle);
    const int cards = 1 + deal % 10;  // hands of one card up to the whole deal
    const int32_t declarer = 1 + deal % 3;
    setGame(types[deal % 5], declarer);
    dealSeats(deck, cards);
    TSkatAIChoice ch = skatChoiceOf(1 + deal / 3 % 3, declarer);
    ch.cardsToPlay = 2;
    randomSeed(5000 + deal);
    const TCard onSets = skatAILeadCard(ch);
    randomSeed(5000 + deal);
    EXPECT_EQ(cardText(onSets), cardText(skatAILeadCardOnLists(ch)))
        << "deal " << deal << ", game " << skatBid->gameType << ", seat " << ch.seat;
  }
}

// The second and third card are chosen on the hands' sets where they can: for any hands,
// trick, game and seat the choice is the list way's (the way of hands that are no sets), the
// same draws taken. The cards left out of the hands lie in the parties' tricks.
TEST_F(SkatAIPlay, TheFollowOnSetsFollowsAsTheFollowOnLists) {
  std::vector<std::string> deck = skatDeckNames();
  std::mt19937 shuffle(29);
  const int32_t types[] = {skatTypeClubs, skatTypeSpades, skatTypeHearts, skatTypeDiamonds, skatTypeGrand};
  for (int deal = 0; deal < 3000; deal++) {
    std::shuffle(deck.begin(), deck.end(), shuffle);
    const int cards = 1 + deal % 10;
    const int32_t declarer = 1 + deal % 3;
    setGame(types[deal % 5], declarer);
    std::string won[2];
    for (int s = 1; s <= 3; s++) {
      std::string hand;
      for (int i = 0; i < 10; i++) (i < cards ? hand : won[(deal + i) % 2]) += deck[(s - 1) * 10 + i] + " ";
      setSeat(s, hand);
    }
    declarerTricks = handOf(won[0]);
    defenderTricks = handOf(won[1]);
    TSkatAIChoice ch = skatChoiceOf(1 + deal / 3 % 3, declarer);
    ch.cardsToPlay = deal / 2 % 2;
    const int32_t leader = ch.cardsToPlay == 0 ? ch.o1 : ch.o2;
    setTrick(leader, ch.cardsToPlay == 0 ? deck[30] + " " + deck[31] : deck[30]);
    ch.led = trickCards.k[1];
    // The third seat sees the second card; the second seat guesses one of o1's.
    ch.second = ch.cardsToPlay == 0 ? trickCards.k[2] : sp[ch.o1].hand.k[1];
    ch.best = skatCardBeatsInTrick(ch.second, ch.led) ? ch.second : ch.led;
    ch.lowX = skatLowestRankCard(sp[ch.o1].hand);
    TSkatAIChoice lists = ch;
    randomSeed(7000 + deal);
    skatAIBuildModels(ch, deal % 4 == 0);
    skatAIFollowCard(ch);
    randomSeed(7000 + deal);
    skatAIBuildModels(lists, deal % 4 == 0);
    skatAIFollowCardOnLists(lists);
    EXPECT_EQ(cardText(ch.choice), cardText(lists.choice))
        << "deal " << deal << ", game " << skatBid->gameType << ", seat " << ch.seat << ", to play " << ch.cardsToPlay;
  }
}

// The second seat guesses o1's answer on the sets where it can: for any hands, led card,
// game and seat the guess is the list way's, the same draws taken.
TEST_F(SkatAIPlay, TheGuessOnSetsGuessesAsTheGuessOnLists) {
  std::vector<std::string> deck = skatDeckNames();
  std::mt19937 shuffle(37);
  const auto& types = skatEveryGameType;
  for (int deal = 0; deal < 1400; deal++) {
    std::shuffle(deck.begin(), deck.end(), shuffle);
    const int cards = 1 + deal % 10;
    const int32_t declarer = 1 + deal % 3;
    setGame(types[deal % 7], declarer);
    dealSeats(deck, cards);
    TSkatAIChoice ch = skatChoiceOf(1 + deal / 7 % 3, declarer);
    ch.cardsToPlay = 1;
    setTrick(ch.o2, deck[30]);
    ch.led = trickCards.k[1];
    TSkatAIChoice lists = ch;
    randomSeed(9000 + deal);
    skatAIBuildModels(ch, false);
    skatAIPredictThirdCard(ch);
    randomSeed(9000 + deal);
    skatAIBuildModels(lists, false);
    skatAIPredictThirdCardOnLists(lists);
    const std::string at = "deal " + std::to_string(deal) + ", game " + std::to_string(skatBid->gameType) +
                           ", seat " + std::to_string(ch.seat);
    EXPECT_EQ(cardText(ch.second), cardText(lists.second)) << at;
    EXPECT_EQ(cardText(ch.best), cardText(lists.best)) << at;
    EXPECT_EQ(cardText(ch.lowX), cardText(lists.lowX)) << at;
  }
}

}  // namespace
