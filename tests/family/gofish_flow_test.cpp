// Go Fish's rules and flow: books of four and two, asking again, the draw that passes the turn,
// each empty-hand choice, "Go Fish" with an empty stock, the end of a game, the check of
// answers.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/family/gofish_fixture.h"

namespace {

using GoFishFlow = GoFishFixture;

// The kind counts only while a decision is open, so one left over from an answered decision does
// not match. 118 asks for seat and rank, 121 comes before a draw.
bool asked(int32_t kind) { return cg.gs.awaitingAction == 2 && cg.gs.bl.decisionKind == kind; }
bool askedAny() { return cg.gs.awaitingAction == 2; }

TEST_F(GoFishFlow, BooksOfFourOrTwoInHandOrder) {
  // In the book text the number after # is the card's slot in the hand, counted from 1: in the
  // first hand h8 takes slot 3, so h7 is #4. No book means rank 0 and an empty text.
  struct TCase {
    std::string hand;
    bool pairs;
    int32_t rank;
    std::string book;
  } cases[] = {
      {"c7 s7 h8 h7 d7", false, rank7, "c7#1 s7#2 h7#4 d7#5"},
      {"c7 s7 h7 s8", false, 0, ""},
      {"c8 c7 s7 h7", true, rank7, "c7#2 s7#3"},  // three of a rank: two form the book
      {"c8 c7 d9", true, 0, ""},
  };
  for (const TCase& c : cases) {
    position({c.hand, "cA"}, "", 2, 1, TGoFishOptions{.seats = 2, .pairs = c.pairs});
    // The call returns the rank and also fills bookCards, which the next check reads.
    EXPECT_EQ(goFishFindBooks(), c.rank) << c.hand;
    EXPECT_EQ(handSlotsText(goFishArea().bookCards), c.book) << c.hand;
  }
}

// Six hands of nine would need 54 cards: a stored nine is read as eight for six seats.
TEST_F(GoFishFlow, NineCardsForSixSeatsDealEight) {
  // Five seats can have nine, as 45 cards fit in the deck. A stored 0 deals seven.
  struct TCase {
    int32_t seats, stored, dealt;
  } cases[] = {{6, 9, 8}, {5, 9, 9}, {6, 8, 8}, {2, 5, 5}, {3, 0, 7}};
  for (const TCase& c : cases) {
    randomSeed(uint64_t(c.seats));
    newList(TGoFishOptions{.seats = c.seats, .dealCount = c.stored});
    ASSERT_TRUE(runUntil([] { return cg.gs.phase == 4 && cg.gs.pendingMove == 0; }));
    EXPECT_EQ(goFishArea().dealCount, c.dealt) << c.seats << " seats, " << c.stored << " stored";
    // A book dealt to seat 1 may already lie on its pile, stack 15, so those cards are counted
    // with the hand.
    EXPECT_EQ(goFishCardCount(1) + stackUsed(sp[15]), c.dealt);
    EXPECT_EQ(misplacedCards(), "");
  }
}

class GoFishUserFlow : public GoFishFixture {
 protected:
  // Seat 1 is the user: the test answers its decisions.
  static void userPosition(const std::vector<std::string>& hands, const std::string& stock,
                           const TGoFishOptions& o = {}) {
    // The kind is changed after position, which makes seats 1 to 6 computer players.
    position(hands, stock, 2, 1, o);
    cg.seatRecords[1].kind = seatKindUser;
  }
  // Answers decision 118 twice, first with the seat and then with a card of the own hand, counted
  // from 1, whose rank is asked for. A failed ASSERT here leaves only this helper, not the test
  // that called it.
  static void ask(int32_t seat, int32_t handIndex) {
    ASSERT_TRUE(runUntil([] { return asked(118) && cg.gs.akspieler == 1; }));
    cg.submitAction(2, 0, seat);
    ASSERT_TRUE(runUntil([] { return asked(118); }));
    cg.submitAction(0, 0, handIndex);
  }
};

TEST_F(GoFishUserFlow, ASeatThatReceivesCardsAsksAgain) {
  userPosition({"c7 s8", "h7 d7 d9", "cK"}, "cA dA");
  ask(2, 1);
  // Two cards in hand plus h7 and d7 make four. Waiting for that count keeps the decision just
  // answered from being taken for the new one.
  ASSERT_TRUE(runUntil([] { return askedAny() && cg.gs.akspieler == 1 && goFishCardCount(1) == 4; }));
  EXPECT_EQ(cg.gs.bl.decisionKind, 118);
  EXPECT_EQ(cardsOf(2), "d9");
}

TEST_F(GoFishUserFlow, SeatAndRankInEitherOrder) {
  userPosition({"c7 s8", "h7 d9", "cK"}, "cA dA");
  ASSERT_TRUE(runUntil([] { return asked(118) && cg.gs.akspieler == 1; }));
  // The first argument tells the answers apart: 0 names a card of the hand, 2 a seat.
  cg.submitAction(0, 0, 1);  // the card first
  ASSERT_TRUE(runUntil([] { return asked(118); }));
  EXPECT_EQ(goFishArea().askedRank, rank7);
  cg.submitAction(2, 0, 2);
  ASSERT_TRUE(runUntil([] { return askedAny() && goFishCardCount(1) == 3; }));
  EXPECT_EQ(cardsOf(2), "d9");
}

TEST_F(GoFishUserFlow, ADrawPassesTheTurnEvenOfTheAskedRank) {
  // The stock is written bottom first, so h7 is the card drawn, a seven just as asked for.
  userPosition({"c7 s8", "d9", "cK"}, "cA h7");
  ask(2, 1);
  ASSERT_TRUE(runUntil([] { return asked(121) && cg.gs.akspieler == 1; }));
  cg.submitAction(2, 0, 121);
  ASSERT_TRUE(runUntil([] { return askedAny() && cg.gs.akspieler != 1; }));
  EXPECT_EQ(cg.gs.akspieler, 2);
  EXPECT_EQ(goFishCardCount(1), 3);
}

TEST_F(GoFishUserFlow, ADrawThatCompletesABookAsksAgain) {
  // d7 lies on top of the stock and completes the three sevens in the hand.
  userPosition({"c7 s7 h7 s8", "d9", "cK"}, "cA d7");
  ask(2, 1);
  ASSERT_TRUE(runUntil([] { return asked(121); }));
  cg.submitAction(2, 0, 121);
  // Stack 15 is seat 1's pile; four cards on it show that the book has landed before the turn is
  // checked.
  ASSERT_TRUE(runUntil([] { return asked(118) && stackUsed(sp[15]) == 4; }));
  EXPECT_EQ(cg.gs.akspieler, 1);
  EXPECT_EQ(goFishBookCount(1), 1);
}

// Without a card in the stock the acknowledged "Go Fish" ends the turn.
TEST_F(GoFishUserFlow, GoFishWithAnEmptyStockEndsTheTurn) {
  userPosition({"c7 s8", "d9", "cK"}, "");
  ask(2, 1);
  ASSERT_TRUE(runUntil([] { return askedAny() && cg.gs.akspieler == 1 && cg.gs.bl.decisionKind != 118; }));
  EXPECT_EQ(cg.gs.bl.decisionKind, 124) << "the user's seat reads \"Weiter\"";
  // The decision is of kind 124, yet it is acknowledged with 121, like the one before a draw.
  cg.submitAction(2, 0, 121);
  ASSERT_TRUE(runUntil([] { return askedAny() && cg.gs.akspieler != 1; }));
  EXPECT_EQ(cg.gs.akspieler, 2);
  EXPECT_EQ(goFishCardCount(1), 2);
}

TEST_F(GoFishFlow, EachEmptyHandChoice) {
  // seatAfter is not looked at when the game is over. In the new-hand case five of the six stock
  // cards are dealt and cA stays at the bottom, so the aces make no book that would shrink the
  // hand.
  struct TCase {
    const char* name;
    TGoFishOptions o;
    std::vector<std::string> hands;
    std::string stock;
    bool over;
    int32_t seatAfter, cardsOfSeat1;
  } cases[] = {
      {"game ends", {.endWhenEmpty = true}, {"", "c7", "c8"}, "cA", true, 1, 0},
      {"skipped", {.emptyHandRefill = 0}, {"", "c7", "c8"}, "cA", false, 2, 0},
      {"all empty", {.emptyHandRefill = 0}, {"", "", ""}, "cA", true, 1, 0},
      {"one card", {.emptyHandRefill = 1}, {"", "c7", "c8"}, "cA dA", false, 2, 1},
      {"a new hand", {.dealCount = 5, .emptyHandRefill = 5}, {"", "c7", "c8"}, "cA dA sA hA c9 c10", false, 1, 5},
      {"stock empty", {.emptyHandRefill = 1}, {"", "c7", "c8"}, "", false, 2, 0},
  };
  for (const TCase& c : cases) {
    position(c.hands, c.stock, 2, 1, c.o);
    // Stops at the first open decision or at the end of the game, since some cases never reach a
    // decision.
    ASSERT_TRUE(runUntil([] { return askedAny() || cg.gs.phase == 5; })) << c.name;
    EXPECT_EQ(cg.gs.phase == 5, c.over) << c.name;
    if (!c.over) {
      EXPECT_EQ(cg.gs.akspieler, c.seatAfter) << c.name;
    }
    EXPECT_EQ(goFishCardCount(1), c.cardsOfSeat1) << c.name;
  }
}

TEST_F(GoFishFlow, TheMostBooksMakeTheMainSeat) {
  // Hands and stock are empty, so the game ends without a question. The piles hold 12, 20 and 20
  // cards, that is 3, 5 and 5 books.
  position({"", "", ""}, "", 2, 1);
  put(15, "c7 s7 h7 d7 c8 s8 h8 d8 c9 s9 h9 d9");
  put(16, "cJ sJ hJ dJ cQ sQ hQ dQ cK sK hK dK c10 s10 h10 d10 cA sA hA dA");
  put(17, "c2 s2 h2 d2 c3 s3 h3 d3 c4 s4 h4 d4 c5 s5 h5 d5 c6 s6 h6 d6");
  ASSERT_TRUE(runUntil([] { return cg.gs.phase == 5; }));
  EXPECT_EQ(cg.gs.listTotals[1], 3);
  EXPECT_EQ(cg.gs.listTotals[2], 5);
  EXPECT_EQ(cg.gs.listTotals[3], 5);
  EXPECT_EQ(cg.gs.matchScore[2], 5);
}

TEST_F(GoFishFlow, AnswersOutsideTheDecisionAreRefusedAndStayOpen) {
  // Seat 1 holds two cards, so card 2 is taken while 3 and 0 are refused. Seat 4 is in the game
  // with an empty hand, and 9 is no seat.
  struct TCase {
    int kind;
    int32_t a, b;
    bool taken;
  } cases[] = {
      {2, 0, 2, true}, {2, 0, 3, true}, {0, 0, 2, true},
      {2, 0, 1, false},  // itself
      {2, 0, 4, false},  // a seat without cards
      {2, 0, 0, false},  {2, 0, 9, false}, {0, 0, 3, false}, {0, 0, 0, false}, {3, 11, 1, false},
  };
  for (const TCase& c : cases) {
    // Built anew for each answer, as an accepted one would leave its seat or rank behind for the
    // next case.
    position({"c7 s8", "h7 d9", "cK", ""}, "cA", 2, 1);
    cg.seatRecords[1].kind = seatKindUser;
    ASSERT_TRUE(runUntil([] { return asked(118); }));
    cg.submitAction(c.kind, c.a, c.b);
    const std::string at = std::to_string(c.kind) + "," + std::to_string(c.b);
    // Read before another frame runs: a refused answer leaves the decision open at 2, an accepted
    // one has closed it.
    EXPECT_EQ(cg.gs.awaitingAction == 2, !c.taken) << at;
    if (!c.taken) {
      EXPECT_EQ(goFishArea().askedSeat + goFishArea().askedRank, 0) << at;
    }
  }
}

// A loaded save's book under way may name slots the hand does not hold: the book is looked for
// again in the hand and laid, or the turn goes on when the hand holds none.
TEST_F(GoFishFlow, ABookNamingOtherSlotsIsFoundAgain) {
  // c8 is in slot 1, so the sevens are in 2 to 5. Slot 141 lies beyond the five cards, slot 1
  // holds c8, and in the last case slot 5 holds dK.
  struct TCase {
    const char* name;
    std::string hand;
    std::vector<int16_t> slots;  // of c7 s7 h7 d7 in the saved book
    std::string handAfter;
    int32_t pileAfter;
  } cases[] = {
      {"as saved", "c8 c7 s7 h7 d7", {2, 3, 4, 5}, "c8", 4},
      {"a slot beyond the hand", "c8 c7 s7 h7 d7", {2, 3, 4, 141}, "c8", 4},
      {"a slot of another card", "c8 c7 s7 h7 d7", {1, 3, 4, 5}, "c8", 4},
      {"no book in the hand", "c8 c7 s7 h7 dK", {2, 3, 4, 5}, "c8 c7 s7 h7 dK", 0},
  };
  for (const TCase& c : cases) {
    position({c.hand, "d9"}, "cA", 8, 1, TGoFishOptions{.seats = 2});
    TGoFishArea& a = goFishArea();
    a.bookRank = rank7;
    a.bookCards = handOf("c7 s7 h7 d7");
    // Overwrites only the slots and leaves the four cards as they are; k counts from 1, the vector
    // from 0.
    for (int i = 1; i <= 4; i++) a.bookCards.k[i].hi = c.slots[size_t(i - 1)];
    // Set after position, which clears the step; with turn state 8 it puts the game in the middle
    // of laying the book.
    cg.gs.step = 15;
    ASSERT_TRUE(runUntil([] { return askedAny(); })) << c.name;
    EXPECT_EQ(cardsOf(1), c.handAfter) << c.name;
    EXPECT_EQ(stackUsed(sp[15]), c.pileAfter) << c.name;
  }
}

}  // namespace
