// Where Rommé's and Gin Rummy's melds and the hands laid open at a hand's end land in the
// window, worked out from their poses through the table's camera (no window needed): seen from
// the side and from above, every meld card lies inside the window and beside the side seats'
// fanned hands, and a hand laid open lies inside the window with each card's index corner
// beside the next card.
#include <algorithm>
#include <string>

#include "engine/screen_mode.h"
#include "games/rummy/romme_state.h"
#include "table/card_window_points.h"
#include "table/table_game_hooks.h"
#include "table/table_layout.h"
#include "table/table_questions.h"
#include "tests/rummy/canasta_fixture.h"

namespace {

struct TBox {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;  // normalised device coordinates
  void add(const card_window::TQuad& q) {
    for (const card_window::TPoint& p : q) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  bool inside() const { return x0 >= -1 && x1 <= 1 && y0 >= -1 && y1 <= 1; }
  bool meets(const TBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

TBox cardBox(int stack, int index) {
  TBox b;
  b.add(card_window::cardNdcQuad(stack, index));
  return b;
}

std::string where(const TBox& b) {
  return std::to_string(b.x0) + ".." + std::to_string(b.x1) + " x " + std::to_string(b.y0) + ".." + std::to_string(b.y1);
}

// Rommé with four seats or Gin Rummy with two, on the screen in a view, every seat holding a
// hand of `cards`.
class MeldWindowTest : public CanastaTest {
 protected:
  void TearDown() override {
    screenMode = 0;
    CanastaTest::TearDown();
  }
  void table(bool gin, int view, const char* cards) {
    screenMode = 1;
    cg.gameId = gidRomme;
    rommeArea().ginRummy = gin ? 1 : 0;
    seats(gin ? 2 : 4);
    envParam.perspective = view;
    for (int s = 1; s <= playerCount; s++) giveHand(s, cards);
    buildTableLayout(false);
    cg.gs.meldTableInUse = 1;
  }
  // The meld cards placed as the drawing places them each frame.
  static void placeMeldCards() {
    for (int i = 1; i <= sp[12].count; i++) {
      TCardSlot& c = sp[12].slots[i];
      meldTableCardTarget(c.meldNo, c.meldPos, i, 0, c);
    }
  }
  static TBox handBox(int seat) {
    TBox b;
    for (int i = 1; i <= sp[seat].count; i++) b.add(card_window::cardNdcQuad(seat, i));
    return b;
  }
};

// Seen from the side the other side's first row began left of the window (Gin's opponent's
// meld lay almost wholly beyond it) and ran past its right edge; seen from above it ran under
// the side seats' fans. Now every meld card shows, beside the fans.
TEST_F(MeldWindowTest, EveryMeldCardLiesInsideTheWindowAndBesideTheSideSeatsHands) {
  for (const bool gin : {true, false})
    for (const int view : {1, 2}) {
      SCOPED_TRACE(std::string(gin ? "Gin Rummy" : "Rommé") + (view == 1 ? ", from above" : ", from the side"));
      SetUp();
      table(gin, view, "c7 c8 c9 cJ cQ cK cA c10 s7 s8");
      const int others = gin ? 3 : 7;
      for (int m = 0; m < others; m++) layMeld(2 + m % (playerCount - 1), "h7 d7 s7 c7");
      layMeld(1, "h8 d8 s8");
      layMeld(1, "h9 d9 s9");
      placeMeldCards();
      for (int i = 1; i <= sp[12].count; i++) {
        const TBox b = cardBox(12, i);
        const int meld = sp[12].slots[i].meldNo;
        EXPECT_TRUE(b.inside()) << "meld " << meld << " card " << sp[12].slots[i].meldPos << " at " << where(b);
        if (gin) continue;
        for (int seat : {2, 4}) {
          EXPECT_FALSE(b.meets(handBox(seat))) << "meld " << meld << " under seat " << seat << "'s hand";
        }
      }
    }
}

// At the hand's end the other hand glides open: seen from above it reached past the window's
// top, and its narrow fan hid each card's index under the next card.
TEST_F(MeldWindowTest, AHandLaidOpenShowsEveryCardsIndexInsideTheWindow) {
  for (const int view : {1, 2}) {
    SCOPED_TRACE(view == 1 ? "from above" : "from the side");
    SetUp();
    table(true, view, "c7 c8 c9 cJ cQ cK cA c10 s7 s8");
    cg.gs.step = 10;  // the hand's end: the other hands lie open
    layOpenHandWide(2);
    sp[2].restPose = getOpenHandPos(sp[2].restPose, 2);
    const TBox first = cardBox(2, 1);
    // The index (the rank over the suit) takes a tenth of the card's width at its corner.
    const double index = (first.x1 - first.x0) / 10;
    for (int i = 1; i <= sp[2].count; i++) {
      const TBox b = cardBox(2, i);
      EXPECT_TRUE(b.inside()) << "card " << i << " at " << where(b);
      if (i > 1) {
        EXPECT_GE(b.x0 - cardBox(2, i - 1).x0, index) << "card " << i - 1 << "'s index lies under card " << i;
      }
    }
  }
}

}  // namespace
