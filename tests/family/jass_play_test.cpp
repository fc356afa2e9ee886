// Jass played headless through the core's tick by computer seats, with a random answerer that
// gives every seat now and then an offered answer or a legal card, and now and then one that
// must be refused: every option, mode and counting order, with and without a target.
#include "core/decision_panel.h"
#include "tests/family/jass_selfplay.h"

namespace {

using jass_selfplay::JassPlay;
using jass_selfplay::offered;
using jass_selfplay::TJassStats;
using jass_selfplay::TVariant;

TEST_F(JassPlay, ListsOfComputerAndRandomSeatsEndCleanly) {
  const TVariant variants[] = {
      {true, true, true, true, true, 1, 0, 3, 1, 1, 3},        {true, true, true, true, true, 2, 1000, jassNoRoundLimit, 2, 1, 2},
      {true, true, false, false, false, 3, 500, jassNoRoundLimit, 1, 2, 1}, {false, true, true, false, true, 3, 0, 2, 2, 2, 3},
      {true, false, false, true, true, 1, 500, 4, 1, 1, 2},   {false, false, true, true, true, 2, 750, jassNoRoundLimit, 1, 1, 3},
  };
  int alerts = 0;
  setAlertSink([&alerts](const std::string&) { alerts++; });
  TJassStats st;
  randomFixSeed(2412);  // every game start draws its seed from here, not from the clock
  randomSeed(2412);
  for (const TVariant& v : variants) {
    playLists(v, 40, 3, st);
    if (HasFatalFailure()) return;
  }
  setAlertSink(nullptr);
  randomReleaseSeed();
  jass_selfplay::expectCleanRun(st, alerts);
  EXPECT_GT(st.targetEnds, 0);
}

class JassFlow : public JassTable {
 protected:
  void startList() {
    setHeadlessDisplay(1);
    TJassState& a = jassArea();
    a.weisOn = a.stoeckOn = a.obenabeAllowed = a.undenufeAllowed = a.slalomAllowed = 1;
    screenMode = 1;
    cg.startGame(gidJass, 0);
    for (int s = 1; s <= 4; s++) {
      cg.seatRecords[s].kind = seatKindComputer;
      cg.gs.seatProfiles[s].strength = 3;
    }
  }
  // Frames until the condition holds (no moves pending) or the limit.
  static bool runTo(bool (*cond)(), int limit = 20000) {
    for (int f = 0; f < limit; f++) {
      if (pendingMoveCount <= 0 && cg.gs.pendingMove == 0 && cond()) return true;
      headlessFrame();
      advanceFakeTick(50);
    }
    return false;
  }
};

bool modeAsked() { return cg.gs.awaitingAction == 2 && cg.gs.phase == jassPhaseMode; }

TEST_F(JassFlow, RefusedAnswersChangeNothing) {
  startList();
  jassArea().obenabeAllowed = 0;
  ASSERT_TRUE(runTo(modeAsked));
  const int32_t seat = cg.gs.akspieler;
  for (int32_t v : {0, 5, 15, 18, 99}) cg.submitAction(2, 0, v);
  cg.submitAction(0, 0, 1);  // a card while the mode is asked
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  EXPECT_EQ(cg.gs.akspieler, seat);
  EXPECT_EQ(jassArea().mode, jassModeNone);
  cg.submitAction(2, 0, jassPushAnswer);
  ASSERT_NE(cg.gs.awaitingAction, 2);
  ASSERT_TRUE(runTo(modeAsked));
  EXPECT_EQ(cg.gs.akspieler, jassPartner(seat)) << "the push goes to the partner";
  EXPECT_FALSE(offered(jassPushAnswer)) << "one push only";
  cg.submitAction(2, 0, jassPushAnswer);
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  cg.submitAction(2, 0, 16);
  ASSERT_TRUE(runTo([] { return cg.gs.awaitingAction == 2 && cg.gs.phase == jassPhaseTricks; }));
  EXPECT_EQ(jassArea().mode, jassUndenufe);
  EXPECT_EQ(cg.gs.akspieler, seat) << "the pushing seat leads";
  // A card that is not in the hand, and a Weis class not offered.
  cg.submitAction(0, 0, 10);
  cg.submitAction(2, 0, 300);
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  EXPECT_EQ(handUsed(jassArea().trick), 0);
  EXPECT_EQ(jassArea().declaredWeis[seat], 0);
}

// The seat after the dealer in playing order chooses the mode and leads the first trick; when
// it pushes, its partner chooses and it still leads (so the user who chose after the partner's
// push sees the partner lead). Both deal styles and both directions.
TEST_F(JassFlow, TheChooserLeadsTheFirstTrickAlsoAfterItsPush) {
  int dealers[5] = {};
  for (int rep = 0; rep < 16; rep++) {
    const int32_t style = 1 + rep % 2, direction = 1 + rep / 2 % 2;
    const bool push = rep / 4 % 2 == 1;
    SCOPED_TRACE("style " + std::to_string(style) + " direction " + std::to_string(direction) + " push " +
                 std::to_string(push) + " rep " + std::to_string(rep));
    randomSeed(uint64_t(60 + rep));
    setHeadlessDisplay(style);
    setTopIndex(dlgDisplay, elSeatOrderList, direction);
    screenMode = 1;
    cg.startGame(gidJass, 0);
    for (int s = 1; s <= 4; s++) cg.seatRecords[s].kind = seatKindUser;
    const int32_t dealer = cg.gs.dealer, chooser = seatBefore(dealer, 1);
    dealers[dealer]++;
    ASSERT_TRUE(runTo(modeAsked));
    EXPECT_EQ(cg.gs.akspieler, chooser);
    if (push) {
      cg.submitAction(2, 0, jassPushAnswer);
      ASSERT_TRUE(runTo(modeAsked));
      EXPECT_EQ(cg.gs.akspieler, jassPartner(chooser));
    }
    cg.submitAction(2, 0, 2);
    ASSERT_TRUE(runTo([] { return cg.gs.awaitingAction == 2 && cg.gs.phase == jassPhaseTricks; }));
    EXPECT_EQ(cg.gs.akspieler, chooser) << "dealer " << dealer;
    EXPECT_EQ(jassArea().trumpChooser, chooser);
  }
  for (int d = 1; d <= 4; d++) EXPECT_GT(dealers[d], 0) << "dealer " << d;
}

// The mode choice's eight buttons (seven after a push) are wide enough for "Schieben" and
// "Undenufe" to be read, and the row stays within the 800 units of the window.
TEST_F(JassFlow, TheModeChoiceRowIsWideAndInTheWindow) {
  for (auto [kind, options] : {std::pair{110, 8}, std::pair{111, 7}}) {
    SCOPED_TRACE("decision " + std::to_string(kind));
    cg.gs.bl.decisionKind = kind;
    const std::vector<TRowButton> row = decisionRowLayout(options, decisionRowOffset(gidJass), false);
    EXPECT_GE(row.front().savedX, -400);
    EXPECT_LE(row.back().savedX + row.back().savedWidth, 400);
    EXPECT_GE(row.front().savedWidth, 88);
  }
}

// Fixed hands: seats 1 and 2 each hold a three-card run (20), seats 3 and 4 nothing.
void dealTieHands() {
  const THand hands[5] = {THand{}, jassCards({"6c", "7c", "8c", "Ts", "Qs", "7h", "9h", "Jd", "Kd"}),
                          jassCards({"6s", "7s", "8s", "Tc", "Qc", "6h", "8h", "Td", "Qd"}),
                          jassCards({"9c", "Jc", "Kc", "9s", "Js", "Ks", "7d", "Qh", "Ah"}),
                          jassCards({"Ac", "As", "Jh", "Kh", "6d", "Th", "8d", "9d", "Ad"})};
  for (int s = 1; s <= 4; s++) {
    sp[s].hand = hands[s];
    renumberHand(sp[s].hand);
    syncSlotsFromHand(sp[s]);
    jassArea().dealtHands[s] = hands[s];
  }
}

TEST_F(JassFlow, TheWeisPhaseBreaksATieAndOnlyTheWinnersTeamScores) {
  randomSeed(31);
  startList();
  ASSERT_TRUE(runTo(modeAsked));
  dealTieHands();
  cg.submitAction(2, 0, 3);  // hearts: neither run is trump, so the tie goes to level 4
  ASSERT_TRUE(runTo([] { return cg.gs.phase == 5; }, 60000));
  const TJassState& a = jassArea();
  EXPECT_EQ(a.weisPoints[1] + a.weisPoints[2], 20);
  EXPECT_EQ(a.weisPoints[3] + a.weisPoints[4], 0);
  const int32_t winner = a.weisWinner;
  ASSERT_TRUE(winner == 1 || winner == 2);
  EXPECT_EQ(a.weisPoints[winner], 20);
  EXPECT_EQ(a.weisPoints[3 - winner], 0) << "the other team scores no Weis";
  // The announcement order decides: the seat nearer after the trump chooser in playing order.
  const int32_t chooser = a.trumpChooser;
  int32_t first = 0;
  for (int k = 0; k < 4 && first == 0; k++) {
    int32_t s = k == 0 ? chooser : seatBefore(chooser, k);
    if (s == 1 || s == 2) first = s;
  }
  EXPECT_EQ(winner, first);
}

TEST_F(JassFlow, ComputerChoosesTheLongestSuitAndPushesToAStrongerPartner) {
  cg.gs.akspieler = 1;
  setHand(1, jassCards({"6c", "7c", "8c", "6s", "7s", "8s", "6h", "7h", "6d"}));
  setHand(3, jassCards({"9s", "Js", "As", "Ks", "Qs", "6d", "7d", "8d", "9d"}));
  // Clubs and spades are equally long: no nine or jack among them, so the first stays.
  EXPECT_EQ(jassChooseTrump(1, false), 1);
  EXPECT_EQ(jassChooseTrump(3, false), 2) << "the longer suit with its nine and jack";
  EXPECT_EQ(jassChooseTrump(1, true), -1) << "the partner holds five spades";
  EXPECT_EQ(jassChooseTrump(1, true, false), 1) << "no push after a push";
  setHand(1, jassCards({"6c", "Jc", "8c", "6s", "7s", "9s", "6h", "7h", "6d"}));
  EXPECT_EQ(jassChooseTrump(1, false), 2) << "equally long: the suit with the nine or jack, the last one found";
}

TEST_F(JassFlow, ThePlayRules) {
  setMode(3);
  jassArea().trickPosition = 4;
  struct Case {
    const char* name;
    THand trick;  // led by seat 2: seats 2, 1 played... the seat to act is 1 after seats 4, 3, 2
    THand hand;
    const char* card;
  } cases[] = {
      {"partner wins last: add the fattest non-trump", jassCards({"6c", "Ac", "7c"}), jassCards({"Tc", "8c", "Kh"}), "Tc"},
      {"opponent wins last: take it cheaply", jassCards({"Ac", "6c", "Tc"}), jassCards({"7h", "Jh", "8c"}), "7h"},
      {"nothing wins: the cheapest card", jassCards({"Ac", "6c", "Kc"}), jassCards({"8c", "Qc", "Tc"}), "8c"},
  };
  for (const Case& c : cases) {
    // Seat 1 plays last; seat 3 is its partner; seats 4, 3, 2 play before it.
    clearHand(jassArea().trick);
    const int order[3] = {4, 3, 2};
    for (int i = 1; i <= 3; i++) {
      TCard k = c.trick.k[i];
      k.hi = int16_t(order[i - 1]);
      handaddk(jassArea().trick, k);
    }
    setHand(1, c.hand);
    cg.gs.akspieler = 1;
    jassLegalCards(1, 0, jassArea().legalCards);
    const int32_t slot = jassChooseCardSlot();
    ASSERT_GE(slot, 1) << c.name;
    EXPECT_EQ(jassCodes(jassCards({c.card})), jassCodes([&] { THand h{}; handaddk(h, sp[1].slots[slot].card); return h; }()))
        << c.name;
  }
}

TEST_F(JassFlow, TheTargetSearchPlaysTheCardThatReachesIt) {
  setMode(3);
  jassArea().pointsLimit = 1000;
  cg.gs.listTotals[1] = cg.gs.listTotals[3] = 980;
  jassArea().tricksDone = 3;
  clearHand(jassArea().trick);
  for (auto [code, seat] : {std::pair{"Ac", 4}, std::pair{"Tc", 3}, std::pair{"Kc", 2}}) {
    TCard k = jassCard(code);
    k.hi = int16_t(seat);
    handaddk(jassArea().trick, k);
  }
  jassArea().trickPosition = 4;
  setHand(1, jassCards({"6c", "6h", "8d"}));
  cg.gs.akspieler = 1;
  jassLegalCards(1, 0, jassArea().legalCards);
  const int32_t slot = jassFindWinningCard();
  ASSERT_GE(slot, 1);
  EXPECT_EQ(sp[1].slots[slot].card.f, suitHearts) << "the trump takes 25 points: 1005";
  jassArea().pointsLimit = 0;
  EXPECT_EQ(jassFindWinningCard(), 0) << "without a target the play rules decide";
}

TEST_F(JassFlow, ListTextsResultMessageAndHighscore) {
  jassArea().pointsLimit = 1000;
  cg.gs.gamesPlayed = 1;
  cg.gs.listTotals[1] = 420;
  std::string text;
  jassListText(1, text);
  EXPECT_EQ(text, "1 Runde gespielt, 420 von 1000 Punkten erreicht");
  jassArea().pointsLimit = 0;
  cg.gs.gamesPlayed = 3;
  jassListText(1, text);
  EXPECT_EQ(text, "3 Runden gespielt, 420 von unbegrenzt Punkten erreicht");
  // The target reached with equal scores: team 2 wins.
  jassArea().pointsLimit = 500;
  cg.gs.listTotals[1] = cg.gs.listTotals[3] = cg.gs.listTotals[2] = cg.gs.listTotals[4] = 500;
  EXPECT_NE(jassResultMessage().find(cg.seatName(2) + " und " + cg.seatName(4) + " erreichen zuerst 500"),
            std::string::npos)
      << jassResultMessage();
  // The match end names the target only when a team reached it.
  cg.gs.matchScore = cg.gs.listTotals;
  EXPECT_NE(jassMatchEndText("X").find("haben zuerst 500"), std::string::npos);
  jassArea().pointsLimit = 0;
  EXPECT_EQ(jassMatchEndText("X").find("haben zuerst"), std::string::npos);
  EXPECT_EQ(jassMatchEndText("X").substr(0, 2), "X.");
  // A margin of 0 or less is not entered.
  cg.gs.listTotals[1] = 400;
  jassEnterHighscore(text);
  EXPECT_EQ(text, "");
}

}  // namespace
