// Pot division in chip units, winners and the winners text.
#include <gtest/gtest.h>

#include "games/casino/poker_pot.h"
#include "tests/casino/poker_table_fixture.h"

namespace {

struct SeatSetup {
  int state;  // 1 in the hand, 2 folded
  int32_t stake;
  const char* cards;
};

// Expected result per seat, with index 0 for seat 1. potRound is the division round in which the
// seat won, 0 if it won nothing; refund is money returned without being won.
struct PotCase {
  const char* name;
  SeatSetup seats[4];
  int32_t won[4];
  int potRound[4];
  int32_t refund[4];
};

// Board without straights or flushes for these holdings.
constexpr const char* board = "c2 d7 h9 sJ c4";

}  // namespace

using PokerPot = PokerTableFixture;

TEST_F(PokerPot, DivisionRoundByRound) {
  // Each round takes the smallest stake still open among the seats in the hand. For stakes 10, 20,
  // 30 and 50 the rounds are worth 4 * 10, 3 * 10 and 2 * 10, and the last 20 of seat 4 has no
  // opponent. For 5, 9, 9 and a folded 8, the side pot is 4 + 4 + 3 = 11, split 5 and 6.
  const PotCase cases[] = {
      {"three all-ins and a covering seat: its uncalled rest goes back",
       {{1, 10, "sA hA"}, {1, 20, "sK hK"}, {1, 30, "sQ hQ"}, {1, 50, "s3 d5"}},
       {40, 30, 20, 0}, {1, 2, 3, 0}, {0, 0, 0, 20}},
      {"split main pot, the covering seat's uncalled rest back",
       {{1, 10, "sA hA"}, {1, 10, "dA cA"}, {1, 30, "sQ hQ"}, {2, 0, "s3 d5"}},
       {15, 15, 0, 0}, {1, 1, 0, 0}, {0, 0, 20, 0}},
      {"an uncalled all-in: the caller's stake is the pot the winner takes",
       {{1, 500, "s3 d5"}, {1, 100, "sK hK"}, {2, 0, "sQ hQ"}, {2, 0, "sA hA"}},
       {0, 200, 0, 0}, {0, 1, 0, 0}, {400, 0, 0, 0}},
      {"odd unit to the last winner in seat order",
       {{1, 3, "sA hA"}, {1, 3, "dA cA"}, {2, 1, "sQ hQ"}, {2, 0, "s3 d5"}},
       {3, 4, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}},
      {"an odd side pot split, a folded seat's short stake in it",
       {{1, 5, "sA hA"}, {1, 9, "sK dK"}, {1, 9, "hK cK"}, {2, 8, "s3 d5"}},
       {20, 5, 6, 0}, {1, 2, 2, 0}, {0, 0, 0, 0}},
      {"a folded contributor pays but never wins",
       {{1, 20, "s3 d5"}, {1, 20, "sK hK"}, {2, 20, "sA hA"}, {2, 0, "sQ hQ"}},
       {0, 60, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
      {"money nobody in the hand can win goes back",
       {{1, 10, "s3 d5"}, {2, 30, "sA hA"}, {2, 0, "sK hK"}, {2, 0, "sQ hQ"}},
       {20, 0, 0, 0}, {1, 0, 0, 0}, {0, 20, 0, 0}},
  };
  for (const PotCase& c : cases) {
    SCOPED_TRACE(c.name);
    // This resets only the seat states. Shares and refunds of the previous case are still in the
    // area, so the expected zeros also prove that the division overwrites them.
    seats(4);
    setCards(12, board);
    TPokerArea& a = pokerArea();
    a.pot = 0;
    for (int s = 1; s <= 4; s++) {
      a.seats[s].state = uint8_t(c.seats[s - 1].state);
      a.seats[s].stake = c.seats[s - 1].stake;
      // The pot has to equal the sum of the stakes, or the total checked at the end could not
      // match.
      a.pot += c.seats[s - 1].stake;
      setCards(s, c.seats[s - 1].cards);
    }
    pokerDividePot(true);
    int32_t paid = 0;
    for (int s = 1; s <= 4; s++) {
      EXPECT_EQ(a.seats[s].won, c.won[s - 1]) << "seat " << s;
      EXPECT_EQ(a.seats[s].potRound, c.potRound[s - 1]) << "seat " << s;
      EXPECT_EQ(a.refund[s], c.refund[s - 1]) << "seat " << s;
      // A refund alone must not mark a seat as winner.
      EXPECT_EQ(bool(a.seats[s].winner), c.won[s - 1] > 0) << "seat " << s;
      paid += a.seats[s].won + a.refund[s];
    }
    // Shares and refunds together use up the pot exactly, odd units included.
    EXPECT_EQ(paid, a.pot);
  }
}

TEST_F(PokerPot, WinnersMarkTheirBestCards) {
  seats(2);
  setCards(12, "hA hK hQ c3 d8");
  setCards(1, "hJ h10");  // royal flush from the board
  setCards(2, "sA sK");
  pokerMarkWinners();
  const TPokerArea& a = pokerArea();
  EXPECT_TRUE(a.seats[1].winner);
  EXPECT_FALSE(a.seats[2].winner);
  // The marks cover the seat's own two cards first, then the board in its order: hJ h10 hA hK hQ
  // form the flush, c3 and d8 stay unmarked.
  const uint8_t expected[7] = {1, 1, 1, 1, 1, 0, 0};
  for (int i = 1; i <= 7; i++) EXPECT_EQ(a.seats[1].bestCards[i], expected[i - 1]) << "card " << i;
}

// Round 1 is named as the pot and round 2 as a side pot. A unit prints as 25 €, so 12 units read
// 300 €. Seat 2 holds exactly the blind of 4 and stays in, while seat 3 with nothing is reported
// out.
TEST_F(PokerPot, WinnersTextNamesMainAndSidePotsAndTheSeatsOut) {
  seats(3);
  TPokerArea& a = pokerArea();
  a.blind = 4;
  a.seats[1].winner = 1;
  a.seats[1].potRound = 1;
  a.seats[1].won = 12;
  a.seats[2].winner = 1;
  a.seats[2].potRound = 2;
  a.seats[2].won = 4;
  setMoney(1, 12);
  setMoney(2, 4);
  setMoney(3, 0);
  EXPECT_EQ(pokerPotWinnersText(), "Pot geht an: " + cg.seatName(1) + " (300 €)\rSidepot: " + cg.seatName(2) +
                                       " (100 €). " + cg.seatName(3) + " ist ausgeschieden.");
}
