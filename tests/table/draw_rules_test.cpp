// The face rules of the stack drawing (which side and texture each card gets per pass), the
// card mesh's segment counts, the table styles' segment counts and the scene's effect choice.
#include <cstdlib>

#include "core/game_callbacks.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/screen_mode.h"
#include "table/chips.h"
#include "table/draw_card.h"
#include "table/draw_stacks.h"
#include "table/scene.h"
#include "table/table_pictures.h"
#include "table/table_styles.h"
#include "tests/table/table_fixture.h"

namespace {

// Both must differ from 0, which the tests read as no texture, and from what face() can give, so
// that a texture number names one picture.
constexpr int32_t kBack = 7, kPlain = 8;
// A number of its own for each suit and rank: ranks stop at 32, below the step of 40, so suits
// cannot overlap. Suit 1, rank 3 gives 143; suit 4, rank 32 gives 292.
int32_t face(int suit, int rank) { return 100 + suit * 40 + rank; }

// A Skat table for three with known texture numbers, so a draw request can be checked by its
// numbers without drawing a picture. The rules under test read globals (drawPass, cg, sp, appopt),
// which is why the fixture sets them up and puts them back.
class FaceRulesTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    screenMode = 1;
    setGame(gidSkat, 3);
    cg.seatCount = 3;
    for (int s = 1; s <= 4; s++)
      for (int r = 1; r <= 32; r++) cardFaceTextures[s][r] = face(s, r);
    cardBackTexture = kBack;
    plainCardTexture = kPlain;
    // Copied before the changes below, or TearDown would restore the test's own settings.
    savedOptions = appopt;
    // With both low levels off no card is thinned out of a closed stack; the thinning test turns
    // one on itself.
    appopt.effectLevelLow = appopt.effectLevelMedium = false;
    appopt.detailLevel = 5;
    // Three hands of ten and a stock of two, the deal of 32 Skat cards. A test that uses another
    // stack has to fill it first.
    fill(1, 10);
    fill(2, 10);
    fill(3, 10);
    fill(11, 2);
  }
  void TearDown() override {
    appopt = savedOptions;
    // Set by the pick test only; cleared here so that it is off again even if that test stops
    // early.
    pickNamesMode = false;
    screenMode = 0;
    cardBackTexture = plainCardTexture = 0;
    for (int s = 1; s <= 4; s++)
      for (int r = 1; r <= 32; r++) cardFaceTextures[s][r] = 0;
    TableTest::TearDown();
  }
  // Slots count from 1. The first card value runs 1 to 8 and the second 1 to 4, so the faces lie
  // inside the texture table. Values repeat: slots 1 and 9 both get 2 as the first. Only count and
  // card are written, so a slot's flight fields stay as they were.
  static void fill(int stack, int n) {
    sp[stack].count = n;
    for (int i = 1; i <= n; i++) sp[stack].slots[i].card = TCard{int8_t(1 + i % 8), int8_t(1 + stack % 4), int16_t(i)};
  }
  TVTLOptions savedOptions;
};

// One row of the table below: the stack's card at index, asked for in one pass and sweep. Where
// front is false the texture is not compared, so the 0 in such rows expects nothing.
struct FaceCase {
  const char* what;
  int pass, stack, index, sweep;
  bool front, back;
  int texture;  // expected front texture when front is drawn; -1 the card's face
};

