// The meld table on screen: the walk over stack 12 meld by meld, which melds take picks, the
// shading of the other side's melds, the thinned closed canasta, and the effects and labels
// drawn on meld and stock cards.
#include <cmath>

#include "core/game_state.h"
#include "engine/engine_options.h"
#include "engine/env_param.h"
#include "games/rummy/meld_table.h"
#include "table/card_effects.h"
#include "table/draw_stacks.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "tests/table/table_fixture.h"

namespace {

// These tests put melds on an empty two-seat Canasta table and ask the drawing functions what they
// would show, without rendering a frame. Laying a meld fills k12 and stack 12 together, each card
// linked both ways, because the walk goes from meld positions to slots. Most tests then change one
// global, such as the step, the pass or the detail level, and ask again. The facts about the meld
// table have to be read anew after such a change, before a draw request is made.
class MeldDrawingTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    setGame(gidCanasta, 2);
    buildTableLayout(true);
    k12 = Tk12Container{};
    k12.clear();
    clearStack(12);
    cg.gs.meldTableInUse = 1;
    cg.gs.akspieler = 1;
    cg.gs.step = 5;
  }
  // The tests set these globals directly and they outlive the fixture, so a pass, shade mode or
  // detail level left behind would reach the next test.
  void TearDown() override {
    k12 = Tk12Container{};
    cg.gs.meldTableInUse = 0;
    drawPass = 0;
    pickNamesMode = 0;
    appopt.effectLevelLow = appopt.effectLevelMedium = false;
    envParam.shadeMode = 0;
    cg.gs.bl = TDecisionBlock{};
    TableTest::TearDown();
  }
  static void clearStack(int32_t s) {
    sp[s].count = 0;
    // Goes up to the capacity, not just the count, so that no old meld number or moving flag waits
    // in a slot that a later lay fills again.
    for (int32_t i = 1; i <= slotCapacity; i++) sp[s].slots[i] = TCardSlot{};
  }
  // Lays `cards` down as a new meld of `seat` in the next slots of stack 12; its number.
  static int32_t lay(int32_t seat, const std::string& cards) {
    // The laying seat is the one to move only while the meld is added; afterwards seat 1 is again,
    // as the checks expect. Seat 1's melds number from 1, seat 2's from 21.
    cg.gs.akspieler = seat;
    const THand h = handOf(cards);
    const int32_t n = k12.addMeld(seat, h.anz);
    cg.gs.akspieler = 1;
    for (int32_t p = 1; p <= h.anz; p++) {
      const int32_t slot = ++sp[12].count;
      k12.melds[n].k[p] = h.k[p];
      // In k12 the card's hi holds its slot in stack 12, and the slot names the meld and position
      // in return. For a second meld of three, positions 1 to 3 get slots 4 to 6.
      k12.melds[n].k[p].hi = static_cast<int16_t>(slot);
      sp[12].slots[slot].card = h.k[p];
      sp[12].slots[slot].meldNo = n;
      sp[12].slots[slot].meldPos = p;
    }
    return n;
  }
  // Each step reads "meld:slot", so "21:4" is slot 4 as a card of meld 21.
  static std::string walkText(const TMeldWalk& w) {
    std::string out;
    for (int32_t j = 1; j <= w.steps; j++) out += std::to_string(w.meld[j]) + ":" + std::to_string(w.slot[j]) + " ";
    return out;
  }
  static bool drawn(int32_t slot, int32_t sweep = 2) {
    // Read on each call, since the tests change selection, step or detail between two calls.
    readMeldTableFacts();
    const TDrawRequest r = cardDrawRequest(12, slot, sweep);
    return r.front || r.back;
  }
};

