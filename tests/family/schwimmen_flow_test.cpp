// Schwimmen's flow from built positions and fresh lists: "Knack", the last turns after a
// knock, the middle replaced after every seat passed, the dealer, the dealing order, ties,
// the list's end, the highscore tables and the check of answers.
#include <gtest/gtest.h>

#include <set>

#include "core/core_messages.h"
#include "platform/random.h"
#include "tests/family/schwimmen_fixture.h"

namespace {

using SchwimmenFlow = SchwimmenFixture;

// The 32 cards less the ones written, bottom first.
std::string restOfDeck(const std::string& used) {
  // The result always runs through clubs, spades, hearts and diamonds in the same order of ranks,
  // so a stock built from it is the same on every run, with the dA on top unless it is used.
  std::set<std::string> taken;
  THand u = handOf(used);
  for (int i = 1; i <= handUsed(u); i++) taken.insert(cardText(u.k[i]));
  std::string out;
  for (const char* f : {"c", "s", "h", "d"})
    for (const char* r : {"7", "8", "9", "J", "Q", "K", "10", "A"}) {
      std::string c = std::string(f) + r;
      if (!taken.count(c)) out += (out.empty() ? "" : " ") + c;
    }
  return out;
}

// Needed after newList(), which gives every seat to the computer; a test that submits the answers
// itself has to take the seats back.
void allUsers() {
  for (int s = 1; s <= 6; s++) cg.seatRecords[s].kind = seatKindUser;
}

// Seats asked for their turn, in order, while each answer comes from `answer`, until the game ends.
template <class Answer>
std::vector<int32_t> playTurns(Answer answer, int limit = 40) {
  // Stops at the end of the game, when no turn comes up, or after `limit` turns. The answer has to
  // complete or at least advance the move: a refused one leaves the question open, and the same
  // seat would be listed again and again.
  std::vector<int32_t> seats;
  for (int t = 0; t < limit; t++) {
    if (!SchwimmenFixture::untilTurn() || cg.gs.phase == 5) break;
    seats.push_back(cg.gs.akspieler);
    answer();
  }
  return seats;
}

void pass() { cg.submitAction(2, 0, schwimmenPass); }

// In the second case seats 1 and 3 both hold 31, and seat 3 is the one expected to speak.
TEST_F(SchwimmenFlow, KnackEndsTheGameBeforeAnyMove) {
  struct TCase {
    std::vector<std::string> hands;
    int32_t says;
  } cases[] = {
      {{"c7 c8 c9", "hA h10 hK", "s7 s8 s9"}, 2},
      {{"hA h10 hK", "c7 c8 c9", "sA s10 sQ"}, 3},
  };
  for (const TCase& c : cases) {
    std::string used = c.hands[0] + " " + c.hands[1] + " " + c.hands[2] + " d7 d8 d9";
    position(c.hands, "d7 d8 d9", restOfDeck(used), 1);
    bool turnAsked = false;
    // The condition is evaluated while the frames run, so it also notes a question that would be
    // gone again by the end of the game.
    ASSERT_TRUE(runUntil([&] {
      turnAsked = turnAsked || cg.gs.awaitingAction == 2;
      return cg.gs.phase == 5;
    }));
    EXPECT_FALSE(turnAsked);
    EXPECT_EQ(cg.gs.akspieler, c.says) << "the later seat with 31 says \"Knack\"";
  }
}

// The show-down opens the other seats' hands, and they stay open while the game's result
// shows (the end of the game must not turn them face down again); the next game closes them.
TEST_F(SchwimmenFlow, TheOtherHandsStayOpenWhileTheResultShows) {
  // Seat 2's 31 ends this game without a move, which is the shortest way to a show-down.
  const std::vector<std::string> hands{"c7 c8 c9", "hA h10 hK", "s7 s8 s9"};
  position(hands, "d7 d8 d9", restOfDeck("c7 c8 c9 hA h10 hK s7 s8 s9 d7 d8 d9"), 1);
  for (int s = 1; s <= 3; s++) EXPECT_FALSE(schwimmenIsSeatHandOpen(s)) << "before the show-down, seat " << s;
  ASSERT_TRUE(runUntil([] { return cg.gs.phase == 5; }));
  EXPECT_FALSE(schwimmenIsSeatHandOpen(1)) << "the user's own hand is shown as always";
  for (int s = 2; s <= 3; s++) EXPECT_TRUE(schwimmenIsSeatHandOpen(s)) << "seat " << s << " under the result";
  // Passing false continues the list with its next game instead of opening a new list.
  startGame(false);
  for (int s = 1; s <= 3; s++) EXPECT_FALSE(schwimmenIsSeatHandOpen(s)) << "the next game, seat " << s;
}

// Seat 2 knocks, so seats 3 and 1 follow and the game ends before seat 2 is asked again.
TEST_F(SchwimmenFlow, AfterAKnockEveryOtherSeatMovesOnceMore) {
  const std::string used = "c7 c8 c9 s7 s8 s9 h7 h8 h9 d7 d8 d9";
  position({"c7 c8 c9", "s7 s8 s9", "h7 h8 h9"}, "d7 d8 d9", restOfDeck(used), 2);
  ASSERT_TRUE(untilTurn());
  cg.submitAction(2, 0, schwimmenKnock);
  std::vector<int32_t> order = playTurns([] {
    cg.submitAction(2, 0, schwimmenKnock);  // a second knock is refused and changes nothing
    EXPECT_EQ(cg.gs.awaitingAction, 2);
    // A swap is laid first and taken second. Only the second answer completes the turn, so the
    // wait for the take decision must stand between them.
    cg.submitAction(0, 0, 1);
    ASSERT_TRUE(runUntil([] { return asked(schwimmenDecisionTake); }));
    cg.submitAction(3, 0, 1);
  });
  EXPECT_EQ(order, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(cg.gs.phase, 5);
  EXPECT_EQ(misplacedCards(), "");
}

// Whatever the dealer chooses, three cards per seat and three in the middle are out, which leaves
// 23 in the stock for two seats and 17 for four. After a full round of passes the middle differs
// but the stock has the same size, so the old middle must have gone back into it, and stack 15
// must be empty again.
TEST_F(SchwimmenFlow, EverySeatPassingReplacesTheMiddleAndKeepsTheStock) {
  for (int32_t choice : {schwimmenNewCards, schwimmenKeep}) {
    for (int32_t seats : {2, 4}) {
      // The fixed seed makes each of the four combinations play the same deal on every run.
      randomSeed(11);
      newList(TSchwimmenOptions{.seats = seats, .dealer = 2});
      allUsers();
      ASSERT_TRUE(runUntil([] { return asked(schwimmenDecisionDealer); }));
      EXPECT_EQ(cg.gs.akspieler, 1) << "\"Spieler 1\" deals";
      cg.submitAction(2, 0, choice);
      ASSERT_TRUE(untilTurn());
      const std::string middle = cardsOf(12), stockTop = cardsOf(11);
      EXPECT_EQ(stackUsed(sp[11]), 32 - 3 * seats - 3);
      // One pass for each seat completes the round; the replacement happens before the next turn
      // is asked.
      for (int s = 0; s < seats; s++) {
        ASSERT_TRUE(untilTurn());
        pass();
      }
      ASSERT_TRUE(untilTurn());
      EXPECT_NE(cardsOf(12), middle) << "choice " << choice << " seats " << seats;
      EXPECT_EQ(stackUsed(sp[11]), 32 - 3 * seats - 3) << "choice " << choice << " seats " << seats;
      EXPECT_EQ(stackUsed(sp[15]), 0);
      EXPECT_EQ(misplacedCards(), "");
      EXPECT_EQ(cg.gs.akspieler, 2) << "the seat whose pass completed the round plays next";
      (void)stockTop;
    }
  }
}

// Seats 1 and 2 pass, 3 knocks, then 1 and 2 pass again. That is four passes at a table of three,
// yet the middle stays, and the stock keeps its 32 - 9 - 3 = 20 cards.
TEST_F(SchwimmenFlow, AfterAKnockPassingNeverReplacesTheMiddle) {
  const std::string used = "c7 c8 c9 s7 s8 s9 h7 h8 h9 d7 d8 d9";
  position({"c7 c8 c9", "s7 s8 s9", "h7 h8 h9"}, "d7 d8 d9", restOfDeck(used), 1);
  std::vector<int32_t> order = playTurns([] {
    if (cg.gs.akspieler == 3) cg.submitAction(2, 0, schwimmenKnock);
    else pass();
  });
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 1, 2}));
  EXPECT_EQ(cardsOf(12), "d7 d8 d9");
  EXPECT_EQ(stackUsed(sp[11]), 20);
}

