// Chips as records on the table: piles, poses, markers, compaction with chips in flight, the
// chip sounds, the chip games' seat plates under the pointer, Blackjack's bet stacks when the
// table is laid out again, and the snapshot of a saved game under random bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/game_callbacks.h"
#include "engine/env_param.h"
#include "sound/sound_events.h"
#include "table/seat_cursor.h"
#include "tests/casino/blackjack_fixture.h"
#include "tests/casino/poker_table_fixture.h"

namespace {

class ChipLayout : public PokerTableFixture {
 protected:
  void TearDown() override { plainChips = 0; }
  // Every move's source slot holds its chip in flight, and the chip names its move.
  static void expectMovesPointAtTheirChips() {
    for (int i = 0; i < chipAnimation.moveCount(); i++) {
      const TChipMove& m = chipAnimation.move(i);
      const TChipRecord& c = chipStacks[m.fromStack].rows[m.fromType].at(m.fromSlot);
      EXPECT_EQ(c.state, chipMoving) << "move " << i;
      EXPECT_EQ(c.moveIndex, i) << "move " << i;
      EXPECT_EQ(c.slot, m.fromSlot) << "move " << i;
    }
  }
};

TEST_F(ChipLayout, PilesSwitchAt33And66InBankAndPotAt66And132Elsewhere) {
  struct Case {
    int32_t stack, slot, pile;
  } const cases[] = {{8, 0, 0},  {8, 32, 0},  {8, 33, 1},  {8, 65, 1},   {8, 66, 2},  {8, 300, 2},
                     {7, 32, 0}, {7, 33, 1},  {7, 66, 2},  {1, 65, 0},   {1, 66, 1},  {1, 131, 1},
                     {1, 132, 2}, {3, 66, 1}, {9, 132, 2}, {2, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(chipPileIndex(c.stack, 2, c.slot), c.pile) << c.stack << ":" << c.slot;
  resetChipStack(8, true);
  EXPECT_EQ(chipPileIndex(8, 3, -1), 0) << "slot -1 of an empty row";
  ASSERT_TRUE(addChipsToStack(8, 3, 34));
  EXPECT_EQ(chipPileIndex(8, 3, -1), 1) << "slot -1 is the row's last chip";
}

TEST_F(ChipLayout, APileGrowsUpwardAndStartsAgainInItsNextPile) {
  resetChipStack(1, true);
  ASSERT_TRUE(addChipsToStack(1, 2, 70));
  const TChipRow& row = chipStacks[1].rows[2];
  EXPECT_EQ(row.chips[0].pose.h, 0);
  EXPECT_GT(row.chips[65].pose.h, row.chips[64].pose.h);
  EXPECT_FLOAT_EQ(row.chips[66].pose.h, 0) << "the second pile starts at the table";
  EXPECT_NE(row.pilePose[0].x, row.pilePose[1].x) << "the second pile stands beside the first";
  for (int k = 0; k < 70; k++) {
    EXPECT_EQ(row.chips[size_t(k)].slot, k);
    EXPECT_EQ(row.chips[size_t(k)].state, chipResting);
    EXPECT_EQ(row.chips[size_t(k)].tag, -1);
  }
}

TEST_F(ChipLayout, PlainChipsStandStraightWithEvenBrightness) {
  struct Case {
    uint8_t plain;
    bool straight;
  } const cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    plainChips = c.plain;
    resetChipStack(1, true);
    ASSERT_TRUE(addChipsToStack(1, 0, 30));
    bool allStraight = true, allEven = true;
    for (int k = 0; k < 30; k++) {
      const TChipRecord& chip = chipStacks[1].rows[0].chips[size_t(k)];
      allStraight = allStraight && chip.pose.x == 0 && chip.pose.y == 0 && chip.pose.a3 == 0;
      allEven = allEven && chip.brightness == 0.95f;
      EXPECT_GE(chip.brightness, 0.8f);
      EXPECT_LE(chip.brightness, 1.0f);
    }
    EXPECT_EQ(allStraight, c.straight) << int(c.plain);
    EXPECT_EQ(allEven, c.straight) << int(c.plain);
  }
}

TEST_F(ChipLayout, WithTwoSeatsTheSecondMarkerLiesOnTheFirst) {
  struct Case {
    int seats;
    int16_t kind;
    bool raised;
  } const cases[] = {{2, 1, true}, {2, 2, false}, {2, 0, false}, {3, 1, false}};
  for (const Case& c : cases) {
    seats(c.seats);
    resetChipStack(7, false);
    resetChipStack(2, true);
    // The bank's markers are the dealer's, the big and the small blind's, in that order.
    EXPECT_EQ(chipStacks[7].rows[6].count, 3);
    EXPECT_EQ(chipStacks[7].rows[6].chips[1].value, 2);
    int from = 0;
    while (chipStacks[7].rows[6].chips[size_t(from)].value != c.kind) from++;
    std::swap(chipStacks[7].rows[6].chips[size_t(from)], chipStacks[7].rows[6].chips[2]);
    for (int k = 0; k < 3; k++) chipStacks[7].rows[6].chips[size_t(k)].slot = k;
    ASSERT_TRUE(chipAnimation.queueMove(7, 2, -111, true, 4, 1));
    settleChips();
    ASSERT_EQ(chipStacks[2].rows[6].count, 1);
    const TChipRecord& m = chipStacks[2].rows[6].chips[0];
    EXPECT_EQ(m.value, c.kind) << "the marker keeps its kind";
    EXPECT_EQ(m.pose.h > 0, c.raised) << c.seats << " seats, kind " << c.kind;
  }
}

TEST_F(ChipLayout, CompactionKeepsTheSlotsOfChipsStillFlying) {
  resetChipStack(1, true);
  resetChipStack(8, true);
  ASSERT_TRUE(addChipsToStack(1, 0, 10));
  // The top chip flies to the pot, eased with a soft landing; the one below it goes to the bank
  // at the change's even pace, arrives first and its slot goes while the upper one still flies.
  ASSERT_TRUE(chipAnimation.queueMove(1, 7, 1, true, 4, 1));
  ASSERT_TRUE(chipAnimation.queueMove(1, 8, 1, true, 4, 1));
  ASSERT_FALSE(chipAnimation.isIdle());
  ASSERT_EQ(chipAnimation.moveCount(), 2);
  expectMovesPointAtTheirChips();
  for (int guard = 0; guard < 2000 && chipAnimation.moveCount() == 2; guard++) chipAnimation.animate(5);
  ASSERT_EQ(chipAnimation.moveCount(), 1);
  ASSERT_EQ(chipAnimation.move(0).toStack, 8);
  compactChipStacks();
  EXPECT_EQ(chipStacks[1].departedCount, 0);
  EXPECT_EQ(chipStacks[1].rows[0].count, 9);
  EXPECT_EQ(chipAnimation.move(0).fromSlot, 8) << "the flying chip moved down with its row";
  expectMovesPointAtTheirChips();
  settleChips();
  EXPECT_EQ(chipStacks[1].rows[0].count, 8);
  EXPECT_EQ(chipStackValue(8), 1);
  for (int k = 0; k < 8; k++) EXPECT_EQ(chipStacks[1].rows[0].chips[size_t(k)].state, chipResting) << k;
}

TEST_F(ChipLayout, TheBankMakesMissingChipsBelowTheOnesAlreadyLeaving) {
  resetChipStack(7, true);
  resetChipStack(1, true);
  ASSERT_TRUE(addChipsToStack(7, 4, 1));
  ASSERT_TRUE(chipAnimation.queueMove(7, 1, 200, true, 4, 1));
  ASSERT_FALSE(chipAnimation.isIdle());
  ASSERT_TRUE(chipAnimation.queueMove(7, 1, 200, true, 4, 1));
  EXPECT_EQ(chipStacks[7].rows[4].count, 2) << "one chip made for the second transfer";
  expectMovesPointAtTheirChips();
  settleChips();
  EXPECT_EQ(chipStackValue(1), 400);
}

TEST_F(ChipLayout, ChipSoundsPlayAtTheirStacks) {
  std::vector<std::array<int32_t, 2>> heard;
  setSoundEventListener([&](int32_t code, int32_t stack, int32_t) { heard.push_back({code, stack}); });
  struct Case {
    int32_t from, to, amount;
    uint8_t phase;
    std::vector<std::array<int32_t, 2>> sounds;
  } const cases[] = {
      {1, 8, 20, 4, {{21, 1}, {20, 8}}},  // a bet: the stake is pushed, the chip lands on the pot
      {8, 7, 20, 4, {}},                  // into the bank: silent
      {7, 1, 20, 4, {}},                  // out of the bank during a game: silent
      {7, 1, 20, 2, {{21, 7}, {20, 1}}},  // the start chips are heard
  };
  for (const Case& c : cases) {
    cg.gs.phase = c.phase;
    setMoney(1, 100);
    setMoney(8, 100);
    heard.clear();
    ASSERT_TRUE(chipAnimation.queueMove(c.from, c.to, c.amount, false, 1, 1));
    settleChips();
    EXPECT_EQ(heard, c.sounds) << c.from << "->" << c.to << " in phase " << int(c.phase);
  }
  setSoundEventListener(nullptr);
}

TEST_F(ChipLayout, PokerPlatesUnderThePointerOnTheirGrid) {
  struct Case {
    int seats, gx, gy, seat;
  } const cases[] = {{6, 12, 15, 2}, {6, 54, 16, 6}, {6, 34, 9, 4}, {6, 30, 32, 0},
                     {2, 34, 9, 2},  {2, 34, 18, 0}, {3, 51, 14, 3}, {4, 34, 9, 3}};
  for (const Case& c : cases) {
    seats(c.seats);
    EXPECT_EQ(chipSeatAtGrid(c.gx, c.gy), c.seat) << c.seats << " seats at " << c.gx << "," << c.gy;
  }
}

class ChipLayoutBlackjack : public BlackjackTable {};

TEST_F(ChipLayoutBlackjack, ABetStackFollowsItsSeatWhenTheTableIsLaidOutAgain) {
  setTable(5, false);
  for (int s = 1; s <= 16; s++) resetChipStack(s, s != 7);
  ASSERT_TRUE(addChipsToStack(10, 2, 3));
  const TChipPose before = chipStacks[10].basePose;
  const float chipBefore = chipStacks[10].rows[2].chips[2].pose.h;
  sp[2].restPose.x += 200;
  sp[2].restPose.z -= 100;
  relayoutChipStacks();
  EXPECT_NE(chipStacks[10].basePose.x, before.x);
  EXPECT_NE(chipStacks[10].basePose.y, before.y);
  EXPECT_EQ(chipStacks[10].anchorPose.x, chipStacks[2].anchorPose.x) << "a bet stack takes its seat's anchor";
  EXPECT_FLOAT_EQ(chipStacks[10].rows[2].chips[2].pose.h, chipBefore) << "the chips keep their places in the pile";
}

TEST_F(ChipLayoutBlackjack, TheBankStandsBehindTheDealerWithoutMarkers) {
  setTable(4, false);
  resetChipStack(7, false);
  EXPECT_EQ(chipStacks[7].basePose.x, -210);
  EXPECT_EQ(chipStacks[7].basePose.y, 1250);
  EXPECT_EQ(chipStacks[7].rows[6].count, 0);
  EXPECT_EQ(chipStacks[7].rows[0].count, 67 + 14 * 4);
}

// Random snapshots: damaged ones are refused before anything is rebuilt; usable ones are rebuilt
// whole, every chip inside its own row, and counted back to the same bytes.
TEST_F(ChipLayout, RandomSnapshotsAreRefusedOrRestoredExactly) {
  std::mt19937 random(45);
  int usable = 0;
  for (int round = 0; round < 400; round++) {
    unsigned char bytes[chipSnapshotSize];
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    if (round % 2 == 1) {
      // Half the rounds keep within the limits, as a saved game would.
      for (int e = 0; e < 16; e++) {
        for (int t = 0; t < 7; t++) {
          const int16_t n = int16_t(random() % (t == 6 ? 3 : 400));
          std::memcpy(bytes + 16 * e + 2 * t, &n, 2);
        }
        if (random() % 16 == 0) {
          const int16_t many = int16_t(random() % (chipSnapshotMaxCount + 1));
          std::memcpy(bytes + 16 * e, &many, 2);
        }
        int16_t markers = 0;
        std::memcpy(&markers, bytes + 16 * e + 12, 2);
        bytes[16 * e + 14] = markers > 0 ? int8_t(random() % 3) : 0;
        bytes[16 * e + 15] = markers > 1 ? int8_t(random() % 3) : 0;
      }
    }
    TChipSnapshot snap{};
    static_assert(sizeof(TChipSnapshot) == chipSnapshotSize);
    std::memcpy(&snap, bytes, chipSnapshotSize);
    if (!checkChipSnapshot(snap).empty()) continue;
    usable++;
    chipSnapshot = snap;
    rebuildChipStacks();
    for (int s = 1; s <= 16; s++)
      for (int t = 0; t < 7; t++) {
        const TChipRow& row = chipStacks[s].rows[t];
        ASSERT_EQ(row.count, snap.stacks[s].chips[t]);
        ASSERT_GE(int32_t(row.chips.size()), row.count);
        for (int32_t k = 0; k < row.count; k++) {
          ASSERT_EQ(row.chips[size_t(k)].stack, s);
          ASSERT_EQ(row.chips[size_t(k)].homeType, t);
          ASSERT_EQ(row.chips[size_t(k)].tag, -1) << "rebuilt chips rest untagged";
        }
      }
    TChipSnapshot back{};
    countChipStacks(back);
    ASSERT_EQ(std::memcmp(&back, &snap, chipSnapshotSize), 0) << "round " << round;
  }
  EXPECT_GT(usable, 150);
}

TEST_F(ChipLayout, ASnapshotTakenInFlightKeepsEveryChipAndMarker) {
  seats(2);
  resetChipStack(7, false);
  resetChipStack(1, true);
  ASSERT_TRUE(chipAnimation.queueMove(7, 1, 65, false, 0, 1));
  ASSERT_TRUE(chipAnimation.queueMove(7, 1, -111, true, 4, 1));
  ASSERT_FALSE(chipAnimation.isIdle());
  chipAnimation.animate(100);
  ASSERT_GT(chipAnimation.moveCount(), 0);
  TChipSnapshot snap{};
  countChipStacks(snap);
  chipSnapshot = snap;
  rebuildChipStacks();
  EXPECT_EQ(chipStackValue(1), 65);
  EXPECT_EQ(chipStacks[1].rows[6].count, 1);
  EXPECT_EQ(chipStacks[1].rows[6].chips[0].value, 1) << "the last marker in the bank is the small blind's";
}

// The panels stand before the seats on their arc: the user's beside its hand and larger (right
// of it in the side view, where the hand stands before it), in "17 und 4" rising with the hand
// (a card still flying to it counts by its progress); the other seats turned 40 degrees; a
// talking seat's bounces.
TEST_F(ChipLayoutBlackjack, PanelsStandBeforeTheSeatsAndTheUsersRisesWithItsHand) {
  const TGameCallbacks* t = registeredGameCallbacks(gidBlackjack);
  ASSERT_TRUE(t && t->panelMotion);
  struct Case {
    bool variant;
    int32_t perspective;  // 0 normal, 1 from above, 2 from the side
    int32_t seat, cards;
    float flying;  // progress of a card on its way to seat 1's hand; 0: none
    const char* speech;
    float x, y, turn, size;
  } const cases[] = {
      {false, 0, 1, 2, 0, "", -0.03f + 0.35f, -0.25f - 0.2f, 0, 1.28f},
      {false, 1, 1, 2, 0, "", -0.03f + 0.35f, -0.25f - 0.2f, 0, 1.28f},
      {false, 2, 1, 2, 0, "", -0.03f + 1.15f, -0.25f - 0.2f, 0, 1.28f},
      {true, 2, 1, 2, 0, "", -0.03f, -0.25f - 0.08f, 0, 1.28f},
      {true, 0, 1, 5, 0, "", -0.03f, -0.25f + 0.16f, 0, 1.28f},
      {true, 0, 1, 5, 0.5f, "", -0.03f, -0.25f + 0.2f, 0, 1.28f},
      {false, 2, 3, 2, 0, "", -0.03f, -0.25f, 40, 1},
      {false, 0, 3, 2, 0, "Karte", -0.03f, -0.25f + 0.0625f, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seat " + std::to_string(c.seat) + ", " + std::to_string(c.cards) + " cards, view " +
                 std::to_string(c.perspective));
    setTable(4, c.variant);
    envParam.perspective = c.perspective;
    hand(c.seat, {7, 8, 9, 10, 11});
    sp[c.seat].count = c.cards;
    sp[bjShoeStack].count = 10;
    sp[bjShoeStack].slots[10].moving = c.flying > 0;
    sp[bjShoeStack].slots[10].dstStack = -1;
    sp[bjShoeStack].slots[10].t = c.flying;
    pokerArea().seats[c.seat].speech = c.speech;
    pokerArea().seats[c.seat].speechTimer = 0.5f;
    TPanelMotion m;
    t->panelMotion(c.seat, m);
    EXPECT_NEAR(m.x, c.x, 1e-5);
    EXPECT_NEAR(m.y, c.y, 1e-5);
    EXPECT_NEAR(m.z, -0.15f, 1e-5);
    EXPECT_EQ(m.turnY, c.turn);
    EXPECT_FLOAT_EQ(m.size, c.size);
  }
  envParam.perspective = 0;
}

}  // namespace