// The visible pass shows opponents and stock by their backs, while the shadow casters are drawn as
// fronts with the real face. In the mirror the sweeps share the work: seat 2's back comes in the
// first, the stock's underside in the second, and there with the plain picture, so the reflection
// does not tell which card lies in the stock.
TEST_F(FaceRulesTest, SidesAndTexturesPerPass) {
  // The second stock card moves into seat 2's layout copy (a deal seen from the side).
  const FaceCase cases[] = {
      {"stock card, visible pass", 0, 11, 1, 2, false, true, 0},
      {"stock card, shadow casters", 2, 11, 1, 2, true, false, -1},
      {"stock card, mirror first sweep", 4, 11, 1, 1, false, false, 0},
      {"stock card, mirror second sweep", 4, 11, 1, 2, true, false, kPlain},
      {"seat 1, visible pass", 0, 1, 3, 2, true, false, -1},
      {"seat 1, shadow casters", 2, 1, 3, 2, true, false, -1},
      {"seat 1, mirror", 4, 1, 3, 1, false, false, 0},
      {"seat 1, mirror second sweep", 4, 1, 3, 2, false, false, 0},
      {"seat 2, visible pass", 0, 2, 3, 2, false, true, 0},
      {"seat 2, mirror first sweep", 4, 2, 3, 1, false, true, 0},
      {"seat 2, mirror second sweep", 4, 2, 3, 2, false, false, 0},
      {"seat 3, shadow casters", 2, 3, 10, 2, true, false, -1},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The pass is no argument of cardDrawRequest; it is read from this global, so it has to be set
    // before the call.
    drawPass = c.pass;
    const TDrawRequest r = cardDrawRequest(c.stack, c.index, c.sweep);
    EXPECT_EQ(r.front, c.front);
    EXPECT_EQ(r.back, c.back);
    if (c.front) {
      const TCard& card = sp[c.stack].slots[c.index].card;
      EXPECT_EQ(r.frontTexture, c.texture < 0 ? face(card.f, card.t) : c.texture);
    }
  }
}

// In flight both sides are drawn in the visible pass, so the face could be seen before the card
// arrives; the plain picture keeps it hidden. The shadow pass takes the plain picture too, unlike
// for a resting stock card, which casts with its real face.
TEST_F(FaceRulesTest, AMovingStockCardShowsThePlainPictureOnItsFace) {
  TCardSlot& c = sp[11].slots[2];
  c.moving = 1;
  c.animType = 2;
  c.srcStack = 11;
  // A negative stack number is the layout copy of a seat's hand, here seat 2's.
  c.dstStack = -2;
  for (int pass : {0, 2}) {
    drawPass = pass;
    const TDrawRequest r = cardDrawRequest(11, 2, 2);
    EXPECT_TRUE(r.front) << "pass " << pass;
    EXPECT_EQ(r.frontTexture, kPlain) << "pass " << pass;
  }
  drawPass = 0;
  EXPECT_TRUE(cardDrawRequest(11, 2, 2).back);
}

// Only the bottom card loses its picture: with inputState 1, card 1 gets texture 0 while card 2
// above it keeps the plain one.
TEST_F(FaceRulesTest, TheStockBottomHasNoMirrorTextureWhileTheUserActs) {
  drawPass = 4;
  inputState = 1;
  EXPECT_EQ(cardDrawRequest(11, 1, 2).frontTexture, 0);
  EXPECT_EQ(cardDrawRequest(11, 2, 2).frontTexture, kPlain);
}

// A name packs stack and slot into one number. Seats take 100 per stack: seat 3, card 10 is 310.
// Stacks 11 and 12 take 200: 11 * 200 + 2 = 2202 and 12 * 200 + 1 = 2401.
TEST_F(FaceRulesTest, SelectionNames) {
  drawPass = 0;
  EXPECT_EQ(cardDrawRequest(1, 5, 2).pickName, 105);
  EXPECT_EQ(cardDrawRequest(3, 10, 2).pickName, 310);
  EXPECT_EQ(cardDrawRequest(11, 2, 2).pickName, 2202);
  sp[12].count = 1;
  sp[12].slots[1].card = TCard{3, 2, 1};
  EXPECT_EQ(cardDrawRequest(12, 1, 2).pickName, 2401);
}

// The same stock card is asked for twice; between the two calls only the decision changes, with
// piles made selectable and stack 11 named as one of them.
TEST_F(FaceRulesTest, ThePickPassNamesNoPileWithoutAnOpenDecision) {
  drawPass = 1;
  pickNamesMode = true;
  const TDrawRequest stock = cardDrawRequest(11, 2, 2);
  EXPECT_FALSE(stock.front || stock.back);
  const TDrawRequest seat2 = cardDrawRequest(2, 1, 2);
  EXPECT_FALSE(seat2.front || seat2.back) << "another seat's card cannot be picked";
  cg.gs.bl.pilesSelectable = 1;
  cg.gs.bl.pileA = 11;
  const TDrawRequest open = cardDrawRequest(11, 2, 2);
  EXPECT_TRUE(open.front || open.back);
}