// Normal scoring takes a point from every seat with the lowest value, positive scoring gives one
// to every seat with the highest. With 24, 31 and 24 that is -1, 0, -1 or 0, 1, 0.
TEST_F(SchwimmenFlow, TiesScoreEverySeatWithTheValue) {
  struct TCase {
    std::vector<std::string> hands;
    bool positive;
    std::vector<int32_t> values;
    std::string sentence;
  } cases[] = {
      {{"c7 c8 c9", "hA h10 hK", "s7 s8 s9"}, false, {-1, 0, -1}, "{1} und {3} verlieren mit 24 Augen."},
      {{"c7 c8 c9", "hA h10 hK", "s7 s8 s9"}, true, {0, 1, 0}, "{2} gewinnt mit 31 Augen."},
      {{"c7 c8 c9", "s7 s8 s9", "h7 h8 h9", "dA d10 d9"}, false, {-1, -1, -1, 0},
       "{1}, {2} und {3} verlieren mit 24 Augen."},
      {{"cA c8 c9", "sA s8 s9", "h7 h8 h9"}, true, {1, 1, 0}, "{1} und {2} gewinnen mit 28 Augen."},
  };
  for (const TCase& c : cases) {
    // The middle and the stock can stay empty because the result is built from the hands alone.
    position(c.hands, "", "", 1, TSchwimmenOptions{.seats = int32_t(c.hands.size()), .positive = c.positive});
    TGameResult r;
    schwimmenBuildResult(r);
    std::string sentence = c.sentence;
    for (int s = 1; s <= 4; s++) {
      const std::string mark = "{" + std::to_string(s) + "}";
      // The marks {1} to {4} stand for seat names, which are known only at run time; each mark is
      // three characters long.
      for (size_t p; (p = sentence.find(mark)) != std::string::npos;) sentence.replace(p, 3, cg.seatName(s));
    }
    // The wording for a single winner comes from the text table, so the 13 characters of " gewinnt
    // mit " are exchanged for it. Sentences with "gewinnen" do not match and stay as written.
    if (c.sentence.find("gewinnt") != std::string::npos)
      sentence.replace(sentence.find(" gewinnt mit "), 13, " " + coreLookupText("f_dialog_gewinntmit"));
    EXPECT_EQ(r.longText, sentence);
    for (size_t s = 0; s < c.values.size(); s++) EXPECT_EQ(r.values[int(s + 1)], c.values[s]) << c.sentence;
  }
}