TEST_F(MeldDrawingTest, TheWalkGoesMeldByMeldForwardsOrBackwards) {
  lay(1, "cK hK dK");
  lay(2, "c8 h8 d8");
  TMeldWalk w;
  buildMeldWalk(false, sp[12].count, w);
  EXPECT_EQ(walkText(w), "1:1 1:2 1:3 21:4 21:5 21:6 ");
  buildMeldWalk(true, sp[12].count, w);
  EXPECT_EQ(walkText(w), "21:6 21:5 21:4 1:3 1:2 1:1 ") << "the side view starts behind the other side";
  buildMeldWalk(true, 5, w);
  EXPECT_EQ(walkText(w), "21:5 21:4 1:3 1:2 1:1 ") << "a slot beyond the count is skipped";
  // Past the walk the plain order takes over; a position naming another meld's card, or a
  // slot beyond the count, draws nothing.
  EXPECT_EQ(meldWalkSlot(w, 6, 4), 4);
  // Position 2 of meld 1 now points at slot 5, which belongs to meld 21. That step yields 0, while
  // step 1 next to it still finds its card.
  k12.melds[1].k[2].hi = 5;
  buildMeldWalk(false, sp[12].count, w);
  EXPECT_EQ(meldWalkSlot(w, 2, 2), 0);
  EXPECT_EQ(meldWalkSlot(w, 1, 1), 1);
  // Slot 40 lies far beyond the six cards on the table.
  k12.melds[1].k[3].hi = 40;
  buildMeldWalk(false, sp[12].count, w);
  EXPECT_EQ(meldWalkSlot(w, 3, 3), 0);
}

TEST_F(MeldDrawingTest, OnlyMeldsTheSelectionFitsTakePicks) {
  lay(1, "cK hK dK");
  lay(2, "c8 h8 d8");
  fill(1, "sK c7");
  // A raised hand card is one that is moving with animation type 1; it counts as the selection
  // here.
  sp[1].slots[1].moving = 1;
  sp[1].slots[1].animType = 1;  // the king is raised
  cg.gs.bl.pilesSelectable = 1;
  cg.gs.bl.pileA = 12;
  // In the pick pass a card that is drawn is one that can be picked, so drawn() answers whether
  // the meld takes the click.
  drawPass = 1;
  pickNamesMode = 1;
  EXPECT_TRUE(drawn(2)) << "the king fits the own kings";
  EXPECT_FALSE(drawn(5)) << "not the other side's eights";
  // The animation type stays 1, so clearing the moving flag alone is enough to end the selection.
  sp[1].slots[1].moving = 0;
  EXPECT_FALSE(drawn(2)) << "nothing raised, nothing to lay off";
}

TEST_F(MeldDrawingTest, TheOtherSidesMeldsAreShadedOutsideTheEndOfAHand) {
  lay(1, "cK hK dK");
  lay(2, "c8 h8 d8");
  envParam.shadeMode = 2;
  struct Case {
    int32_t step, slot;
    bool shaded;
  };
  // Slot 2 is an own king and slot 5 an eight of the other side. Only the eight is shaded in step
  // 5, and in steps 9 and 10 it is shown plainly too.
  for (const Case& c : {Case{5, 2, false}, Case{5, 5, true}, Case{9, 5, false}, Case{10, 5, false}}) {
    cg.gs.step = c.step;
    readMeldTableFacts();
    EXPECT_EQ(cardDrawRequest(12, c.slot, 2).shade, c.shaded) << "step " << c.step << " slot " << c.slot;
  }
}

TEST_F(MeldDrawingTest, TheLowestDetailDrawsEveryOtherCardOfALongMeld) {
  lay(1, "cK hK dK sK cK hK dK");
  appopt.effectLevelLow = appopt.effectLevelMedium = true;
  // Counted back from the last card, so the top one stays visible: of seven cards, positions 7, 5,
  // 3 and 1 are drawn.
  for (int32_t p = 1; p <= 7; p++) EXPECT_EQ(drawn(p), (7 - p) % 2 == 0) << "position " << p;
  // The medium flag is still set, so it does not thin the meld by itself.
  appopt.effectLevelLow = false;
  for (int32_t p = 1; p <= 7; p++) EXPECT_TRUE(drawn(p)) << "position " << p;
}

