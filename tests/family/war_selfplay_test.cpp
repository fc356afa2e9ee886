// War played by two computer seats through the core's tick and autoDecide, every option: no
// alert, no stall, every card in exactly one stack after every frame, every list ends, the
// list books the wars won, and answers outside the decision are refused without effect. A
// game saved inside a war and loaded into a fresh program plays on to the same end.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/card_ai.h"
#include "core/card_order.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "tests/family/war_fixture.h"
#include "tests/support/alerts.h"

namespace {

using WarSelfPlay = WarFixture;

constexpr int frameLimit = 400000;

// Now and then an answer the decision does not offer; it must change nothing.
void tryIllegalAnswer(int& refused) {
  if (cg.gs.awaitingAction != 2 || randomBelow(20) != 0) return;
  const uint8_t state = cg.gs.subState;
  const int32_t seat = cg.gs.akspieler, pot1 = warPotCount(1), pot2 = warPotCount(2);
  const int32_t other = seat == 1 ? 2 : 1;
  switch (randomBelow(3)) {
    case 0: cg.submitAction(2, 0, 555); break;
    case 1: cg.submitAction(3, other, 1); break;
    default: cg.submitAction(3, seat, warHandCount(seat) + 1); break;
  }
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  EXPECT_EQ(cg.gs.subState, state);
  EXPECT_EQ(warPotCount(1), pot1);
  EXPECT_EQ(warPotCount(2), pot2);
  refused++;
}

struct TListRun {
  int games = 0;
  bool stalled = false;
  std::string misplaced;
};

// One list to its end; every game's wars are checked against what the list booked.
TListRun playList(int32_t gameLimit, bool jokers, int32_t warsToWin, int& refused) {
  TListRun run;
  WarFixture::newList(gameLimit, 0, jokers, warsToWin);
  for (;;) {
    int32_t before1 = cg.gs.listTotals[1], before2 = cg.gs.listTotals[2];
    int f = 0;
    for (; f < frameLimit && cg.gs.phase != 5; f++) {
      tryIllegalAnswer(refused);
      headlessFrame();
      advanceFakeTick(50);
      if (cg.gs.phase == 4 && run.misplaced.empty()) run.misplaced = WarFixture::misplacedCards(warDeckSize());
    }
    if (cg.gs.phase != 5) {
      run.stalled = true;
      return run;
    }
    run.games++;
    EXPECT_EQ(cg.gs.listTotals[1] - before1, warArea().warsWon[1]);
    EXPECT_EQ(cg.gs.listTotals[2] - before2, warArea().warsWon[2]);
    EXPECT_NE(warFindWinner(), 0) << "a game ends only at its end";
    if (cg.gs.listOver) return run;
    WarFixture::startGame(false);
  }
}

TEST_F(WarSelfPlay, ListsOfEveryOptionEndWithEveryCardInPlace) {
  int refused = 0, games = 0;
  for (int seed = 1; seed <= 250; seed++) {
    randomSeed(uint64_t(seed));
    resetTable();
    setHeadlessDisplay(seed % 2 + 1);
    const bool jokers = seed % 3 == 0;
    const int32_t warsToWin = (seed % 4) * 3;
    TListRun run = playList(2, jokers, warsToWin, refused);
    ASSERT_FALSE(run.stalled) << "seed " << seed;
    EXPECT_EQ(run.misplaced, "") << "seed " << seed;
    EXPECT_EQ(run.games, 2) << "seed " << seed;
    games += run.games;
  }
  EXPECT_GT(refused, 0);
  EXPECT_EQ(games, 500);
}

TEST_F(WarSelfPlay, AListWithAPointsLimitEndsWhenASeatReachesIt) {
  int refused = 0;
  randomSeed(77);
  warArea().pointsLimit = 4;
  WarFixture::newList(99999, 4, false, 3);
  int games = 0;
  while (cg.gs.phase != 5 || !cg.gs.listOver) {
    ASSERT_TRUE(runUntil([] { return cg.gs.phase == 5; }, frameLimit));
    games++;
    if (!cg.gs.listOver) WarFixture::startGame(false);
    ASSERT_LT(games, 20);
  }
  EXPECT_TRUE(cg.gs.listTotals[1] >= 4 || cg.gs.listTotals[2] >= 4);
  (void)refused;
}

// The user's seat answers every decision the frame it opens, while the cards of the turn
// before are still flying, at the fastest speed: the turns must wait for the cards, so no
// move is refused and every card lies in one stack.
TEST_F(WarSelfPlay, AUserAnsweringAtOnceWhileCardsFlyMeetsNoRefusedMove) {
  AlertCollector alerts;
  for (int seed = 1; seed <= 6; seed++) {
    randomSeed(uint64_t(seed));
    resetTable();
    tableLandsAtOnce = false;
    vtlInfo.fps = 60;
    envParam.animSpeed = 32;  // "Blitzschnell"
    envParam.aiDelay = 162;  // "Sehr kurz"
    WarFixture::newList(1, 0, seed % 2 == 0, seed % 3 == 0 ? 0 : 3);
    cg.seatRecords[1].kind = seatKindUser;
    std::string misplaced;
    int answers = 0, f = 0;
    for (; f < frameLimit && cg.gs.phase != 5 && alerts.count() == 0; f++) {
      if (cg.gs.awaitingAction == 2 && cg.gs.akspieler == 1) {
        cg.submitAction(2, 0, cg.gs.bl.optionValues[1]);
        answers++;
      }
      headlessFrame();
      advanceFakeTick(15);
      if (pendingMoveCount == 0 && cg.gs.phase == 4 && misplaced.empty())
        misplaced = WarFixture::misplacedCards(warDeckSize());
    }
    ASSERT_EQ(alerts.count(), 0u) << "seed " << seed << " after " << answers << " answers: " << alerts.texts().front();
    EXPECT_EQ(cg.gs.phase, 5) << "seed " << seed;
    EXPECT_EQ(misplaced, "") << "seed " << seed;
    EXPECT_GT(answers, 10);
  }
}

struct TOutcome {
  int32_t wars1, wars2, total1, total2;
  std::string won1, won2, hand1, hand2;
};

TOutcome finishGame() {
  randomSeed(4242);
  playToGameEnd(frameLimit);
  EXPECT_EQ(cg.gs.phase, 5);
  return {warArea().warsWon[1], warArea().warsWon[2], cg.gs.listTotals[1], cg.gs.listTotals[2],
          WarFixture::cardsOf(7), WarFixture::cardsOf(8), WarFixture::cardsOf(1), WarFixture::cardsOf(2)};
}

TEST_F(WarSelfPlay, AGameSavedInsideAWarPlaysOnAfterLoading) {
  randomSeed(5);
  newList(99999, 0, true, 0);
  auto insideAWar = [] {
    return cg.gs.awaitingAction == 2 && pendingMoveCount == 0 && cg.gs.bl.decisionKind == 124 &&
           warPotCount(1) > 1 && cg.gs.subState == 3;
  };
  for (int f = 0; f < frameLimit && !insideAWar(); f++) {
    headlessFrame();
    advanceFakeTick(50);
  }
  ASSERT_TRUE(insideAWar());
  const std::string base = folder + "/save/war";
  ASSERT_FALSE(cg.saveGame(base, "Test", true));
  TOutcome reference = finishGame();

  static const TCG* blank = new TCG();
  cg = *blank;
  std::memset(static_cast<void*>(&sp), 0, sizeof sp);
  std::memset(static_cast<void*>(&spLayout), 0, sizeof spLayout);
  for (int s = 1; s <= stackCount; s++) sp[s].stackNo = spLayout[s].stackNo = s;
  cardValues = TCardValueTable{};
  cg.gameId = gidWar;  // the shell names the game whose file it loads
  createCardAIs();
  ASSERT_TRUE(cg.loadGame(base));
  cg.resumeGame();
  screenMode = 1;
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  TOutcome loaded = finishGame();
  EXPECT_EQ(loaded.wars1, reference.wars1);
  EXPECT_EQ(loaded.wars2, reference.wars2);
  EXPECT_EQ(loaded.total1, reference.total1);
  EXPECT_EQ(loaded.total2, reference.total2);
  EXPECT_EQ(loaded.won1, reference.won1);
  EXPECT_EQ(loaded.won2, reference.won2);
  EXPECT_EQ(loaded.hand1, reference.hand1);
  EXPECT_EQ(loaded.hand2, reference.hand2);
}

// Without reseeding: the generators' states travel with the saved game, so the loaded game
// draws exactly what the unsaved one drew.
TEST_F(WarSelfPlay, ALoadedGameDrawsOnAsTheSavedOneWithoutReseeding) {
  randomSeed(6);
  newList(99999, 0, true, 0);
  for (int f = 0; f < frameLimit && !(cg.gs.awaitingAction == 2 && pendingMoveCount == 0 && cg.gs.subState == 3 &&
                                      warPotCount(1) > 1);
       f++) {
    headlessFrame();
    advanceFakeTick(50);
  }
  const std::string base = folder + "/save/war2";
  ASSERT_FALSE(cg.saveGame(base, "Test", true));
  auto finish = [] {
    playToGameEnd(frameLimit);
    return std::vector<int32_t>{cg.gs.phase, warArea().warsWon[1], warArea().warsWon[2], randomBelow(1 << 30)};
  };
  const std::vector<int32_t> reference = finish();

  static const TCG* blank = new TCG();
  cg = *blank;
  std::memset(static_cast<void*>(&sp), 0, sizeof sp);
  std::memset(static_cast<void*>(&spLayout), 0, sizeof spLayout);
  for (int s = 1; s <= stackCount; s++) sp[s].stackNo = spLayout[s].stackNo = s;
  cardValues = TCardValueTable{};
  cg.gameId = gidWar;
  createCardAIs();
  randomSeed(999);  // a fresh program's clock seed
  ASSERT_TRUE(cg.loadGame(base));
  cg.resumeGame();
  screenMode = 1;
  EXPECT_EQ(finish(), reference);
}

}  // namespace

