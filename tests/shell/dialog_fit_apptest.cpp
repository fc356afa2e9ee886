// Every dialog the shell builds, measured as the looks draw it with the program's own font
// widths, at 640 x 480 and 1024 x 768: no caption runs past its button or frame, no two
// visible elements of one page lie on each other, except where the layout puts them so on
// purpose (screen_checks.h), every selector's arrows and knob stand on its own row, each of its
// entries shows between its arrows, and every table's cells stand on their rows. Dialogs added later are walked as well.
#include <gtest/gtest.h>

#include "core/game_names.h"
#include "engine/message_box.h"
#include "shell/options_frame.h"
#include "tests/shell/screen_checks.h"

namespace {

using namespace screen_checks;

class DialogFitTest : public ScreenTest {};

TEST_F(DialogFitTest, CaptionsFitAndElementsLieApartInEveryDialog) {
  ASSERT_GT(vtl.diags.count(), 20) << "the shell's dialogs were built";
  std::vector<Finding> found;
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
    const std::string size = atSize(w, h);
    for (int32_t d = 1; d <= vtl.diags.count(); d++) checkDialog(d, found, size);
  }
  for (const Finding& f : found) ADD_FAILURE() << f.text;
}

// The game menu takes the chosen game's name as its large title: the longest names ("Schwarzer
// Peter", "Sechsundsechzig") show whole and inside the menu's panel.
TEST_F(DialogFitTest, EveryGamesMenuTitleShowsWholeInsideTheMenu) {
  std::vector<Finding> found;
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
    const std::string size = atSize(w, h);
    for (TGameId g = 0; g < gidNone; g++) {
      selectGame(g, 0);
      checkDialog(dlgMainMenu, found, size + " " + gameNames[g]);
    }
  }
  selectGame(gidSkat, 0);
  for (const Finding& f : found) ADD_FAILURE() << f.text;
}

}  // namespace

namespace {

// A lost Skat game's result, as the result box wraps it by measure and its label (as wide as
// the box makes it) then lays it out: every measured line stays one line, and no word ("480")
// stands alone on a line of its own.
TEST_F(DialogFitTest, AResultBoxShowsTheMeasuredLinesAsTheyWereBroken) {
  const std::string text =
      "Tester verliert mit 45 Augen.\r\rOhne 4 Spiel 5 mal Grand ergibt 120 - Kontra 240 - Re 480 verloren, "
      "z\xe4hlt doppelt: 960.";
  const int32_t width = roundEven(92 / vtl.textFactor);  // the box's text element, as a result box sets it
  int32_t breaks = 0;
  const std::vector<std::string> lines = labelLines(boxBreakLines(text, width, breaks), width);
  std::string shown;
  for (const std::string& l : lines) shown += "[" + l + "]";
  EXPECT_EQ(int32_t(lines.size()), breaks + 1) << shown;
  for (const std::string& l : lines) EXPECT_TRUE(l.empty() || l.find(' ') != std::string::npos) << shown;
}

}  // namespace
