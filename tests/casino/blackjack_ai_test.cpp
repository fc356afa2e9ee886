// The Blackjack computer player's draw by strength against the dealer's up card.
#include <gtest/gtest.h>

#include "core/cg.h"
#include "games/casino/blackjack_ai.h"
#include "games/casino/blackjack_state.h"
#include "core/program_state.h"
#include "table/stacks.h"

namespace {

void hold(int stack, std::initializer_list<TCard> cards) {
  sp[stack].count = int32_t(cards.size());
  int i = 1;
  for (const TCard& c : cards) sp[stack].slots[i++].card = c;
}

// "Profi" counts the share of busting cards, which knows nothing of the dealer: against his 2
// to 6 it drew to 12..15 where standing wins and lost to "Normal". There it stands as "Normal"
// does; against a 7 or more it still draws by the share.
TEST(BlackjackAI, ProfiStandsOnTwelveToFifteenAgainstADealersTwoToSix) {
  cg.gs = TGameState{};
  playerCount = cg.seatCount = 4;
  blackjackArea() = TBlackjackState{};
  blackjackArea().dealerSeat = 3;
  blackjackArea().deckCount = 1;
  blackjackCardMemory = TBlackjackCardMemory{};
  blackjackCardMemory.shoeSize = 52;
  cg.gs.akspieler = 2;
  struct TCase {
    TCard up;
    int32_t strength;
    bool draws;
  } cases[] = {
      {makeCard(rank5, suitHearts), 3, false}, {makeCard(rank6, suitHearts), 3, false},
      {makeCard(rank5, suitHearts), 2, false}, {makeCard(rankTen, suitHearts), 3, true},
      {makeCard(rankTen, suitHearts), 2, true},
  };
  for (const TCase& c : cases) {
    hold(3, {c.up, makeCard(rank2, suitSpades)});
    hold(2, {makeCard(rankTen, suitClubs), makeCard(rank4, suitDiamonds)});  // hard 14
    cg.gs.seatProfiles[2].strength = c.strength;
    EXPECT_EQ(blackjackAIWantsCard(), c.draws) << "strength " << c.strength << ", up card rank " << int(c.up.t);
  }
  // A hard 16 against a 10: "Profi" draws as "Normal" does; a hard 17 it keeps.
  cg.gs.seatProfiles[2].strength = 3;
  hold(3, {makeCard(rankTen, suitHearts), makeCard(rank2, suitSpades)});
  hold(2, {makeCard(rankTen, suitClubs), makeCard(rank6, suitDiamonds)});
  EXPECT_TRUE(blackjackAIWantsCard()) << "hard 16 against a 10";
  hold(2, {makeCard(rankTen, suitClubs), makeCard(rank7, suitDiamonds)});
  EXPECT_FALSE(blackjackAIWantsCard()) << "hard 17 against a 10";
}

}  // namespace
