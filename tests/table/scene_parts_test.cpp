// Parts of the table scene decided without drawing: the backdrop's picture, repeat and place,
// and where the meld highlight shows.
#include <gtest/gtest.h>

#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/window_layout.h"
#include "shell/game_dialogs.h"
#include "table/card_effects.h"
#include "table/scene.h"
#include "table/table_pictures.h"
#include "tests/table/table_fixture.h"

namespace {

class SceneParts : public TableTest {
 protected:
  void TearDown() override {
    resetWindowLayout();
    backdropTexture = floorTexture = 0;
    TableTest::TearDown();
  }
};

// In the view from above the room's floor repeats k x aspect x 3/4 x 1.4 times (k by the room);
// in the other views the room's picture shows once. Both cover the window with the aspect
// class's margins.
TEST_F(SceneParts, TheBackdropRepeatsTheFloorByRoomAndAspect) {
  struct Case {
    const char* what;
    int32_t view, room;
    double aspect;
    int32_t marginX, marginY;
    bool floor;
    float repeat;
  } cases[] = {
      {"from above, room 1, 4:3", 1, 1, 4.0 / 3, 2, 1, true, 4},      // 4.2
      {"from above, room 2, 4:3", 1, 2, 4.0 / 3, 2, 1, true, 7},      // 7.0
      {"from above, room 4, 4:3", 1, 4, 4.0 / 3, 2, 1, true, 3},      // 2.8
      {"from above, room 3, 16:9", 1, 3, 16.0 / 9, 140, 110, true, 6},  // 5.6
      {"from above, room 2, 16:10", 1, 2, 16.0 / 10, 90, 68, true, 8},  // 8.4
      {"from above, room 4, 16:10", 1, 4, 16.0 / 10, 90, 68, true, 3},  // 3.36
      {"side view, room 2, 16:9", 2, 2, 16.0 / 9, 140, 110, false, 1},
      {"normal view, room 1, 4:3", 0, 1, 4.0 / 3, 2, 1, false, 1},
  };
  backdropTexture = 41;
  floorTexture = 42;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    envParam.perspective = c.view;
    envParam.roomNo = c.room;
    screenAspect = c.aspect;
    windowLayout.wideMarginX = c.marginX;
    windowLayout.wideMarginY = c.marginY;
    const TBackdropPicture b = backdropPicture();
    EXPECT_EQ(b.texture, c.floor ? 42 : 41);
    EXPECT_FLOAT_EQ(b.repeat, c.repeat);
    EXPECT_EQ(b.x, -c.marginX);
    EXPECT_EQ(b.y, -c.marginY);
    EXPECT_EQ(b.width, 808 + 2 * c.marginX);
    EXPECT_EQ(b.height, 608 + 2 * c.marginY);
  }
}

// Over the live table, the game list and the engine's message box (a game's result), never
// over the shell's message panel or while the help panel is open.
TEST_F(SceneParts, TheMeldHighlightShowsOverTheTableTheListAndTheEnginesBox) {
  const int32_t saved[] = {dlgGameList, dlgMessage, dlgHelpPanel};
  const int32_t savedBox = vtl.boxDialog, savedTop = vtl.topDialog;
  dlgGameList = 5;
  dlgMessage = 6;
  dlgHelpPanel = 0;
  vtl.boxDialog = 7;
  struct Case {
    const char* what;
    uint8_t mode;
    int32_t top;
    bool shown;
  } cases[] = {
      {"live table", 1, 0, true},      {"result box", 2, 7, true}, {"game list", 2, 5, true},
      {"message panel", 2, 6, false},  {"nothing on top", 2, 0, false},
  };
  for (const Case& c : cases) {
    screenMode = c.mode;
    vtl.topDialog = c.top;
    EXPECT_EQ(meldHighlightShown(), c.shown) << c.what;
  }
  screenMode = 0;
  vtl.topDialog = savedTop;
  vtl.boxDialog = savedBox;
  dlgGameList = saved[0];
  dlgMessage = saved[1];
  dlgHelpPanel = saved[2];
}

}  // namespace