TEST_F(MeldDrawingTest, SlidingMeldCardsHopOnlyWhenTheyMoveOn) {
  struct Case {
    int32_t p, pNew;
    bool swap;
    float hop;
  };
  // Halfway through the slide a card going from position 2 to 3 is 336 high, and 756 when swapped.
  // One that stays or moves back to a lower position does not rise.
  for (const Case& c : {Case{2, 2, false, 0}, Case{2, 3, false, 0.8f * 420}, Case{3, 2, false, 0},
                        Case{2, 3, true, 1.8f * 420}})
    EXPECT_NEAR(meldSlideHop(0.5f, c.p, c.pNew, c.swap, 1), c.hop, 0.01f) << c.p << "->" << c.pNew;
  // At both ends of the slide the hop is zero, so the card leaves and lands without a jump.
  EXPECT_NEAR(meldSlideHop(0, 2, 3, false, 0), 0, 0.01f);
  EXPECT_NEAR(meldSlideHop(1, 2, 3, false, 0), 0, 0.01f);
}

TEST_F(MeldDrawingTest, TheStockCountShowsFromTenCardsDown) {
  fill(11, "c7 c8 c9 c10 cJ cQ cK cA s7 s8 s9 s10");
  EXPECT_FALSE(canastaStockCountShown(10, true)) << "twelve cards: the top is card 12";
  fill(11, "c7 c8 c9 c10 cJ cQ cK cA s7 s8");
  EXPECT_TRUE(canastaStockCountShown(10, true));
  EXPECT_FALSE(canastaStockCountShown(10, false)) << "on the back only";
  EXPECT_FALSE(canastaStockCountShown(9, true));
  sp[11].slots[10].moving = 1;
  sp[11].slots[10].animType = 2;  // the top card flies away: the card below counts
  EXPECT_FALSE(canastaStockCountShown(10, true));
  EXPECT_TRUE(canastaStockCountShown(9, true));
  // Slot 9 showed the count a moment ago; outside Canasta it shows none.
  setGame(gidRomme, 2);
  EXPECT_FALSE(canastaStockCountShown(9, true));
}

TEST_F(MeldDrawingTest, OtherSeatsMeldsCarryTheirOwnersNumber) {
  lay(1, "cK hK dK");
  lay(2, "c8 h8 d8");
  // Slots 1 to 3 are the own meld and 4 to 6 the other seat's, so slots 3 and 6 are the two last
  // cards.
  EXPECT_EQ(meldOwnerLabel(3), 0) << "the user's own meld has no number";
  EXPECT_EQ(meldOwnerLabel(6), 2) << "on the last card";
  EXPECT_EQ(meldOwnerLabel(5), 0);
}

}  // namespace

TEST_F(MeldDrawingTest, OnlyTheFaceOfAMeldsFirstCardSeenFromTheSideDrawsItsPlate) {
  lay(1, "c7 h7 d7");
  // The first row meets every condition for a plate, and each later row breaks exactly one of
  // them, so a failing row names the condition that was lost.
  struct Case {
    const char* what;
    int32_t perspective, pass, slot;
    bool backSide;
    int32_t texture;
    bool inUse, plate;
  } cases[] = {
      {"first card, side view", 2, 0, 1, false, 5, true, true},
      {"second card", 2, 0, 2, false, 5, true, false},
      {"view from above", 1, 0, 1, false, 5, true, false},
      {"mirror pass", 2, 4, 1, false, 5, true, false},
      {"pick pass", 2, 1, 1, false, 5, true, false},
      {"back side", 2, 0, 1, true, 5, true, false},
      {"no texture", 2, 0, 1, false, 0, true, false},
      {"meld table not in use", 2, 0, 1, false, 5, false, false},
  };
  for (const Case& c : cases) {
    envParam.perspective = c.perspective;
    cg.gs.meldTableInUse = c.inUse ? 1 : 0;
    EXPECT_EQ(meldPlateIteration(12, c.slot, c.backSide, c.pass, c.texture), c.plate) << c.what;
  }
  EXPECT_FALSE(meldPlateIteration(11, 1, false, 0, 5)) << "the stock";
}
