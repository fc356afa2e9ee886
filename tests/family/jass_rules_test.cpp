// Jass's rules: orders and points of every mode, follow rules, the trick winner, the Weis
// kinds, names and tie keys, Stöck, and the bookings in each counting order.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/game_callbacks.h"
#include "table/table_game_hooks.h"
#include "tests/family/jass_fixture.h"

namespace {

using JassRules = JassTable;

// Splits the codes at whitespace, sorts them as plain strings and joins them with single spaces,
// so two card lists can be compared without regard to their order in the hand. The sort goes by
// character, not by rank: a run from ten to ace reads "Ac Jc Kc Qc Tc". An empty list gives an
// empty string.
std::string sortedCodes(const std::string& codes) {
  std::istringstream in(codes);
  std::vector<std::string> v;
  for (std::string c; in >> c;) v.push_back(c);
  std::sort(v.begin(), v.end());
  std::string out;
  for (const std::string& c : v) out += (out.empty() ? "" : " ") + c;
  return out;
}

// Reads the current order table by suit and rank. The numbers follow the last setMode, so a test
// has to set the mode first.
int32_t value(const char* code) { return cardValues[jassCard(code).f][jassCard(code).t]; }

TEST_F(JassRules, EveryModeDealsOneHundredFiftyTwoCardPoints) {
  // 17 is left out because it is only an answer: it leads to a second question, which settles on
  // 18 or 19.
  for (int32_t mode : {1, 2, 3, 4, 15, 16, 18, 19}) {
    setMode(mode);
    jassBuildDeck();
    // The checks below read the stack's hand list, so it has to be brought in line with the
    // freshly built slots first.
    syncHandFromSlots(sp[jassStockStack]);
    EXPECT_EQ(handUsed(sp[jassStockStack].hand), 36) << "mode " << mode;
    // With trumps: 20 + 14 + 11 + 10 + 4 + 3 = 62 in the trump suit and 11 + 10 + 4 + 3 + 2 = 30
    // in each of three plain suits, 152 in all. Without trumps: four suits of 30 and four eights
    // of 8, again 152. The 5 points for the last trick are booked apart and do not belong here.
    EXPECT_EQ(jassSetPoints(sp[jassStockStack].hand), 152) << "mode " << mode;
  }
}

TEST_F(JassRules, CardPointsByMode) {
  struct Case {
    int32_t mode;
    const char* card;
    int32_t points;
  } cases[] = {
      {3, "9h", 14}, {3, "Jh", 20}, {3, "9c", 0},  {3, "Jc", 2},  {3, "Ah", 11}, {15, "8c", 8},
      {15, "9c", 0}, {15, "Ac", 11}, {16, "6c", 11}, {16, "8d", 8}, {16, "Ad", 0}, {18, "6s", 0},
      {19, "6s", 11}, {19, "As", 0}, {18, "8s", 8},
  };
  for (const Case& c : cases) {
    setMode(c.mode);
    EXPECT_EQ(jassCardPoints(jassCard(c.card)), c.points) << c.card << " in mode " << c.mode;
  }
}

TEST_F(JassRules, OrdersOfTrumpsPlainSuitsAndTheLowModes) {
  setMode(3);
  // Each value is a base plus ten per step in rank, the six being step 1. Trumps start from 1000,
  // so the ace is 1000 + 90; the nine gets 2000 + 40 and the jack 3000 + 60, which lifts both
  // above every other trump while the rest keep their order.
  EXPECT_EQ(value("Jh"), 3060);
  EXPECT_EQ(value("9h"), 2040);
  EXPECT_EQ(value("Ah"), 1090);
  EXPECT_EQ(value("6h"), 1010);
  // Clubs start from 300 and diamonds from 0, so plain cards of different suits never tie: the ace
  // of clubs is 300 + 90, the six of diamonds 0 + 10.
  EXPECT_EQ(value("Ac"), 390);
  EXPECT_EQ(value("6d"), 10);
  setMode(16);
  // The low modes turn the steps round within the suit: the six takes step 9 and the ace step 1.
  EXPECT_EQ(value("6c"), 390);
  EXPECT_EQ(value("Ac"), 310);
  // Slalom Obenabe: high in the first trick, low in the second; Slalom Undenufe the reverse.
  struct Case {
    int32_t mode, tricksDone;
    bool aceHigh;
  } slaloms[] = {{18, 0, true}, {18, 1, false}, {18, 2, true}, {19, 0, false}, {19, 1, true}};
  for (const Case& c : slaloms) {
    // Has to be set before setMode, which fills the order table from the number of tricks done;
    // set afterwards, the table would still hold the order of the trick before.
    jassArea().tricksDone = c.tricksDone;
    setMode(c.mode);
    EXPECT_EQ(value("As") > value("6s"), c.aceHigh) << "mode " << c.mode << " trick " << c.tricksDone;
  }
}

TEST_F(JassRules, FollowRules) {
  // The jack of trumps is excused from following only while it is the sole trump: with the eight
  // beside it, the ace of clubs is no longer legal. Under-trumping bars only trumps lower than the
  // one in the trick, so against the nine the six of hearts drops out while the jack and the
  // off-suit six of diamonds stay.
  struct Case {
    const char* name;
    int32_t mode;
    THand trick;  // led by seat 2
    THand hand;   // seat 1's
    const char* legal;
  } cases[] = {
      {"lone trump jack need not follow trumps", 3, jassCards({"7h"}), jassCards({"Jh", "Ac", "6d"}), "6d Ac Jh"},
      {"trump lead with trumps", 3, jassCards({"7h"}), jassCards({"Jh", "8h", "Ac"}), "8h Jh"},
      {"plain lead: the suit or a trump", 3, jassCards({"Kc"}), jassCards({"7c", "8h", "6d"}), "7c 8h"},
      {"void in the lead: anything", 3, jassCards({"Kc"}), jassCards({"8h", "6d"}), "6d 8h"},
      {"no under-trumping while something else is legal", 3, jassCards({"Kc", "9h"}),
       jassCards({"6h", "Jh", "6d"}), "6d Jh"},
      {"under-trumping when nothing else is legal", 3, jassCards({"Kc", "9h"}), jassCards({"6h", "7h"}), "6h 7h"},
      {"no trump in Obenabe: the suit", 15, jassCards({"Kc"}), jassCards({"6c", "Ah"}), "6c"},
      {"leading: the whole hand", 3, THand{}, jassCards({"6c", "Ah"}), "6c Ah"},
  };
  for (const Case& c : cases) {
    setMode(c.mode);
    setHand(1, c.hand);
    setTrick(2, c.trick);
    EXPECT_EQ(sortedCodes(legalFor(1)), sortedCodes(c.legal)) << c.name;
  }
}

TEST_F(JassRules, TrickWinner) {
  struct Case {
    int32_t mode;
    THand trick;  // led by seat 1; seats 4, 3, 2 follow
    int32_t winner;
  } cases[] = {
      {3, jassCards({"Kc", "Ac", "Ad", "6c"}), 4},  // the higher card of the led suit
      {3, jassCards({"Kc", "6h", "Ac", "7c"}), 4},  // a trump beats the suit
      {3, jassCards({"6h", "Jh", "9h", "Ah"}), 4},  // the trump jack beats the nine
      {15, jassCards({"7c", "Ad", "8c", "6c"}), 3}, // an off-suit ace does not count
      {16, jassCards({"7c", "Ad", "8c", "6c"}), 2}, // low wins, the off-suit card does not count
  };
  for (const Case& c : cases) {
    setMode(c.mode);
    setTrick(1, c.trick);
    // The winning card carries in hi the seat that played it. Play runs 1, 4, 3, 2, so the third
    // card of a trick led by seat 1 belongs to seat 3.
    EXPECT_EQ(jassTrickWinningCard().hi, c.winner) << jassCodes(c.trick) << " in mode " << c.mode;
  }
}

TEST_F(JassRules, WeisKinds) {
  struct Case {
    const char* name;
    int32_t mode;
    THand dealt;
    // The class asked for, not the best one in the hand: the same cards can answer to several
    // classes, and an empty card list means the hand has nothing of that class.
    int32_t weisClass;
    const char* cards;
  } cases[] = {
      {"four jacks", 3, jassCards({"Jc", "Js", "Jh", "Jd", "6c", "8s", "Th", "Kd", "7c"}), 200, "Jc Jd Jh Js"},
      {"four nines", 3, jassCards({"9c", "9s", "9h", "9d", "6c", "8s", "Th", "Kd", "Jc"}), 150, "9c 9d 9h 9s"},
      {"a four-card run as 50", 1, jassCards({"6c", "7c", "8c", "9c", "Ks", "Ah", "Td", "7d", "6h"}), 50, "6c 7c 8c 9c"},
      {"the same run as 20", 1, jassCards({"6c", "7c", "8c", "9c", "Ks", "Ah", "Td", "7d", "6h"}), 20, "7c 8c 9c"},
      {"no 100 from four cards", 1, jassCards({"6c", "7c", "8c", "9c", "Ks", "Ah", "Td", "7d", "6h"}), 100, ""},
      {"a five-card run", 2, jassCards({"Tc", "Jc", "Qc", "Kc", "Ac", "6s", "6h", "7d", "8d"}), 100,
       "Ac Jc Kc Qc Tc"},
      {"four queens before a run", 2, jassCards({"Qc", "Qs", "Qh", "Qd", "6h", "7h", "8h", "9h", "Th"}), 100,
       "Qc Qd Qh Qs"},
      {"four aces in Obenabe", 15, jassCards({"Ac", "As", "Ah", "Ad", "6c", "8s", "Th", "Kd", "7c"}), 100,
       "Ac Ad Ah As"},
      {"four aces are nothing in Undenufe", 16, jassCards({"Ac", "As", "Ah", "Ad", "6c", "8s", "Th", "Kd", "7c"}),
       100, ""},
      {"four sixes in Undenufe", 16, jassCards({"6c", "6s", "6h", "6d", "Ac", "8s", "Th", "Kd", "9c"}), 100,
       "6c 6d 6h 6s"},
      {"nothing", 1, jassCards({"6c", "8c", "Tc", "Qc", "As", "7h", "9h", "Jd", "Kd"}), 20, ""},
  };
  for (const Case& c : cases) {
    setMode(c.mode);
    EXPECT_EQ(sortedCodes(weisOf(1, c.dealt, c.weisClass)), sortedCodes(c.cards)) << c.name;
  }
}

TEST_F(JassRules, LongerAndHigherRunsWin) {
  setMode(4);
  // Two three-card runs: the one whose top card is higher in the mode's order (suits count
  // too); a four-card run beats both.
  EXPECT_EQ(sortedCodes(weisOf(1, jassCards({"6h", "7h", "8h", "Qs", "Ks", "As", "7c", "9d", "Jd"}), 20)),
            "As Ks Qs");
  EXPECT_EQ(sortedCodes(weisOf(1, jassCards({"6d", "7d", "8d", "Qs", "Ks", "As", "7c", "9h", "Jh"}), 20)),
            "6d 7d 8d")
      << "a trump run is higher";
  // Asked for 20, the four-card run gives its upper three cards, and it goes before the higher
  // spade run because length is compared before the top card.
  EXPECT_EQ(sortedCodes(weisOf(1, jassCards({"6c", "7c", "8c", "9c", "Ks", "As", "Qs", "9d", "Jd"}), 20)),
            "7c 8c 9c");
}

TEST_F(JassRules, WeisNamesAndTieKeys) {
  setMode(3);
  std::string text;
  jassWeisName(jassCards({"6c", "7c", "8c"}), 1, 1, text);
  EXPECT_EQ(text, "Dreiblatt");
  jassWeisName(jassCards({"Jc", "Js", "Jh", "Jd"}), 5, 1, text);
  EXPECT_EQ(text, "Vier Buben");
  jassWeisName(jassCards({"Qc", "Qs", "Qh", "Qd"}), 5, 1, text);
  EXPECT_EQ(text, "Vier Damen");
  // A list no Weis can have reads no name beyond the names.
  jassWeisName(jassCards({"6c"}), 1, 1, text);
  // The text still held "Vier Damen" from the call before, so this also shows that the old name is
  // cleared.
  EXPECT_EQ(text, "");
  // The second argument picks the tie-break stage: 1 compares the number of cards, 2 the top rank,
  // 3 whether the suit is trumps, 4 the place in the announcement order.
  EXPECT_EQ(jassWeisTieKey(jassCards({"6c", "7c", "8c", "9c"}), 1, 1), 4);
  EXPECT_GT(jassWeisTieKey(jassCards({"Qs", "Ks", "As"}), 2, 1), jassWeisTieKey(jassCards({"Qh", "Kh", "Jh"}), 2, 1))
      << "the top rank counts, read in a plain suit";
  EXPECT_EQ(jassWeisTieKey(jassCards({"6h", "7h", "8h"}), 3, 1), 1);
  EXPECT_EQ(jassWeisTieKey(jassCards({"6c", "7c", "8c"}), 3, 1), 0);
  // Announcement order from the trump chooser in playing order (seat - 1).
  jassArea().trumpChooser = 2;
  // Equal cards for these seats leave only the seating to tell the keys apart. From chooser 2 they
  // fall by one per place in playing order: seat 2 has 9, seat 1 has 8, seat 4 has 7 and seat 3
  // has 6.
  for (int s : {1, 3, 4}) jassArea().weisCards[s] = jassCards({"6c", "7c", "8c"});
  EXPECT_EQ(jassWeisTieKey(jassArea().weisCards[1], 4, 1), 8);
  EXPECT_EQ(jassWeisTieKey(jassArea().weisCards[4], 4, 4), 7);
  EXPECT_EQ(jassWeisTieKey(jassArea().weisCards[3], 4, 3), 6);
  EXPECT_EQ(jassWeisTieKey(jassCards({"6c", "7c", "8c"}), 4, 2), 9);
}

TEST_F(JassRules, WeisOptionsOfferOnlyClassesNotBelowTheBest) {
  setMode(1);
  jassArea().weisOn = 1;
  cg.gs.akspieler = 1;
  // The options are drawn from the cards as dealt, not from what the seat still holds.
  jassArea().dealtHands[1] = jassCards({"Tc", "Jc", "Qc", "Kc", "Ac", "6s", "6h", "7d", "8d"});
  jassCollectWeisOptions();
  // A five-card run also contains runs of four and three, so 100, 50 and 20 are all on offer, the
  // highest first.
  ASSERT_EQ(jassArea().weisOptionCount, 3);
  EXPECT_EQ(jassArea().weisOptionValues[1], 100);
  EXPECT_EQ(jassArea().weisOptionTexts[1].str(), "!100");
  jassArea().bestWeis = 50;
  jassCollectWeisOptions();
  // A class equal to the best stays, since it can still tie: 100 and 50 remain and 20 goes.
  EXPECT_EQ(jassArea().weisOptionCount, 2);
  jassArea().weisOn = 0;
  jassCollectWeisOptions();
  EXPECT_EQ(jassArea().weisOptionCount, 0);
}

TEST_F(JassRules, StoeckInEitherOrderAndOff) {
  struct Case {
    bool on;
    const char* first;
    const char* second;
    int32_t pending;
  } cases[] = {{true, "Qd", "Kd", 20}, {true, "Kd", "Qd", 20}, {false, "Qd", "Kd", 0}, {true, "Qd", "Ks", 0}};
  for (const Case& c : cases) {
    // Clears the Stöck pending from the case before. The reset comes before setMode because the
    // mode lives in the same state and would be wiped with it.
    jassArea() = TJassState{};
    jassArea().stoeckOn = c.on;
    setMode(16);  // any mode, no trump condition
    setHand(2, jassCards({c.first, c.second, "6c"}));
    jassCheckStoeck(2, jassCard(c.first));
    // The card being played is still in the hand at each check; the first one has left it by the
    // second.
    setHand(2, jassCards({c.second, "6c"}));
    jassCheckStoeck(2, jassCard(c.second));
    EXPECT_EQ(jassArea().pendingStoeck[2], c.pending) << c.first << " then " << c.second;
  }
}

TEST_F(JassRules, TheCountingOrderDecidesWhoReachesTheTargetFirst) {
  struct Case {
    int32_t order;
    int32_t stoeck2;  // team 2's booked Stöck when the target stopped the bookings
    int32_t trick1;   // team 1's booked trick points
  } cases[] = {{1, 20, 0}, {2, 20, 0}, {3, 0, 31}};
  for (const Case& c : cases) {
    jassArea() = TJassState{};
    setMode(3);
    jassArea().countingOrder = c.order;
    jassArea().pointsLimit = 1000;
    // Partners carry the same list total, so both seats of a team are set.
    cg.gs.listTotals[1] = cg.gs.listTotals[3] = 980;
    cg.gs.listTotals[2] = cg.gs.listTotals[4] = 985;
    jassArea().pendingStoeck[2] = 20;  // team 2 reaches 1005 with it
    setTrick(1, jassCards({"Jh", "Ac", "6d", "7s"}));  // 20 + 11 + 0 + 0 to seat 1: 1011
    jassArea().trickWinner = 1;
    EXPECT_TRUE(jassBookInCountingOrder()) << "order " << c.order;
    // Both teams would pass 1000, but booking stops at the first to do so, and the other's points
    // stay at 0. Orders 1 and 2 book the Stöck before the trick, order 3 the trick before the
    // Stöck.
    EXPECT_EQ(jassArea().stoeckPoints[2], c.stoeck2) << "order " << c.order;
    EXPECT_EQ(jassArea().trickPoints[1], c.trick1) << "order " << c.order;
  }
}

TEST_F(JassRules, ScoresJoinPartners) {
  jassArea().trickPoints[1] = 40;
  jassArea().weisPoints[3] = 50;
  jassArea().stoeckPoints[2] = 20;
  jassArea().lastTrickBonus[4] = 5;
  cg.gs.listTotals[1] = 100;
  // Seats 1 and 3 play together, as do 2 and 4, and either partner's number gives the team's sum
  // over all four kinds of points: 40 + 50 here, 20 + 5 for the others.
  EXPECT_EQ(jassTeamPoints(1), 90);
  EXPECT_EQ(jassTeamPoints(3), 90);
  EXPECT_EQ(jassTeamPoints(2), 25);
  // The score adds the list total to the points of the deal: 100 + 90.
  EXPECT_EQ(jassTeamScore(1), 190);
}

}  // namespace