// Seat 1's card shows its front in this pass when its rank is valid, so a request with neither
// side is owed to the rank alone. All three ranks fit an int8_t, so the cast leaves them as they
// are.
TEST_F(FaceRulesTest, InvalidCardsAreNeverDrawn) {
  drawPass = 0;
  for (int rank : {0, 100, -1}) {
    sp[1].slots[4].card.t = int8_t(rank);
    const TDrawRequest r = cardDrawRequest(1, 4, 2);
    EXPECT_FALSE(r.front || r.back) << "rank " << rank;
  }
}

// The mirror turns the visible pass's order round: seat 1 and the stock go from forward to
// reversed, seat 2 from reversed to forward, in both sweeps.
TEST_F(FaceRulesTest, DrawingOrderOfSkatHands) {
  struct Case {
    int pass, stack, sweep;
    bool reversed;
  } cases[] = {{0, 1, 2, false}, {0, 2, 2, true}, {0, 3, 2, true}, {0, 11, 2, false},
               {4, 1, 2, true},  {4, 2, 1, false}, {4, 2, 2, false}, {4, 11, 2, true}};
  for (const Case& c : cases) {
    drawPass = c.pass;
    EXPECT_EQ(drawsStackReversed(c.stack, c.sweep), c.reversed) << "pass " << c.pass << " stack " << c.stack;
  }
}

// The order each game's registration gives its stacks: hands that turn with the view (Hearts),
// hands that turn only in the mirror's second sweep (Jass), War's piles by the seats in order,
// every seat's hand in order (Blackjack).
TEST_F(FaceRulesTest, DrawingOrderFollowsTheGamesRecord) {
  struct Case {
    TGameId game;
    int players, pass, stack, sweep;
    bool reversed;
  } cases[] = {
      {gidWar, 2, 0, 7, 1, false},    {gidWar, 2, 0, 8, 1, false},    {gidWar, 2, 0, 9, 1, true},
      {gidWar, 2, 0, 3, 1, true},     {gidHearts, 4, 0, 2, 1, true},  {gidHearts, 4, 4, 2, 1, false},
      {gidHearts, 4, 4, 2, 2, false}, {gidHearts, 4, 4, 7, 2, false}, {gidJass, 4, 4, 2, 1, true},
      {gidJass, 4, 4, 2, 2, false},   {gidJass, 4, 0, 2, 2, true},    {gidMauMau, 3, 4, 1, 1, true},
      {gidBlackjack, 4, 0, 1, 2, false}, {gidBlackjack, 4, 0, 3, 2, false}, {gidBlackjack, 4, 0, 5, 2, true},
      {gidBlackjack, 4, 0, 8, 2, true},
  };
  for (const Case& c : cases) {
    // Game and pass reach drawsStackReversed through globals, so each row sets both rather than
    // relying on the row before.
    setGame(c.game, c.players);
    drawPass = c.pass;
    EXPECT_EQ(drawsStackReversed(c.stack, c.sweep), c.reversed)
        << "game " << int(c.game) << " pass " << c.pass << " stack " << c.stack << " sweep " << c.sweep;
  }
}

// One slot is taken through three states, each changing a single condition: an opponent as target,
// then a pile, then the end of the game. The changes add up, so the order of the checks matters.
TEST_F(FaceRulesTest, HeartsHidesPassedCards) {
  setGame(gidHearts, 4);
  // The fixture deals to three seats only; Hearts needs cards at the fourth.
  fill(4, 3);
  TCardSlot& c = sp[4].slots[2];
  c.moving = 1;
  c.srcStack = 4;
  c.dstStack = 2;  // from one opponent to another: not a pile
  EXPECT_FALSE(hidesPassedCardFace(4, 2));
  c.dstStack = 11;
  EXPECT_TRUE(hidesPassedCardFace(4, 2));
  cg.gs.step = 99;
  EXPECT_FALSE(hidesPassedCardFace(4, 2)) << "the game's end shows every card";
}

