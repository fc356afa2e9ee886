// The state a still table is known by: what the driver sets again every tick stays out of it,
// whatever the cards are drawn from is in it.
#include "table/table_state_key.h"

#include <functional>
#include <vector>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/game_dialogs.h"
#include "tests/table/table_fixture.h"

class TableStateKeyTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    savedPanel = dlgIPanel;
    dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
    button = addSimpleElement(1, 10, 10, "x");
  }
  void TearDown() override {
    dlgIPanel = savedPanel;
    TableTest::TearDown();
  }
  std::vector<unsigned char> key() {
    std::vector<unsigned char> out;
    tableStateKey(out);
    return out;
  }
  int32_t savedPanel = 0, button = 0;
};

TEST_F(TableStateKeyTest, TheStepClockStaysOutAndWhatTheCardsAreDrawnFromCounts) {
  const std::vector<unsigned char> before = key();
  cg.gs.lastStepTick += 17;
  cg.gs.msSinceStep += 17;
  cg.gs.voicePlaying = 1;
  EXPECT_EQ(key(), before) << "the driver sets the step clock and the sound flag every tick";

  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      // A hand card's shade follows the fade of the panel button that stands for it.
      {"a panel button fading", [&] { elementOf(dlgIPanel, button).showAnim.progress = 0.5f; }},
      {"a panel button hidden", [&] { setElementShown(dlgIPanel, button, 0); }},
      {"a card on a stack", [&] { sp[1].count = 1; }},
      {"the game's step", [&] { cg.gs.step++; }},
      {"a hovered card", [&] { hoveredCard = 2; }},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> earlier = key();
    c.change();
    EXPECT_NE(key(), earlier) << c.what;
  }
}
