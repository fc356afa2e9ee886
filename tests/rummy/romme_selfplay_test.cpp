// Rommé and Gin Rummy played headless through the core's tick, every seat answered by the
// computer player and now and then by an answer that must be refused without effect: lists
// with 2 to 6 seats under varied options, and Gin Rummy lists, end with no consistency line,
// no stall, every card in one place after every frame and k12 in step with stack 12.
#include <cstring>

#include "core/program_state.h"
#include "tests/rummy/romme_random_player.h"

namespace {

using namespace romme_random_play;
using RommeSelfPlay = CanastaPlayFixture;

TEST_F(RommeSelfPlay, ListsOfEverySeatCountEndWithEveryCardInPlace) {
  TTraceWatch watch;
  struct TCase {
    int32_t seats;
    bool gin, corner, duplicates, positive;
    int32_t minimum;
  };
  const TCase cases[] = {{2, false, false, false, false, 0}, {3, false, true, false, true, 40},
                         {4, false, false, true, false, 30}, {6, false, true, true, true, 0},
                         {2, true, false, false, false, 0}};
  int refused = 0;
  for (const TCase& c : cases)
    for (int seed = 1; seed <= 3; seed++) {
      randomFixSeed(uint64_t(seed * 17 + c.seats));
      randomSeed(uint64_t(seed * 17 + c.seats));
      TRommeOptions o = houseOptions();
      o.aroundTheCorner = c.corner;
      o.duplicateCards = c.duplicates;
      o.positiveScoring = c.positive;
      o.firstMeldMinimum = c.minimum;
      o.packs = c.gin ? 1 : c.seats >= 4 ? 2 : 1;
      const TRun run = playList(o, c.gin, c.seats, refused);
      ASSERT_FALSE(run.stalled) << c.seats << " seats, gin " << c.gin << ", seed " << seed << ": phase "
                                << int(cg.gs.phase) << ", step " << cg.gs.step << ", awaiting "
                                << int(cg.gs.awaitingAction) << ", moves " << pendingMoveCount << ", seat " << seat()
                                << ", gameId " << int(cg.gameId) << ", screen " << int(screenMode);
      EXPECT_EQ(run.fault, "") << c.seats << " seats, gin " << c.gin << ", seed " << seed;
      EXPECT_EQ(run.games, 2);
    }
  randomReleaseSeed();
  EXPECT_GT(refused, 0);
  EXPECT_EQ(watch.faults, std::vector<std::string>{});
}

}  // namespace

