// A new Canasta game's parts: option numbers, the stock of one to three packs, teams and
// the per-game flags, and the dealer by each rule.
#include "core/game_list.h"
#include "games/rummy/canasta_new_game.h"
#include "games/rummy/canasta_state.h"
#include "tests/rummy/canasta_fixture.h"

namespace {

using CanastaNewGameTest = CanastaTest;

// Calls the parts of a new game's setup one at a time, without starting a game. Options go in
// through canastaArea(), and results are read from a return value, from stack 11 or from the same
// area. Texts without a number, the empty one included, must parse to 99999, which also stands for
// no limit.
TEST_F(CanastaNewGameTest, OptionNumbers) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"6 Runden", 6}, {"1000 Punkte", 1000}, {"Keine Grenze", 99999}, {"Standard", 99999},
               {"8 Karten", 8}, {"150", 150},           {"", 99999},             {"50", 50}};
  for (const Case& c : cases) EXPECT_EQ(canastaParseOptionNumber(c.text), c.value) << c.text;
}

TEST_F(CanastaNewGameTest, StockHoldsEveryPackWithTwoJokersEach) {
  for (int packs : {1, 2, 3}) {
    canastaArea().options.packs = packs;
    canastaBuildDeck();
    EXPECT_EQ(sp[11].count, 54 * packs);
    // The deck is built in the slots, while the counts read the hand list, so it is synced first.
    // Two packs give 108 cards with four jokers and eight aces.
    syncHandFromSlots(sp[11]);
    EXPECT_EQ(countRank(sp[11].hand, rankJoker), 2 * packs);
    EXPECT_EQ(countCard(sp[11].hand, card("h3")), packs);
    EXPECT_EQ(countRank(sp[11].hand, rankAce), 4 * packs);
  }
}

TEST_F(CanastaNewGameTest, TeamsSitOppositeAndFlagsStartCleared) {
  struct Case {
    int seats;
    bool teams;
    // One digit per seat: "1212" pairs seats 1 and 3 against 2 and 4; 0 means no team, as with
    // three seats even when teams are on.
    const char* table;
  } cases[] = {{4, true, "1212"}, {6, true, "123123"}, {4, false, "0000"}, {3, true, "000"}};
  for (const Case& c : cases) {
    seats(c.seats);
    canastaArea().options.teams = c.teams;
    // Set beforehand so that the zero sum below proves the reset, even for seat 6 at a smaller
    // table.
    canastaArea().firstMeldMade[2] = canastaArea().teamCanasta[1] = canastaArea().hasLaidDown[6] = 1;
    canastaResetSeats();
    std::string t;
    for (int s = 1; s <= c.seats; s++) t += std::to_string(canastaArea().team[s]);
    EXPECT_EQ(t, c.table);
    EXPECT_EQ(canastaArea().firstMeldMade[2] + canastaArea().teamCanasta[1] + canastaArea().hasLaidDown[6], 0);
  }
}

TEST_F(CanastaNewGameTest, DealerByEachRule) {
  seats(4);
  TCanastaOptions& o = canastaArea().options;
  cg.gs.gamesPlayed = 5;
  // Index 0 is filler, as seats count from 1. Seats 2 and 3 tie for the highest total.
  const int32_t row[5] = {0, 120, 340, 340, -60};
  for (int s = 1; s <= 4; s++) setGameListCell(std::to_string(row[s]), 5, s);
  cg.gs.dealer = 4;
  cg.gs.akspieler = 2;
  struct Case {
    bool newList;
    // With dealer 4, next rule 5 wraps round to seat 1 and rule 6 steps back to seat 3.
    int first, next, dealer;
  } cases[] = {{true, 3, 5, 2}, {false, 3, 7, 2}, {false, 1, 2, 2}, {false, 1, 3, 2},
               {false, 1, 4, 4}, {false, 1, 5, 1}, {false, 1, 6, 3}};
  for (const Case& c : cases) {
    o.firstDealer = c.first;
    o.nextDealer = c.next;
    EXPECT_EQ(canastaChooseDealer(c.newList), c.dealer) << c.newList << " " << c.first << " " << c.next;
  }
  o.firstDealer = 1;
  // This rule's result may vary, so repeated calls check its range.
  for (int i = 0; i < 200; i++) {
    int32_t d = canastaChooseDealer(true);
    EXPECT_GE(d, 2);
    EXPECT_LE(d, 4);
  }
}

}  // namespace
