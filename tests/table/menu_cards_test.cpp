// The start screen's flying cards: their throw, their movement per frame, and that they draw
// from the card table's generator alone.
#include <set>

#include "platform/random.h"
#include "table/menu_cards.h"
#include "table/table_pictures.h"
#include "tests/table/table_fixture.h"

namespace {

class MenuCardsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Each face its own number: suit × 100 + rank.
    for (int s = 1; s <= 4; s++)
      for (int r = 1; r <= 32; r++) cardFaceTextures[s][r] = s * 100 + r;
    randomSeed(5);
    initMenuCards();
  }
  void TearDown() override {
    for (int s = 1; s <= 4; s++)
      for (int r = 1; r <= 32; r++) cardFaceTextures[s][r] = 0;
    TableTest::TearDown();
  }
};

TEST_F(MenuCardsTest, TheShowStartsWithTenCardsBelowTheScreenRisingSlowlyAtTheirOwnDepth) {
  EXPECT_EQ(cg.gs.tableScale, 1.0f);
  for (int i = 1; i <= kMenuCardCount; i++) {
    const TMenuCard& c = menuCards[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c.id, i);
    EXPECT_EQ(c.held, 1);
    EXPECT_FLOAT_EQ(c.y, float(i) * 1000 / 3 + 500);
    EXPECT_FLOAT_EQ(c.vy, -250 - c.y / 5);
    EXPECT_FLOAT_EQ(c.z, float(i) * 175 - 2000);  // -1825 for card 1 up to -250 for card 10
    EXPECT_EQ(c.vz, 0);
  }
}

TEST_F(MenuCardsTest, NothingMovesWithoutAFrameRateOrWhilePaused) {
  struct Case {
    float rate;
    bool paused;
  } cases[] = {{0, false}, {0.1f, false}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    TMenuCard before[21];
    std::copy(std::begin(menuCards), std::end(menuCards), before);
    for (int f = 0; f < 20; f++) moveMenuCards(c.rate, c.paused);
    for (int i = 1; i <= kMenuCardCount; i++) {
      EXPECT_EQ(menuCards[i].x, before[i].x);
      EXPECT_EQ(menuCards[i].y, before[i].y);
      EXPECT_EQ(menuCards[i].rotX, before[i].rotX);
      EXPECT_EQ(menuCards[i].spinPhase, before[i].spinPhase);
    }
  }
}

TEST_F(MenuCardsTest, EachCardMovesByItsOwnSpeedAndOnlyReleasedCardsFall) {
  TMenuCard& released = menuCards[3];
  released.held = 0;
  released.y = 1000;
  released.vy = -1500;
  released.x = 380;
  released.vx = 100;
  TMenuCard held = menuCards[7];
  moveMenuCards(8, false);  // a = 0.1; card 3 at the base speed, card 7 a tenth faster
  EXPECT_NEAR(released.y, 1000 - 150, 1e-3);
  EXPECT_NEAR(released.x, 390, 1e-3);
  EXPECT_NEAR(released.vy, -1500 + 60, 1e-3);
  EXPECT_NEAR(menuCards[7].y, held.y + held.vy * 0.11f, 1e-2);
  EXPECT_EQ(menuCards[7].vy, held.vy) << "no gravity on the first rise";
}

TEST_F(MenuCardsTest, TheFirstRiseStartsBelowTheThrowingLineAndIsNotThrownAgainThere) {
  for (int i = 7; i <= 10; i++) EXPECT_GT(menuCards[i].y, 2600) << i;
  const TMenuCard card10 = menuCards[10];
  moveMenuCards(60, false);
  for (int i = 7; i <= 10; i++) {
    EXPECT_GT(menuCards[i].y, 2600) << i;
    EXPECT_EQ(menuCards[i].held, 1) << i;
  }
  EXPECT_LT(menuCards[10].y, card10.y);
  // Rising held, a card is released where it passes y 600 and then falls under gravity.
  int frames = 0;
  while (menuCards[10].held == 1 && frames < 100000) moveMenuCards(60, false), frames++;
  EXPECT_LT(menuCards[10].y, 600);
  const float vy = menuCards[10].vy;
  moveMenuCards(60, false);
  EXPECT_GT(menuCards[10].vy, vy);
}

TEST_F(MenuCardsTest, TurnsPastTheLimitSnapBackAndCardsLeavingTheScreenAreThrownAgain) {
  TMenuCard& c = menuCards[2];
  c.held = 0;
  c.y = 1000;
  c.rotX = 10001;
  c.rotY = -10001;
  c.rotZ = 9999;
  c.spinX = c.spinY = c.spinZ = 0;
  moveMenuCards(60, false);
  EXPECT_EQ(c.rotX, 0);
  EXPECT_EQ(c.rotY, 0);
  EXPECT_EQ(c.rotZ, 9999);

  for (float y : {-801.0f, 2601.0f}) {
    SCOPED_TRACE(y);
    TMenuCard& d = menuCards[4];
    d.held = 0;
    d.y = y;
    d.vy = 0;
    d.x = 50;
    d.z = 7;
    moveMenuCards(0, false);  // no movement: only the limits are checked
    EXPECT_EQ(d.y, 1800);
    EXPECT_EQ(d.vy, -1500);
    EXPECT_EQ(d.x, 380);
    EXPECT_EQ(d.vz, 0);
    EXPECT_FLOAT_EQ(d.z, 4 * 175 - 2000) << "a card keeps its depth";
  }
}

TEST_F(MenuCardsTest, OnlyTheFirstThreeSuitsAndSixRanksFlyAndTheGamesDrawsStayPut) {
  uint64_t game = 0, table = 0;
  randomGetStates(game, table);
  std::set<int> faces, bends;
  TMenuCard c{};
  c.id = 1;
  for (int n = 0; n < 3000; n++) {
    respawnMenuCard(c);
    faces.insert(c.texture);
    bends.insert(c.bend);
    EXPECT_GE(c.vx, -0.56f * 600);
    EXPECT_LT(c.vx, 0.44f * 600);
    EXPECT_GE(c.taper, 0);
    EXPECT_LT(c.taper, 1);
  }
  std::set<int> want;
  for (int s = 1; s <= 3; s++)
    for (int r = 1; r <= 6; r++) want.insert(s * 100 + r);
  EXPECT_EQ(faces, want);
  EXPECT_EQ(*bends.begin(), 0);
  EXPECT_EQ(*bends.rbegin(), 10);
  uint64_t gameAfter = 0, tableAfter = 0;
  randomGetStates(gameAfter, tableAfter);
  EXPECT_EQ(gameAfter, game) << "the games' generator does not move";
  EXPECT_NE(tableAfter, table);
}

}  // namespace
