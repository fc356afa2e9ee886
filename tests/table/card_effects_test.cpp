// Per-game card effects: Blackjack's hand tilt by seat, table scale and progress.
#include <gtest/gtest.h>

#include "core/game_callbacks.h"
#include "core/meld_table_calls.h"
#include "table/card_effects.h"
#include "tests/table/table_fixture.h"

namespace {

constexpr float kEps = 1e-4f;

TEST(CardEffects, TheUsersFaceDownCardTiltsByTheTableScale) {
  struct Case {
    float f, s;
    bool hidden;
    TCardTilt expected;
  } cases[] = {
      {1.0f, 1.0f, false, {110, 155, -38.5f, -12}},
      {0.8f, 0.8f, false, {88, 117.6f, -37.2f, -9.6f}},
      {0.5f, 1.0f, true, {55, 77.5f, -19.25f, -6.5f}},  // a card dealt face down, half way in
  };
  for (const Case& c : cases) {
    const TCardTilt o = blackjackTiltOffsets(1, 3, c.f, c.s, c.hidden, false);
    EXPECT_NEAR(o.y, c.expected.y, kEps) << "f " << c.f << ", s " << c.s;
    EXPECT_NEAR(o.z, c.expected.z, kEps) << "f " << c.f << ", s " << c.s;
    EXPECT_NEAR(o.rotX, c.expected.rotX, kEps) << "f " << c.f << ", s " << c.s;
    EXPECT_NEAR(o.bend, c.expected.bend, kEps) << "f " << c.f << ", s " << c.s;
  }
  // Another seat at full tilt, slot 2, scale 1: the common tail moves it by the slot.
  const TCardTilt other = blackjackTiltOffsets(2, 2, 1, 1, false, false);
  EXPECT_NEAR(other.y, -205 - 50 * 0.05f * 4, kEps);
  EXPECT_NEAR(other.z, -63, kEps);
  const TCardTilt short17 = blackjackTiltOffsets(2, 2, 1, 1, false, true);
  EXPECT_NEAR(short17.y, -150 + 60 - 50 * 0.05f * 4, kEps);
  EXPECT_NEAR(short17.rotX, 28, kEps);
  EXPECT_NEAR(blackjackTiltOffsets(3, 1, 0, 0.8f, true, false).y, 0, kEps) << "no factor, no tilt";
}

class CardEffectsTable : public TableTest {};

TEST_F(CardEffectsTable, OnlyBlackjackTiltsAndNoCardIsHighlightedYet) {
  setGame(gidSkat, 3);
  fill(1, "cJ sA h10");
  const TBlackjackTilt none = blackjackHandTilt(1, 1);
  EXPECT_FALSE(none.onFlight);
  EXPECT_FLOAT_EQ(none.offsets.y, 0);
  bool highlight = true;
  float strength = 0.7f;
  applyCardHighlight(12, 1, false, highlight, strength);
  EXPECT_FALSE(highlight) << "Skat clears the highlight flag";
  EXPECT_FLOAT_EQ(strength, 0);
}

// In the side view of a meld table whose melds stand upright (Canasta's), a meld card on its way
// fades from the mirror by its progress: the reflection pass sets the highlight flag with the
// card's t. The card itself, a resting card and the other views keep no flag.
TEST_F(CardEffectsTable, TheSideViewsMirrorFadesAMovingMeldCardByItsProgress) {
  static const TMeldTableCalls melds{};
  static TGameCallbacks record{};
  record.meldTable = &melds;
  record.meldsUprightInSideView = true;
  const TGameCallbacks* before = registeredGameCallbacks(gidCanasta);
  registerGameCallbacks(gidCanasta, &record);
  setGame(gidCanasta, 4);
  cg.gs.meldTableInUse = 1;
  fill(12, "cK hK dK");
  sp[12].slots[2].moving = 1;
  sp[12].slots[2].t = 0.4f;
  struct Case {
    int pass, perspective, index;
    bool flag;
    float strength;
  } cases[] = {
      {4, 2, 2, true, 0.4f},  // the mirror in the side view
      {0, 2, 2, false, 0},    // the card itself
      {4, 0, 2, false, 0},    // the normal view
      {4, 2, 1, false, 0},    // a resting card of the user's side
  };
  for (const Case& c : cases) {
    drawPass = c.pass;
    envParam.perspective = c.perspective;
    bool highlight = !c.flag;
    float strength = -1;
    applyCardHighlight(12, c.index, false, highlight, strength);
    EXPECT_EQ(highlight, c.flag) << "pass " << c.pass << ", view " << c.perspective << ", slot " << c.index;
    EXPECT_FLOAT_EQ(strength, c.strength) << "pass " << c.pass << ", view " << c.perspective;
  }
  registerGameCallbacks(gidCanasta, before);
}

// Only a game whose record says its players peek at their face-down cards tilts them: seat 1's
// covered second card of a Blackjack hand, not the same hand in Skat.
TEST_F(CardEffectsTable, FaceDownCardsTiltWhereTheGamesRecordSaysSo) {
  struct Case {
    TGameId game;
    bool tilted;
  };
  for (const Case& c : {Case{gidBlackjack, true}, Case{gidSkat, false}, Case{gidPoker, false}}) {
    setGame(c.game, 3);
    fill(1, "cJ sA");
    const TBlackjackTilt t = blackjackHandTilt(1, 2);
    EXPECT_EQ(t.offsets.y != 0 || t.offsets.rotX != 0, c.tilted) << "game " << int(c.game);
    EXPECT_FALSE(t.onFlight);
  }
}

}  // namespace