// A chip game shades exactly the seats out of the hand, the user's seat by the same rule.
TChipSeat chipTableSeats[7];
// Hands out pointers into chipTableSeats, so a test can change a seat's state between requests
// without registering again. The array has seven entries and seats count from 1, so chipSeat is
// good for seats up to 6, not for a pile's number.
const TGameCallbacks chipTableRecord = {
    .chipGame = true,
    .chipSeat = [](int32_t seat) { return &chipTableSeats[seat]; },
};

TEST_F(FaceRulesTest, AChipGameShadesTheSeatsOutOfTheHand) {
  const TGameCallbacks* before = registeredGameCallbacks(gidPoker);
  registerGameCallbacks(gidPoker, &chipTableRecord);
  setGame(gidPoker, 3);
  drawPass = 0;
  // 0 is the case where nobody is out, as no seat has that number. For folded 2 the states are 1,
  // 2, 1, and only seat 2 may be shaded.
  for (uint8_t folded : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(folded));
    for (int s = 1; s <= 3; s++) chipTableSeats[s].state = s == folded ? 2 : 1;
    for (int s = 1; s <= 3; s++) EXPECT_EQ(cardDrawRequest(s, 2, 1).shade, s == folded) << "seat " << s;
    EXPECT_FALSE(cardDrawRequest(11, 1, 1).shade) << "the stock";
  }
  // The checks above are EXPECTs, which do not leave the test on failure, so the former record is
  // put back in either case.
  registerGameCallbacks(gidPoker, before);
}

// An open table (Blackjack's record): the shoe 11, the played-out pile 13 and stack 7 lie
// closed; every seat's card 2 (in the variant's case card 1) lies face down.
int32_t faceDownSlot = 2;
// The record's lambdas capture nothing, so they can reach only globals like this one and
// faceDownSlot. A test changes them in mid-run, and TearDown sets both back.
bool variant17und4 = false;
// cardFaceUp takes abs(stack) because a flight's target may be a seat's negative layout copy: (-2,
// 1) is face up, (-2, 2) is not, and pile 13 never is. In closedStacks bit n stands for stack n.
const TGameCallbacks openTableRecord = {
    .cardFaceUp = [](int32_t stack, int32_t slot) { return stack != 0 && std::abs(stack) <= 6 && slot != faceDownSlot; },
    .seatCardsShowFaceUp = true,
    .closedStacks = (1u << 7) | (1u << 11) | (1u << 13),
    .discardPile = 13,
    .variant17und4 = [] { return variant17und4; },
};

class OpenTableTest : public FaceRulesTest {
 protected:
  // The base deals Skat first; then the record is registered, the game switched and the closed
  // stacks filled with nine cards each, the shoe's two included. Seats 1 to 3 keep their ten cards
  // from the base.
  void SetUp() override {
    FaceRulesTest::SetUp();
    before = registeredGameCallbacks(gidBlackjack);
    registerGameCallbacks(gidBlackjack, &openTableRecord);
    setGame(gidBlackjack, 4);
    cg.seatCount = 4;
    fill(7, 9);
    fill(11, 9);
    fill(13, 9);
  }
  void TearDown() override {
    registerGameCallbacks(gidBlackjack, before);
    faceDownSlot = 2;
    variant17und4 = false;
    FaceRulesTest::TearDown();
  }
  const TGameCallbacks* before = nullptr;
};

struct OpenCase {
  const char* what;
  int pass, stack, index, sweep;
  int dstStack;  // 0: the card rests; else it flies there (to slot dstIndex)
  int dstIndex;
  bool front, back;
  int texture;  // expected front texture when front is drawn; -1 the card's face
};