namespace {

struct TOutcome {
  std::vector<int32_t> totals;
  std::string state;
};

TOutcome finishHand() {
  randomSeed(4242);
  TRun run;
  int refused = 0;
  EXPECT_TRUE(playGame(run, refused));
  EXPECT_EQ(run.fault, "");
  TOutcome o;
  for (int32_t s = 1; s <= playerCount; s++) o.totals.push_back(cg.gs.listTotals[s]);
  o.state = std::to_string(k12.ownMeldCount) + "/" + std::to_string(k12.otherMeldCount) + " " +
            std::to_string(stackUsed(sp[11])) + " " + std::to_string(stackUsed(sp[13]));
  return o;
}

TEST_F(RommeSelfPlay, AHandSavedInTheMiddleOfATurnPlaysOnToTheSameEnd) {
  for (const bool gin : {false, true}) {
    randomFixSeed(11);
    randomSeed(11);
    resetTable(gin ? 2 : 3);
    rommeArea() = TRommeArea{};
    TRommeOptions o = houseOptions();
    o.firstMeldMinimum = 0;
    rommeArea().options = o;
    rommeArea().ginRummy = gin ? 1 : 0;
    screenMode = 1;
    cg.startGame(gidRomme, 0);
    for (int s = 1; s <= 8; s++) cg.seatRecords[s].kind = seatKindUser;
    // Rommé: a seat asked again after a meld, the card taken from the pile still in hand.
    // Gin Rummy: a seat asked while the hands are laid out after a knock.
    auto midTurn = [&] {
      if (cg.gs.awaitingAction != 2 || pendingMoveCount != 0 || cg.gs.step != 3) return false;
      if (gin) return rommeArea().layOffStage != 0;
      return rommeArea().takenDiscard.t != 0 && rommeArea().turnStartCount > stackUsed(sp[seat()]);
    };
    int refused = 0;
    TRun run;
    for (int f = 0; f < frameLimit && !midTurn() && cg.gs.phase != 5; f++) {
      if (cg.gs.awaitingAction == 2 && pendingMoveCount == 0) rommeAIMove();
      headlessFrame();
      advanceFakeTick(50);
    }
    ASSERT_TRUE(midTurn()) << "gin " << gin << ", phase " << int(cg.gs.phase);
    const int32_t handBefore = stackUsed(sp[seat()]);
    const std::string base = folder + "/save/romme";
    ASSERT_FALSE(cg.saveGame(base, "Test", true));
    const TOutcome reference = finishHand();

    static const TCG* blank = new TCG();
    cg = *blank;
    std::memset(static_cast<void*>(&sp), 0, sizeof sp);
    std::memset(static_cast<void*>(&spLayout), 0, sizeof spLayout);
    for (int s = 1; s <= stackCount; s++) sp[s].stackNo = spLayout[s].stackNo = s;
    k12 = Tk12Container{};
    rommeArea() = TRommeArea{};
    cardValues = cardValues0 = TCardValueTable{};
    cg.gameId = gidRomme;
    ASSERT_TRUE(cg.loadGame(base));
    cg.resumeGame();
    screenMode = 1;
    for (int s = 1; s <= 8; s++) cg.seatRecords[s].kind = seatKindUser;
    EXPECT_EQ(cg.gs.awaitingAction, 2);
    EXPECT_EQ(stackUsed(sp[seat()]), handBefore);
    EXPECT_EQ(rommeIsGin(), gin);
    EXPECT_EQ(CanastaPlayFixture::meldTableMismatch(), "");
    const TOutcome loaded = finishHand();
    EXPECT_EQ(loaded.totals, reference.totals) << "gin " << gin;
    EXPECT_EQ(loaded.state, reference.state) << "gin " << gin;
    (void)refused;
    (void)run;
  }
  randomReleaseSeed();
}

}  // namespace

namespace {

// Oklahoma Gin: the knock limit is the value of the first up card (an Ace allows 1); without
// it the limit stays 10.
TEST_F(RommeSelfPlay, OklahomaGinTakesTheKnockLimitFromTheUpCard) {
  for (const bool oklahoma : {true, false})
    for (const uint64_t seed : {3u, 11u, 29u}) {
      randomFixSeed(seed);
      randomSeed(seed);
      CanastaPlayFixture::resetTable(2);
      rommeArea() = TRommeArea{};
      rommeArea().options = houseOptions();
      rommeArea().options.oklahomaGin = oklahoma ? 1 : 0;
      rommeArea().ginRummy = 1;
      screenMode = 1;
      cg.startGame(gidRomme, 0);
      for (int f = 0; f < frameLimit && cg.gs.phase != 4; f++) {
        headlessFrame();
        advanceFakeTick(50);
      }
      ASSERT_EQ(cg.gs.phase, 4);
      ASSERT_EQ(stackUsed(sp[13]), 1);
      const TCard up = sp[13].slots[1].card;
      EXPECT_EQ(rommeArea().knockLimit, oklahoma ? rommeCardValue(up) : 10) << cardText(up);
      randomReleaseSeed();
    }
}

}  // namespace

