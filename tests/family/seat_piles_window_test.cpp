// The per-seat piles of Go Fish (the books) and Old Maid (the laid pairs) on the table: each
// lies face down like the stock whose places it takes, so its back shows (the computer seats'
// piles drew only their faces, turned to the cloth, and vanished), and inside the window in
// both views (the user's pile lay half beyond the left edge seen from the side).
#include <algorithm>
#include <string>

#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "table/card_window_points.h"
#include "table/draw_stacks.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "tests/family/war_fixture.h"

namespace {

class SeatPilesWindowTest : public FamilyTableFixture {
 protected:
  void TearDown() override {
    screenMode = 0;
    envParam.perspective = 0;
    FamilyTableFixture::TearDown();
  }
};

TEST_F(SeatPilesWindowTest, EverySeatsPileShowsItsBackInsideTheWindow) {
  for (const TGameId game : {gidGoFish, gidOldMaid})
    for (const int seats : {2, 4, 6})
      for (const int view : {1, 2}) {
        SCOPED_TRACE(std::string(game == gidGoFish ? "Go Fish" : "Old Maid") + " with " + std::to_string(seats) +
                     " seats, " + (view == 1 ? "from above" : "from the side"));
        resetTable(seats);
        cg.gameId = game;
        screenMode = 1;
        envParam.perspective = view;
        for (int s = 1; s <= stackCount; s++) put(s, "");
        for (int s = 1; s <= seats; s++) put(s, "c7 c8 c9 cJ cQ");
        put(11, "d7 d8 d9");
        buildTableLayout(false);
        for (int s = 1; s <= seats; s++) {
          const int pile = s + 14;
          put(pile, "h7 s7 h8 s8");
          double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
          for (int i = 1; i <= 4; i++)
            for (const card_window::TPoint& p : card_window::cardNdcQuad(pile, i))
              x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
          EXPECT_TRUE(x0 >= -1 && x1 <= 1 && y0 >= -1 && y1 <= 1)
              << "seat " << s << "'s pile at " << x0 << ".." << x1 << " x " << y0 << ".." << y1;
          drawPass = 0;
          const TDrawRequest top = cardDrawRequest(pile, 4, 2);
          EXPECT_TRUE(top.back && !top.front) << "seat " << s << "'s pile lies face down and shows its back";
        }
      }
}

}  // namespace