// A resting card goes by its own slot, a dealt card by the slot it flies to. From the shoe to
// stack -2, slot 1, cardFaceUp says yes and the real face is drawn; to slot 2 it says no and the
// front is plain. A card on its way out to pile 13 keeps the side it showed at its seat.
TEST_F(OpenTableTest, EachCardShowsTheSideTheGameNames) {
  const OpenCase cases[] = {
      {"user's face-up card", 0, 1, 1, 2, 0, 0, true, true, -1},
      {"user's face-down card: its pose turns the back up", 0, 1, 2, 2, 0, 0, true, true, -1},
      {"user's face-down card in the mirror", 4, 1, 2, 2, 0, 0, true, false, -1},
      {"user's face-down card, mirror's first sweep", 4, 1, 2, 1, 0, 0, false, false, 0},
      {"user's face-up card in the mirror", 4, 1, 1, 2, 0, 0, false, false, 0},
      {"another seat's face-up card", 0, 2, 1, 2, 0, 0, true, false, -1},
      {"another seat's face-down card", 0, 2, 2, 2, 0, 0, false, true, 0},
      {"a seat's face-up card on its way out", 0, 3, 1, 2, 13, 10, true, false, -1},
      {"a seat's face-down card on its way out", 0, 3, 2, 2, 13, 10, false, true, 0},
      {"a seat's card sliding along its hand", 0, 3, 1, 2, -3, 2, true, true, kPlain},
      {"stack 7", 0, 7, 3, 2, 0, 0, false, true, 0},
      {"the shoe", 0, 11, 4, 2, 0, 0, false, true, 0},
      {"the shoe, mirror's first sweep", 4, 11, 4, 1, 0, 0, false, true, 0},
      {"the shoe, mirror's second sweep", 4, 11, 4, 2, 0, 0, true, false, kPlain},
      {"the played-out pile", 0, 13, 4, 2, 0, 0, false, true, 0},
      {"the played-out pile in the mirror", 4, 13, 4, 2, 0, 0, true, false, kPlain},
      {"dealt face up", 0, 11, 9, 2, -2, 1, true, true, -1},
      {"dealt face down", 0, 11, 9, 2, -2, 2, true, true, kPlain},
      {"dealt face down to the user", 0, 11, 9, 2, -1, 2, true, true, kPlain},
      {"from the shoe to the played-out pile", 0, 11, 9, 2, 13, 10, false, true, 0},
      {"the same in the mirror", 4, 11, 9, 2, 13, 10, true, false, kPlain},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    TCardSlot& slot = sp[c.stack].slots[c.index];
    // Several rows use the same slot, such as the shoe's ninth. Without the copy put back at the
    // end of the loop, a later row would find the card still in flight.
    const TCardSlot kept = slot;
    if (c.dstStack != 0) {
      slot.moving = 1;
      slot.animType = 2;
      slot.srcStack = c.stack;
      slot.dstStack = c.dstStack;
      slot.dstIndex = c.dstIndex;
    }
    drawPass = c.pass;
    const TDrawRequest r = cardDrawRequest(c.stack, c.index, c.sweep);
    EXPECT_EQ(r.front, c.front);
    EXPECT_EQ(r.back, c.back);
    if (c.front) {
      EXPECT_EQ(r.frontTexture, c.texture < 0 ? face(slot.card.f, slot.card.t) : c.texture);
    }
    slot = kept;
  }
}

// At the low effect levels the closed stacks' hidden middle cards are thinned out; the ends
// and every third card stay, and a card in flight is never dropped.
TEST_F(OpenTableTest, ClosedStacksThinOutAtLowEffects) {
  appopt.effectLevelMedium = true;
  drawPass = 0;
  for (int stack : {7, 11, 13}) {
    const int count = sp[stack].count;
    // Of nine cards, 1, 3, 6 and 9 keep their backs, while 2 and 4 drop out until they are marked
    // as moving.
    for (int index : {1, 3, 6, count}) EXPECT_TRUE(cardDrawRequest(stack, index, 2).back) << stack << "/" << index;
    for (int index : {2, 4}) {
      EXPECT_FALSE(cardDrawRequest(stack, index, 2).back) << stack << "/" << index;
      sp[stack].slots[index].moving = 1;
      sp[stack].slots[index].dstStack = 13;
      EXPECT_TRUE(cardDrawRequest(stack, index, 2).back) << "in flight " << stack << "/" << index;
    }
  }
  drawPass = 4;
  // The mirror thins by the same count. Cards 5 and 6 are used because the loop above left 2 and 4
  // in flight.
  EXPECT_FALSE(cardDrawRequest(11, 5, 2).front);
  EXPECT_TRUE(cardDrawRequest(11, 6, 2).front);
}