namespace {

// Two computer seats of Gin Rummy once passed the same cards to and fro through the discard
// pile for ever: each took a card and threw it back. Every hand of these deals ends.
TEST_F(RommeSelfPlay, GinHandsBetweenComputerSeatsEnd) {
  TTraceWatch watch;
  for (const uint64_t seed : {1u, 3u, 6u, 12u, 22u, 36u}) {
    randomFixSeed(seed);
    randomSeed(seed);
    CanastaPlayFixture::resetTable(2);
    rommeArea() = TRommeArea{};
    rommeArea().options = houseOptions();
    rommeArea().options.packs = 1;
    rommeArea().options.listLength = 1;
    rommeArea().ginRummy = 1;
    screenMode = 1;
    cg.startGame(gidRomme, 0);
    for (int s = 1; s <= 2; s++) {
      cg.seatRecords[s].kind = seatKindComputer;
      cg.gs.seatProfiles[s].strength = 3;
    }
    int f = 0;
    for (; f < frameLimit && cg.gs.phase != 5; f++) {
      headlessFrame();
      advanceFakeTick(50);
    }
    EXPECT_EQ(cg.gs.phase, 5) << "seed " << seed << ": step " << cg.gs.step << ", stock " << stackUsed(sp[11])
                              << ", pile " << stackUsed(sp[13]);
  }
  randomReleaseSeed();
  EXPECT_EQ(watch.faults, std::vector<std::string>{});
}

}  // namespace

namespace {

// A seat that discards its last card just as the stock runs out has gone out: the refill of the
// stock from the pile must not make the hand forget it (the seat once played on with no cards,
// took a Joker from the pile and could not discard it).
TEST_F(RommeSelfPlay, GoingOutAsTheStockRunsOutEndsTheHand) {
  TTraceWatch watch;
  randomFixSeed(326);
  randomSeed(326);
  resetTable(3);
  rommeArea() = TRommeArea{};
  rommeArea().options = houseOptions();
  rommeArea().options.packs = 1;
  rommeArea().options.listLength = 1;
  screenMode = 1;
  cg.startGame(gidRomme, 0);
  for (int s = 1; s <= 3; s++) {
    cg.seatRecords[s].kind = seatKindComputer;
    cg.gs.seatProfiles[s].strength = 3;
  }
  for (int f = 0; f < frameLimit && cg.gs.phase != 4; f++) {
    headlessFrame();
    advanceFakeTick(50);
  }
  ASSERT_EQ(cg.gs.phase, 4);
  ASSERT_EQ(cg.gs.step, 0);
  // The seat before the one to act went out with its discard, which took the last stock card.
  const int32_t out = rommePrevSeat(seat());
  for (int32_t from : {out, 11}) {
    syncHandFromSlots(sp[from]);
    for (int32_t i = 1; i <= handUsed(sp[from].hand); i++) handaddk(sp[13].hand, sp[from].hand.k[i]);
    clearHand(sp[from].hand);
    syncSlotsFromHand(sp[from]);
  }
  syncSlotsFromHand(sp[13]);
  rommeArea().lastMover = out;
  rommeArea().turnCounter = 6;
  int32_t held[4] = {};
  for (int32_t s = 1; s <= 3; s++) held[s] = stackUsed(sp[s]);
  bool drew = false;
  for (int f = 0; f < frameLimit && cg.gs.phase != 5; f++) {
    headlessFrame();
    advanceFakeTick(50);
    for (int32_t s = 1; s <= 3; s++) drew |= stackUsed(sp[s]) > held[s];
  }
  randomReleaseSeed();
  ASSERT_EQ(cg.gs.phase, 5) << "step " << cg.gs.step << ", seat " << seat() << ", hand " << stackUsed(sp[seat()]);
  EXPECT_FALSE(drew) << "a seat played on after the hand was over";
  for (int32_t s = 1; s <= 3; s++)
    if (s == out) EXPECT_EQ(cg.gs.listTotals[s], 0);
    else EXPECT_LT(cg.gs.listTotals[s], 0) << "seat " << s;
  EXPECT_EQ(watch.faults, std::vector<std::string>{});
}

}  // namespace
