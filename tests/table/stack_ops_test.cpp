// Slot operations: the rank position, reading slots and stack poses, shifting pose parts,
// refreshing hand copies.
#include "table/stack_ops.h"
#include "table/stack_sync.h"
#include "tests/support/alerts.h"
#include "tests/table/table_fixture.h"

namespace {

class StackOpsTest : public TableTest {};

TCardSlot slotOf(const std::string& c) {
  TCardSlot s{};
  s.card = card(c);
  return s;
}

TEST_F(StackOpsTest, SortintoFindsThePlaceAboveTheFirstLowerRank) {
  struct Case {
    const char* pile;
    const char* card;
    int want;
  } cases[] = {
      {"", "cJ", 1},          // empty pile
      {"hA hK", "c9", 1},     // every rank at least the new one's
      {"c7 c9 cQ", "hJ", 3},  // ranks 1, 3, 5 and a new 4
      {"c7 c9 cQ", "dA", 4},
      {"c7 c9 cQ", "d9", 2},  // only the rank counts, and equal is not lower
  };
  for (const Case& c : cases) {
    fill(5, c.pile);
    EXPECT_EQ(sortinto(5, slotOf(c.card)), c.want) << c.card << " into [" << c.pile << "]";
  }
}

TEST_F(StackOpsTest, HandCopiesAreRefreshedForTheStacksAskedForWhenTheirSlotsChanged) {
  fill(2, "c7 c8");
  fill(12, "hA");
  refreshChangedHands(1u << 2);
  EXPECT_EQ(handText(sp[2].hand), "c7 c8");
  EXPECT_EQ(sp[12].hand.anz, 0) << "not asked for";
  refreshChangedHands();
  EXPECT_EQ(handText(sp[12].hand), "hA");
  // A copy in step whose stack is unmarked is trusted; a marked stack is copied again.
  sp[12].slots[1].card = card("sK");
  refreshChangedHand(sp[12]);
  EXPECT_EQ(handText(sp[12].hand), "hA");
  markStackTouched(12);
  refreshChangedHand(sp[12]);
  EXPECT_EQ(handText(sp[12].hand), "sK");
}

TEST_F(StackOpsTest, AnUnmarkedCopyIsRefreshedWhenItsCountOrOwnerDiffers) {
  struct Case {
    int count, anz, owner;
    bool refreshed;
  } cases[] = {
      {2, 2, 2, false},      // in step
      {2, 1, 2, true},       // another count
      {2, 2, 5, true},       // another owner
      {200, 166, 2, false},  // a damaged count reads as the slots' capacity
      {200, 200, 2, true},
      {-3, 0, 2, false},     // and a negative one as none
      {-3, -3, 2, true},
  };
  for (const Case& c : cases) {
    fill(2, "c7 c8");
    refreshChangedHands(1u << 2);
    sp[2].count = c.count;
    sp[2].hand.anz = static_cast<int16_t>(c.anz);
    sp[2].hand.extras.owner = static_cast<uint8_t>(c.owner);
    sp[2].hand.k[1] = card("sK");
    refreshChangedHands(1u << 2);
    const bool refreshed = !cardsEqual(sp[2].hand.k[1], card("sK")) || sp[2].hand.anz != c.anz;
    EXPECT_EQ(refreshed, c.refreshed) << c.count << " " << c.anz << " " << c.owner;
  }
}

// Several stacks asked at once are refreshed as each asked for by itself, whichever of them
// are marked or out of step, and the stacks not asked for are left as they are.
TEST_F(StackOpsTest, StacksAskedTogetherAreRefreshedAsEachAlone) {
  const int stacks[] = {1, 2, 3, 5, 11, 12};
  // Per stack: 0 in step, 1 marked, 2 another count, 3 another owner.
  auto prepare = [&](int variant) {
    for (int k = 0; k < 6; k++) {
      const int n = stacks[k];
      fill(n, k % 2 ? "c7 c8 c9" : "hA");
      refreshChangedHands(1u << n);
      sp[n].slots[1].card = card("sK");  // seen only where the copy is taken again
      const int how = (variant >> (2 * k)) & 3;
      if (how == 1) markStackTouched(n);
      if (how == 2) sp[n].hand.anz = static_cast<int16_t>(sp[n].count + 1);
      if (how == 3) sp[n].hand.extras.owner = static_cast<uint8_t>(n + 1);
    }
  };
  auto seen = [&] {
    std::string t = std::to_string(stacksTouched & 0x1ffffe) + ":";
    for (int n : stacks) t += " " + handText(sp[n].hand) + "/" + std::to_string(handOwner(sp[n]));
    return t;
  };
  const uint32_t asked = (1u << 1) | (1u << 2) | (1u << 5) | (1u << 11) | (1u << 12);
  for (int variant = 0; variant < 4096; variant += 37) {
    prepare(variant);
    for (int n = 1; n <= stackCount; n++)
      if (asked >> n & 1) refreshChangedHand(sp[n]);
    const std::string alone = seen();
    prepare(variant);
    refreshChangedHands(asked);
    EXPECT_EQ(seen(), alone) << "variant " << variant;
  }
}

TEST_F(StackOpsTest, GetCardRecordWithoutAnIndexOnlyClearsTheMoveFields) {
  TCardSlot out{};
  out.pose.x = 7;
  out.moving = 1;
  out.motion = 5;
  out.variation = 0.5f;
  getCardRecord(3, 0, 0, out);
  EXPECT_FLOAT_EQ(out.pose.x, 7);
  EXPECT_EQ(out.moving, 0);
  EXPECT_EQ(out.motion, 0);
  EXPECT_EQ(out.variation, 0);
  spLayout[3].slots[2].pose.y = 42;
  getCardRecord(-3, 2, 1, out);
  EXPECT_FLOAT_EQ(out.pose.y, 42);
}

TEST_F(StackOpsTest, PlayerPosReadsTheLayoutCopyAndRefusesBadNumbers) {
  spLayout[3].restPose.x = 12;
  sp[3].restPose.x = 99;
  TCardPose p{};
  vtl_getplayerpos(-3, 0, p);
  EXPECT_FLOAT_EQ(p.x, 12);
  for (int bad : {0, 21, -21}) {
    AlertCollector alerts;
    TCardPose keep{1, 2, 3, 4, 5, 6};
    vtl_getplayerpos(bad, 1, keep);
    ASSERT_EQ(alerts.count(), 1u) << bad;
    EXPECT_EQ(alerts.texts()[0], "vtl_getplayerpos:illegal playerid");
    EXPECT_FLOAT_EQ(keep.x, 1);
  }
  sp[3].gliding = 1;
  sp[3].pose.x = 55;
  vtl_getplayerpos(3, 0, p);
  EXPECT_FLOAT_EQ(p.x, 55);
}

TEST_F(StackOpsTest, MoveSlotPoseShiftsPosesAndKeepsCards) {
  fill(4, "c7 c8 c9 cJ cQ");
  for (int i = 1; i <= 5; i++) sp[4].slots[i].pose.x = float(i);
  moveSlotPose(4, 2, 5);
  EXPECT_EQ(stackText(4), "c7 c8 c9 cJ cQ");
  float want[] = {1, 5, 2, 3, 4};
  for (int i = 1; i <= 5; i++) EXPECT_FLOAT_EQ(sp[4].slots[i].pose.x, want[i - 1]) << "slot " << i;
  moveSlotPose(4, 5, 2);
  for (int i = 1; i <= 5; i++) EXPECT_FLOAT_EQ(sp[4].slots[i].pose.x, float(i)) << "slot " << i;
  fill(1, "c7 c8");
  sp[1].slots[1].pose.x = 1;
  moveSlotPose(1, 2, 1);  // never for the user's hand
  EXPECT_FLOAT_EQ(sp[1].slots[1].pose.x, 1);
}

TEST_F(StackOpsTest, CopyCardPoseCopiesThePosePartOnly) {
  TCardSlot a = slotOf("hA"), b = slotOf("c7");
  a.pose.z = 3;
  a.poseFlag = 1;
  a.poseExtra[1] = 2;
  a.tag = 99;
  copyCardPose(a, b);
  EXPECT_FLOAT_EQ(b.pose.z, 3);
  EXPECT_EQ(b.poseFlag, 1);
  EXPECT_FLOAT_EQ(b.poseExtra[1], 2);
  EXPECT_EQ(b.tag, 0);
  EXPECT_EQ(cardText(b.card), "c7");
}

}  // namespace