// "17 und 4": of the user's face-down cards only the first shows its face in the mirror.
TEST_F(OpenTableTest, TheVariantMirrorsOnlyAFaceDownFirstCard) {
  variant17und4 = true;
  drawPass = 4;
  // Under the ordinary rules this very card, face down in slot 2, does show its front in the
  // mirror.
  EXPECT_FALSE(cardDrawRequest(1, 2, 2).front);
  faceDownSlot = 1;
  EXPECT_TRUE(cardDrawRequest(1, 1, 2).front);
}

// strip counts the rows along the card, so 1 means flat and more lets it bend; corner sets how
// finely the corners are rounded. At detail 3 a card of stack 12 has strip 1 at rest and 4 in
// flight.
TEST_F(FaceRulesTest, MeshSegments) {
  struct Case {
    TGameId game;
    int detail, stack;
    bool resting, stockBelowTop;
    int corner, strip;
  } cases[] = {
      {gidMauMau, 1, 1, true, false, 1, 1},   // 2 points per fan, 2 rows
      {gidSkat, 1, 1, true, false, 1, 5},     // Skat takes at least 4, the hand one more
      {gidSkat, 5, 2, true, false, 5, 8},
      {gidSkat, 5, 11, true, true, 4, 1},     // a stock card below the top: 5 points, flat
      {gidSkat, 3, 12, true, false, 3, 1},    // a resting pile card is flat
      {gidSkat, 3, 12, false, false, 3, 4},
      {gidBlackjack, 1, 2, true, false, 1, 4},  // Blackjack's seats bend like Skat's
      {gidBlackjack, 1, 11, false, false, 1, 1},
  };
  for (const Case& c : cases) {
    cg.gameId = c.game;
    appopt.detailLevel = c.detail;
    // resting fills two parameters at once, so no row tells their effects apart.
    const TCardSegments s = cardSegments(c.stack, c.resting, c.resting, c.stockBelowTop);
    EXPECT_EQ(s.corner, c.corner) << "detail " << c.detail << " stack " << c.stack;
    EXPECT_EQ(s.strip, c.strip) << "detail " << c.detail << " stack " << c.stack;
  }
}

// Levels count from 1, the arrays from 0. Only style 1 is expected to depend on the aspect: at
// level 5 it takes 104 segments on 4:3 and 110 on wide, while styles 3 to 6 take 104 even on wide.
TEST(TableStyles, SegmentCountsByDetailAndAspect) {
  const int round43[] = {30, 44, 60, 80, 104}, roundWide[] = {40, 54, 68, 88, 110};
  const int strips[] = {10, 16, 22, 30, 40}, rings[] = {4, 5, 6, 8, 9};
  for (int level = 1; level <= 5; level++) {
    EXPECT_EQ(tableSegmentCount(1, level, true), round43[level - 1]) << level;
    EXPECT_EQ(tableSegmentCount(1, level, false), roundWide[level - 1]) << level;
    EXPECT_EQ(tableSegmentCount(2, level, true), strips[level - 1]) << level;
    for (int style = 3; style <= 6; style++) EXPECT_EQ(tableSegmentCount(style, level, false), round43[level - 1]);
    EXPECT_EQ(ovalRingCount(level), rings[level - 1]) << level;
  }
}

// A plain TEST without a fixture, so it saves envParam and puts it back itself. With reflection
// on, mode 5 gives mirror and shadows and mode 2 shadows alone; the developer switch overrides
// both, even for a design that reflects.
TEST(SceneEffects, MirrorNeedsAReflectingDesignAndNoPlainSwitch) {
  const TEnvParam saved = envParam;
  envParam.tableParamsLoaded = 1;
  envParam.reflection = 0;
  EXPECT_FALSE(sceneEffects(4).mirror) << "a design without reflection draws mode 4 as mode 0";
  EXPECT_FALSE(sceneEffects(4).shadows);
  envParam.reflection = 30;
  EXPECT_TRUE(sceneEffects(5).mirror);
  EXPECT_TRUE(sceneEffects(5).shadows);
  EXPECT_TRUE(sceneEffects(2).shadows);
  EXPECT_FALSE(sceneEffects(2).mirror);
  vtl.developerSwitch4 = true;
  EXPECT_FALSE(sceneEffects(5).mirror || sceneEffects(5).shadows) << "plain rendering";
  vtl.developerSwitch4 = false;
  envParam = saved;
}

}  // namespace