namespace {

// What disagrees on War's stacks while no card moves: a count outside the slots, a slot within
// the count without a card or still marked as flying, a hand copy of another count.
std::string warStacksOutOfStep() {
  std::string out;
  for (int32_t s : {1, 2, 7, 8, 15, 16}) {
    const TSpieler& st = sp[s];
    const std::string name = std::to_string(s) + ".";
    if (st.count < 0 || st.count > slotCapacity) out += name + "count " + std::to_string(st.count) + "; ";
    for (int32_t i = 1; i <= stackUsed(st); i++) {
      if (st.slots[i].card.t == 0) out += name + std::to_string(i) + " empty; ";
      if (st.slots[i].moving && st.slots[i].animType != 1) out += name + std::to_string(i) + " flying; ";
    }
  }
  return out;
}

std::string slotCards(int32_t stack) {
  std::string out;
  for (int32_t i = 1; i <= stackUsed(sp[stack]); i++)
    out += std::to_string(sp[stack].slots[i].card.t) + "/" + std::to_string(sp[stack].slots[i].card.f) + " ";
  return out;
}

}  // namespace

// The user answers every turn the frame it is asked, as a click on the hand pile, on the pile
// as a pile or on the button, at every pace from a fast machine to a crawling one (the cards
// of a frame land together): no move is refused, and whenever the table is at rest every
// count of the hands, won piles and pots matches its slots. Each refilled hand is shuffled:
// its order after the shuffle is not the order the won pile left it in.
TEST_F(WarSelfPlay, QuickAnswersAtEveryPaceKeepCountsAndSlotsInStep) {
  AlertCollector alerts;
  struct TPace {
    float fps;
    int32_t animSpeed;
  };
  const TPace paces[] = {{60, 32}, {20, 32}, {8, 32}, {3, 32}, {1, 32}, {30, 10}};
  int shuffled = 0, refills = 0;
  for (const TPace& pace : paces)
    for (int seed = 1; seed <= 20; seed++) {
      randomSeed(uint64_t(seed));
      resetTable();
      tableLandsAtOnce = false;
      vtlInfo.fps = pace.fps;
      envParam.animSpeed = pace.animSpeed;
      envParam.aiDelay = 162;  // "Sehr kurz"
      WarFixture::newList(1, 0, seed % 2 == 0, seed % 3 == 0 ? 0 : 3);
      cg.seatRecords[1].kind = seatKindUser;
      std::string outOfStep, landed;
      int f = 0;
      for (; f < frameLimit && cg.gs.phase != 5 && alerts.count() == 0 && outOfStep.empty(); f++) {
        if (cg.gs.awaitingAction == 2 && cg.gs.akspieler == 1) {
          const bool turn = cg.gs.bl.decisionKind == 124;
          if (turn && f % 3 == 0) cg.submitAction(0, 0, warHandCount(1));
          else if (turn && f % 3 == 1) cg.submitAction(3, 1, warHandCount(1));
          else cg.submitAction(2, 0, cg.gs.bl.optionValues[1]);
        }
        headlessFrame();
        advanceFakeTick(15);
        if (pendingMoveCount != 0 || cg.gs.phase != 4) continue;
        outOfStep = warStacksOutOfStep();
        // A refill has landed (three shuffle steps to come), or its last shuffle step is over.
        const int32_t s = std::clamp(warArea().savedSeat, 1, 2);
        if (cg.gs.warCollectDelay == 3 && landed.empty() && warHandCount(s) >= 8) landed = slotCards(s);
        if (cg.gs.warCollectDelay == 0 && !landed.empty()) {
          refills++;
          shuffled += slotCards(s) != landed;
          landed.clear();
        }
      }
      EXPECT_EQ(alerts.count(), 0u) << "fps " << pace.fps << ", seed " << seed << ": "
                                    << (alerts.count() > 0 ? alerts.texts().front() : "");
      EXPECT_EQ(outOfStep, "") << "fps " << pace.fps << ", seed " << seed << ", frame " << f;
      EXPECT_EQ(cg.gs.phase, 5) << "fps " << pace.fps << ", seed " << seed;
      alerts.clear();
    }
  EXPECT_GT(refills, 20);
  EXPECT_EQ(shuffled, refills) << "refilled hands left in the won pile's order";
}
