// Canasta with computer seats at the three strengths: short seeded lists for 2, 3, 4 (with
// and without teams) and 6 seats, and a game saved while a computer seat carries out a
// planned move, which plays on after loading to the same end.
#include <cstring>

#include "core/card_order.h"
#include "tests/rummy/canasta_ai_selfplay.h"

namespace {

using CanastaComputerPlay = CanastaPlayFixture;

// Each case plays up to two hands through playComputerList with the trace watched throughout, so a
// refused answer in one case still shows up in the comparison of watch.lines after the last.
TEST_F(CanastaComputerPlay, ComputerSeatsPlayListsWithoutARefusedAnswer) {
  TComputerTraceWatch watch;
  struct TCase {
    int32_t seats;
    bool teams;
    int32_t packs, drawCount;
  } cases[] = {{2, false, 2, 1}, {3, false, 2, 2}, {4, false, 2, 1}, {4, true, 3, 1}, {6, true, 3, 2}};
  for (const TCase& c : cases) {
    // The seed depends on the seat count alone: both cases with four seats run from 74, so they
    // differ in their options and not in the seed.
    randomFixSeed(uint64_t(70 + c.seats));
    randomSeed(uint64_t(70 + c.seats));
    TCanastaOptions o = publishedOptions();
    o.teams = c.teams ? 1 : 0;
    o.packs = c.packs;
    o.drawCount = c.drawCount;
    const TComputerRun run = playComputerList(o, c.seats, 2);
    EXPECT_FALSE(run.stalled) << c.seats << " seats";
    EXPECT_EQ(run.fault, "") << c.seats << " seats";
    // playComputerList returns early when the list is over, so this also requires that the first
    // hand does not end it.
    EXPECT_EQ(run.hands, 2) << c.seats << " seats";
  }
  randomReleaseSeed();
  EXPECT_EQ(watch.lines, std::vector<std::string>{});
}

struct TOutcome {
  std::vector<int32_t> totals;
  std::string melds;
};

// Plays the running hand out from a fixed seed. Both the game that went on and the loaded one pass
// through here, so they draw the same random numbers and a different outcome points to state that
// the save did not carry over.
TOutcome finishComputerHand() {
  randomSeed(4242);
  TComputerRun run;
  EXPECT_TRUE(playComputerHand(run));
  EXPECT_EQ(run.fault, "");
  TOutcome o;
  for (int32_t s = 1; s <= 4; s++) o.totals.push_back(cg.gs.listTotals[s]);
  // Melds of both sides, the seat that went out and the cards left in the stock go into one
  // string, so that two hands with equal totals but another course still differ.
  o.melds = std::to_string(k12.ownMeldCount) + "/" + std::to_string(k12.otherMeldCount) + " " +
            std::to_string(canastaArea().wentOutSeat) + " " + std::to_string(stackUsed(sp[11]));
  return o;
}

TEST_F(CanastaComputerPlay, AGameSavedInTheMiddleOfAPlannedMovePlaysOnToTheSameEnd) {
  seatTeams(11);
  bool found = false;
  // Up to six hands are tried until a fitting moment turns up. The strengths rotate with the hand:
  // seats 1 to 4 have 2, 3, 1, 2 in hand 0 and 3, 1, 2, 3 in hand 1.
  for (int hand = 0; hand < 6 && !found; hand++) {
    startGame(hand == 0);
    computerSeats(4, hand);
    const TCanastaArea& a = canastaArea();
    for (int f = 0; f < 100000 && cg.gs.phase != 5 && !found; f++) {
      headlessFrame();
      advanceFakeTick(50);
      // The moment wanted is between two parts of a plan: at least one part is done, the plan is
      // still open, the meld decision is waiting and no card is moving.
      found = a.aiPlannedThisTurn && a.multizugPart > 0 && cg.gs.awaitingAction == 2 && pendingMoveCount == 0 &&
              cg.gs.bl.decisionKind == canastaDecisionMeld;
    }
  }
  ASSERT_TRUE(found);
  // Plan and part are copied by value, because finishing the reference hand changes the area they
  // come from.
  const TCanastaMoveList plan = canastaArea().multizugPlan;
  const int32_t part = canastaArea().multizugPart;
  const std::string base = folder + "/save/canasta";
  ASSERT_FALSE(cg.saveGame(base, "Test", true));
  const TOutcome reference = finishComputerHand();

  // The stacks, the meld table and the card values lie outside cg, so they are cleared one by one.
  // Otherwise the finished reference hand could leave cards behind that the loaded game would seem
  // to have restored.
  static const TCG* blank = new TCG();
  cg = *blank;
  std::memset(static_cast<void*>(&sp), 0, sizeof sp);
  std::memset(static_cast<void*>(&spLayout), 0, sizeof spLayout);
  for (int s = 1; s <= stackCount; s++) sp[s].stackNo = spLayout[s].stackNo = s;
  k12 = Tk12Container{};
  cardValues = TCardValueTable{};
  cg.gameId = gidCanasta;
  ASSERT_TRUE(cg.loadGame(base));
  cg.resumeGame();
  screenMode = 1;
  EXPECT_EQ(canastaArea().aiPlannedThisTurn, 1);
  EXPECT_EQ(canastaArea().multizugPart, part);
  EXPECT_EQ(canastaArea().multizugPlan.count, plan.count);
  // Copying the blank cg replaced the seat records as well, so the four seats are made computer
  // seats again before the hand goes on.
  for (int s = 1; s <= 4; s++) cg.seatRecords[s].kind = seatKindComputer;
  const TOutcome loaded = finishComputerHand();
  EXPECT_EQ(loaded.totals, reference.totals);
  EXPECT_EQ(loaded.melds, reference.melds);
  randomReleaseSeed();
}

}  // namespace