namespace {

TEST_F(JassRules, TheTableLandsTheStoredPlayCard) {
  // Starts as another card than the stored one, so the overwrite through the argument is visible.
  TCard card = jassCard("6c");
  jassArea().playedCard = noCard();
  EXPECT_FALSE(gameStoredPlayCard(card)) << "no card is being played";
  jassArea().playedCard = jassCard("Ah");
  EXPECT_TRUE(gameStoredPlayCard(card));
  EXPECT_TRUE(cardsEqual(card, jassCard("Ah")));
}

}  // namespace

namespace {

// The pointer on a trump or mode option (decision 110: the suits, Obenabe, Undenufe, Slalom;
// 112: the Slalom starts) previews that mode; other values and decisions leave it.
TEST_F(JassTable, HoveringAModeOptionSetsItForThePreview) {
  struct Case {
    int32_t kind, value, mode;  // the mode after the preview, from mode 1
  } cases[] = {
      {110, 3, 3},   {110, 4, 4},   {110, jassObenabe, jassObenabe}, {110, jassUndenufe, jassUndenufe},
      {110, jassSlalom, jassSlalomObenabe}, {110, 18, 1}, {110, 5, 1},
      {112, jassSlalomUndenufe, jassSlalomUndenufe}, {112, 3, 1}, {111, 3, 1},
  };
  for (const Case& c : cases) {
    // Back to mode 1 for each case, so a value the preview ignores shows up as an unchanged 1.
    // Plain Slalom has no start chosen yet and previews as the Obenabe start; 18 itself is ignored
    // under decision 110.
    setMode(1);
    cg.gs.bl.decisionKind = c.kind;
    gameDecisionPreview(1, c.value);
    EXPECT_EQ(jassArea().mode, c.mode) << c.kind << "/" << c.value;
  }
  // The decision block is global state, so the kind is put back to none for whatever runs next.
  cg.gs.bl.decisionKind = 0;
}

}  // namespace