// Only totals with the scoring's sign count towards the points limit. With positive scoring -3
// does not reach a limit of 3 and the best total shown is 2; with normal scoring -3 does reach it
// and is shown as 3. If no total has the right sign, 0 is shown. A games limit of 99999 and a
// points limit of 0 both read as "unbegrenzt".
TEST_F(SchwimmenFlow, ListsEndByGamesOrByPointsOfTheScoringsSign) {
  struct TCase {
    bool positive;
    int32_t gameLimit, pointsLimit, played;
    std::vector<int32_t> totals;
    bool over;
    std::string text;
  } cases[] = {
      {true, 99999, 3, 4, {3, 1, 0}, true, "4 von unbegrenzt Runden gespielt, 3 von 3 max. Punkten erreicht"},
      {true, 99999, 3, 4, {2, -3, 0}, false, "4 von unbegrenzt Runden gespielt, 2 von 3 max. Punkten erreicht"},
      {false, 99999, 3, 5, {-3, -1, 0}, true, "5 von unbegrenzt Runden gespielt, 3 von 3 max. Punkten erreicht"},
      {false, 99999, 3, 5, {-2, 0, 0}, false, "5 von unbegrenzt Runden gespielt, 2 von 3 max. Punkten erreicht"},
      {false, 6, 0, 6, {0, 0, 0}, true, "6 von 6 Runden gespielt, 0 von unbegrenzt max. Punkten erreicht"},
      {true, 6, 0, 5, {-1, -2, -2}, false, "5 von 6 Runden gespielt, 0 von unbegrenzt max. Punkten erreicht"},
  };
  for (const TCase& c : cases) {
    position({"", "", ""}, "", "", 1,
             TSchwimmenOptions{.positive = c.positive, .gameLimit = c.gameLimit, .pointsLimit = c.pointsLimit});
    // The counters are set after position(), so the checks see a list in progress without any game
    // being played.
    cg.gs.gamesPlayed = c.played;
    for (int s = 1; s <= 3; s++) cg.gs.listTotals[s] = c.totals[size_t(s - 1)];
    EXPECT_EQ(schwimmenIsListOver(), c.over) << c.text;
    std::string text;
    schwimmenListText(text);
    EXPECT_EQ(text, c.text);
  }
}

