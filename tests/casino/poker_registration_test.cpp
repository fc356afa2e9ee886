// Poker's answers to the core: money text, highscore table, the betting panel's options,
// the area in the saved image and the chip snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_state_image.h"
#include "games/casino/poker_betting.h"
#include "table/animation.h"
#include "tests/casino/poker_table_fixture.h"

using PokerRegistration = PokerTableFixture;

TEST_F(PokerRegistration, MoneyTextAndHighscoreTableAnswerForPoker) {
  pokerArea().chipSet = 2;
  EXPECT_EQ(gameFormatMoney(4), "100 €");
  cg.gameId = gidSkat;
  EXPECT_EQ(gameFormatMoney(4), "4");
  struct Case {
    bool potLimit, splitLimit;
    int table;
  };
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 3}}) {
    pokerArea().potLimit = c.potLimit;
    pokerArea().splitLimit = c.splitLimit;
    EXPECT_EQ(pokerHighscoreTable(), c.table);
    EXPECT_EQ(gameAreas.pokerPotLimit(), c.potLimit);
    EXPECT_EQ(gameAreas.pokerSplitLimit(), c.splitLimit);
  }
}

TEST_F(PokerRegistration, PanelOptionsFollowTheSeatsAnswers) {
  TPokerArea& a = pokerArea();
  a.betLevel = 10;
  a.minRaise = 10;
  a.seats[2].stake = 0;
  setMoney(2, 5);
  pokerPrepareSeat(2);
  EXPECT_FALSE(gameAreas.pokerOptionEnabled(2, 2));
  EXPECT_FALSE(gameAreas.pokerOptionEnabled(2, 3));
  EXPECT_TRUE(gameAreas.pokerOptionEnabled(2, 4));
  EXPECT_TRUE(gameAreas.pokerOptionEnabled(2, 1));
  // The call button shows what the seat can put in (its 5), not the 10 it owes.
  EXPECT_EQ(gameAreas.pokerAmountToCall(2), 5);
  // The core's "poker state 7" is the fold action, not a seat state.
  a.seats[3].state = 2;
  EXPECT_FALSE(gameAreas.pokerSeatOut(3));
  a.seats[3].action = 7;
  EXPECT_TRUE(gameAreas.pokerSeatOut(3));
}

TEST_F(PokerRegistration, AreaTravelsWithTheSavedImage) {
  TPokerArea& a = pokerArea();
  a.startMoney = 200;
  a.splitLimit = 1;
  a.street = 5;
  a.seats[4].speech = "Ich erhöhe";
  a.seats[4].stake = 37;
  a.seats[4].bestCards[7] = 1;
  a.seats[6].winChance = 0.5f;
  a.pot = 123;
  a.wobble = 12.5f;
  a.aggressionHistory[30] = 100;
  a.refund[2] = 9;
  const std::vector<uint8_t> image = gameStateImage(cg.gs);
  auto back = std::make_unique<TGameState>();
  ByteReader r(image);
  ASSERT_TRUE(gameStateFromImage(r, *back));
  EXPECT_EQ(gameStateImage(*back), image);
  const TPokerArea& b = gameArea<TPokerArea>(back->poker);
  EXPECT_EQ(b.startMoney, 200);
  EXPECT_EQ(b.splitLimit, 1);
  EXPECT_EQ(b.street, 5);
  EXPECT_EQ(b.seats[4].speech.str(), "Ich erhöhe");
  EXPECT_EQ(b.seats[4].stake, 37);
  EXPECT_EQ(b.seats[4].bestCards[7], 1);
  EXPECT_EQ(b.seats[6].winChance, 0.5f);
  EXPECT_EQ(b.pot, 123);
  EXPECT_EQ(b.wobble, 12.5f);
  EXPECT_EQ(b.aggressionHistory[30], 100);
  EXPECT_EQ(b.refund[2], 9);
}

TEST_F(PokerRegistration, ChipSnapshotRebuildsTheStacks) {
  static_assert(sizeof(TChipSnapshot) == chipSnapshotSize);
  setMoney(1, 233);
  setMoney(8, 41);
  addChipsToStack(3, 6, 2);
  TChipSnapshot snap{};
  countChipStacks(snap);
  for (int s = 1; s <= 16; s++) resetChipStack(s, true);
  chipSnapshot = snap;
  rebuildChipStacks();
  EXPECT_EQ(chipStackValue(1), 233);
  EXPECT_EQ(chipStackValue(8), 41);
  EXPECT_EQ(chipStacks[3].rows[6].count, 2);
  EXPECT_EQ(chipStacks[7].rows[0].count, snap.stacks[7].chips[0]);
}

// A talking seat's panel bounces, downwards over open cards and not at steps 10 to 12; from
// the showdown two-line panels stand higher and a winner's rocks, less for a side pot.
TEST_F(PokerRegistration, PanelsBounceWhileTalkingAndRockForTheWinners) {
  const TGameCallbacks* t = registeredGameCallbacks(gidPoker);
  ASSERT_TRUE(t && t->panelMotion);
  const float bounce = 0.5f * std::sin(3.14159265f * 0.5f) / 8;
  wobblePhase = 9;  // a quarter turn of the winner's rock
  struct Case {
    int32_t seat, step;
    const char* speech;
    uint8_t action, winner;
    int32_t potRound;
    float y, lineLift, rock;
  } const cases[] = {
      {2, 5, "Ich erhöhe", 0, 0, 0, bounce, 0, 0},
      {2, 5, "", 0, 0, 0, 0, 0, 0},
      {2, 9, "Ich erhöhe", 0, 0, 0, -bounce, 0, 0},  // its cards lie open
      {1, 9, "Ich erhöhe", 0, 0, 0, bounce, 0, 0},   // the user's never do
      {2, 11, "Ich erhöhe", 0, 0, 0, 0, 0, 0},
      {3, 11, "", 8, 0, 0, 0, 0.05f, 0},
      {1, 11, "", 8, 1, 1, 0, 0.055f, 8},
      {3, 11, "", 8, 1, 2, 0, 0.05f, 3 * std::sin(3.14159265f / 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seat " + std::to_string(c.seat) + " step " + std::to_string(c.step));
    TChipSeat& s = pokerArea().seats[c.seat];
    s.speech = c.speech;
    s.speechTimer = 0.5f;
    s.action = c.action;
    s.winner = c.winner;
    s.potRound = c.potRound;
    cg.gs.step = c.step;
    TPanelMotion m;
    t->panelMotion(c.seat, m);
    EXPECT_NEAR(m.y, c.y, 1e-5);
    EXPECT_NEAR(m.lineLift, c.lineLift, 1e-5);
    EXPECT_NEAR(m.rock, c.rock, 1e-4);
    EXPECT_EQ(m.turnY, 0);
    EXPECT_EQ(m.size, 1);
  }
  wobblePhase = 0;
}
