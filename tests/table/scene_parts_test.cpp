// Parts of the table scene decided without drawing: where the meld highlight shows.
#include <gtest/gtest.h>

#include "engine/engine_form.h"
#include "engine/window_layout.h"
#include "shell/game_dialogs.h"
#include "shell/shell_state.h"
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