// Ten games still belong to the first table and eleven to the second. A score of 0 enters neither
// and leaves the text empty.
TEST_F(SchwimmenFlow, HighscoresGoToTheTableOfTheListsLength) {
  struct TCase {
    int32_t played, score, table;
  } cases[] = {{10, 1000, 1}, {11, 1000, 2}, {4, 0, 0}};
  for (const TCase& c : cases) {
    // Cleared for each row, or an entry from the row before would be found in the wrong table.
    resetAllHighscores(cg.highscores);
    cg.gameId = gidSchwimmen;
    cg.gs.gamesPlayed = c.played;
    cg.gs.matchScore[1] = c.score;
    std::string text;
    schwimmenEnterHighscore(text);
    EXPECT_EQ(text.empty(), c.table == 0) << c.played;
    for (int t = 1; t <= 2; t++)
      EXPECT_EQ(cg.highscores[gidSchwimmen][t][1].points == 1000, t == c.table) << c.played << " table " << t;
  }
}

// The seeds run through tables of 2 to 6 seats, eight times each. Row 4 then names seat 3, the
// last of three, so the next deal wraps round to seat 1.
TEST_F(SchwimmenFlow, ARandomFirstDealerIsNeverSeatOne) {
  for (int seed = 1; seed <= 40; seed++) {
    randomSeed(uint64_t(seed));
    newList(TSchwimmenOptions{.seats = 2 + seed % 5, .dealer = 1});
    EXPECT_NE(cg.gs.dealer, 1) << "seed " << seed;
  }
  newList(TSchwimmenOptions{.seats = 3, .dealer = 4});
  EXPECT_EQ(cg.gs.dealer, 3);
  startGame(false);
  EXPECT_EQ(cg.gs.dealer, 1) << "the next game's deal passes on";
}

// What the computer took a seat to collect was judged from the last deal's cards: the next
// game starts without it.
TEST_F(SchwimmenFlow, ANewGameForgetsWhatTheSeatsCollected) {
  newList(TSchwimmenOptions{.seats = 4, .tripleRule = true});
  for (int s = 1; s <= 4; s++) {
    // Gives the seats the suits 2, 3, 4 and 1, none of them 0, so the zeros checked below can only
    // come from the new game.
    schwimmenArea().seatPlans[s].collectedSuit = 1 + s % 4;
    schwimmenArea().seatPlans[s].collectedRank = rankAce;
  }
  startGame(false);
  for (int s = 1; s <= 4; s++) {
    EXPECT_EQ(schwimmenArea().seatPlans[s].collectedSuit, 0) << "seat " << s;
    EXPECT_EQ(schwimmenArea().seatPlans[s].collectedRank, 0) << "seat " << s;
  }
}

// With seat 2 dealing, the cards go to 1, 4, 3 and last to the dealer, while the first turn
// belongs to seat 3, the one above.
TEST_F(SchwimmenFlow, CounterClockwiseDealingStartsBelowTheDealerAndPlayStillPassesUp) {
  // These are the steps of newList() done one by one, because the seat order has to be set between
  // clearing the table and starting the deal.
  resetTable(4);
  setHeadlessDisplay(2);
  setTopIndex(dlgDisplay, elSeatOrderList, 2);
  setOptions(TSchwimmenOptions{.seats = 4, .dealer = 3});
  startGame(true);
  allUsers();
  EXPECT_EQ(cg.gs.dealer, 2) << "row 3 names seat 2";
  std::vector<int32_t> dealtTo;
  ASSERT_TRUE(runUntil([&] {
    // The step grows as the deal goes on. Comparing it with the number of seats noted so far
    // records each step once, however many frames it lasts.
    if (cg.gs.phase == 1 && cg.gs.step > int32_t(dealtTo.size())) dealtTo.push_back(cg.gs.akspieler);
    return asked(schwimmenDecisionDealer);
  }));
  EXPECT_EQ(dealtTo, (std::vector<int32_t>{1, 4, 3, 2}));
  cg.submitAction(2, 0, schwimmenKeep);
  ASSERT_TRUE(untilTurn());
  EXPECT_EQ(cg.gs.akspieler, 3);
}

// A refused answer must leave the question open and the step unchanged. On the turn the hand slots
// run from 1 to 3, and a middle card cannot be taken before one is laid.
TEST_F(SchwimmenFlow, AnswersOutsideTheDecisionAreRefused) {
  const std::string used = "c7 c8 c9 s7 s8 s9 h7 h8 h9 d7 d8 d9";
  position({"c7 c8 c9", "s7 s8 s9", "h7 h8 h9"}, "d7 d8 d9", restOfDeck(used), 1);
  ASSERT_TRUE(untilTurn());
  struct TBad {
    int kind;
    int32_t b;
  } turnBad[] = {{0, 0}, {0, 4}, {2, 77}, {2, 555}, {3, 1}};
  for (const TBad& bad : turnBad) {
    cg.submitAction(bad.kind, 0, bad.b);
    EXPECT_EQ(cg.gs.awaitingAction, 2) << bad.kind << " " << bad.b;
    EXPECT_EQ(cg.gs.step, 1);
  }
  cg.submitAction(0, 0, 2);
  ASSERT_TRUE(runUntil([] { return asked(schwimmenDecisionTake); }));
  // Between laying and taking the middle holds four cards, so 1 to 4 are valid here and 0 and 5
  // are not. Laying a second card is refused as well.
  for (const TBad& bad : {TBad{3, 0}, TBad{3, 5}, TBad{0, 1}, TBad{2, 72}}) {
    cg.submitAction(bad.kind, 0, bad.b);
    EXPECT_EQ(cg.gs.awaitingAction, 2) << bad.kind << " " << bad.b;
  }
  EXPECT_EQ(stackUsed(sp[12]), 4);
  // The fourth place is a valid choice too; taking it fills the hand to three cards again and
  // passes the turn to seat 2.
  cg.submitAction(3, 0, 4);
  ASSERT_TRUE(untilTurn());
  EXPECT_EQ(cg.gs.akspieler, 2);
  EXPECT_EQ(stackUsed(sp[1]), 3);
  EXPECT_EQ(misplacedCards(), "");
}

}  // namespace
