// The main window under Xvfb: the real program leaves the state files of its dialogs at close,
// a first start takes the user's name into Skat's options, and a Skat list started in the
// shell probe shows the bidding row of the decision panel, whose button a real click (xdotool)
// answers. Dialog and element numbers come from the shell's own build, made here without a
// window.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/ppm_picture.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

namespace fs = std::filesystem;

namespace {
using program_copy::readAll;
using program_copy::waitFor;
}  // namespace

// Each expected file is looked up by dialog number, so the build made in this process must number
// its dialogs as the running program does.
TEST_F(ShellGL, TheProgramLeavesTheStateFilesOfItsDialogsAtClose) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  ASSERT_TRUE(program.startProgram());
  ASSERT_EQ(program.close(), 0) << "the close request was not answered with an orderly end";
  // Two numbers are pinned because settings() builds its paths from them: dialog 19 is di_19.dco.
  // A dialog built earlier or later in the order would shift them and stop the test here.
  ASSERT_EQ(dlgGameOptions[gidSkat], 19);
  ASSERT_EQ(dlgDisplay, 21);
  int kept = 0;
  // Counts the shell's dialogs from 1; with the engine's 7 in front, n = 1 is dialog 8 and n = 58
  // is dialog 65.
  for (int32_t n = 1; n <= 58; n++) {
    const int32_t d = n + kEngineDialogs;
    if (!keepsState(d)) continue;
    kept++;
    EXPECT_TRUE(fs::exists(program.settings(d))) << "dialog " << d << " \"" << dialogOf(d).title.view() << "\"";
  }
  // Keeps the loop from passing emptily, should keepsState() turn most dialogs away.
  EXPECT_GT(kept, 40);
  const std::string errors = readAll(program.root / "app/errors.txt");
  EXPECT_EQ(errors.find("ERROR IN"), std::string::npos) << errors;
}

TEST_F(ShellGL, AFirstStartTakesTheUsersNameAndGenderIntoSkatsOptions) {
  // With true the copied vtlopt.dco is not marked, so the program takes this start as its first.
  ShellRun program(true);
  ASSERT_TRUE(program.startProgram({{"USER", "Anna"}}));
  // The options are read from the state file, which is there only after the orderly end.
  ASSERT_EQ(program.close(), 0);
  const int32_t d = dlgGameOptions[gidSkat];
  ASSERT_TRUE(loadDialogState(d, program.settings(d).string(), 0)) << "di_19.dco reads back";
  EXPECT_EQ(getElementText(d, elPlayerNameEdit[gidSkat]), "Anna");
  EXPECT_EQ(elementOf(d, elGenderList[gidSkat]).TopIndex, 1)
      << "Anna is a woman's name; element " << elGenderList[gidSkat] << " in:\n"
      << readAll(program.settings(d));
}

TEST_F(ShellGL, ASkatListShowsTheBiddingRowAndARealClickAnswersIt) {
  ShellRun probe(false);
  const fs::path report = probe.root / "probe.txt";
  probe.start(SKAT_SHELL_PROBE, {{"SKAT_SEED", "7"}, {"SKAT_PROBE_REPORT", report.string()}});
  ASSERT_TRUE(waitFor([&] { return readAll(report).find("SHOWN") != std::string::npos; }, 90))
      << "no two-option decision was shown:\n"
      << readAll(report);

  struct Button {
    int i = 0, value = 0, x = 0, y = 0;
  };
  std::vector<Button> buttons;
  std::istringstream lines(readAll(report));
  // Reads word by word and passes over other entries: "BUTTON 1 18 300 200" gives i 1, value 18, x
  // 300, y 200.
  for (std::string word; lines >> word;) {
    Button b;
    if (word == "BUTTON" && lines >> b.i >> b.value >> b.x >> b.y) buttons.push_back(b);
  }
  ASSERT_GE(buttons.size(), 2u);
  // The decision's two options are the last two buttons reported; the size check above keeps these
  // indices from wrapping below zero.
  const Button yes = buttons[buttons.size() - 2], no = buttons[buttons.size() - 1];

  PpmPicture before, shown;
  ASSERT_TRUE(before.read(probe.root / "before.ppm"));
  ASSERT_TRUE(shown.read(probe.root / "decision.ppm"));
  ASSERT_EQ(before.width, shown.width);
  for (const Button& b : {yes, no})
    EXPECT_GT(shown.difference(before, b.x, b.y), 30) << "option " << b.i << " is drawn at " << b.x << "," << b.y;

  const std::string window = xdotool("search --name 'Skat shell probe'");
  ASSERT_FALSE(window.empty());
  // xdotool prints one window id per line; the first is taken, or the whole text if it has no line
  // break.
  const std::string id = window.substr(0, window.find('\n'));
  // Each step of the click waits until the probe saw it.
  const auto pointerIs = [&](const std::string& state) {
    return waitFor(
        [&] {
          // Only the newest POINTER entry counts, and its whole line must match, so an earlier
          // position cannot satisfy the wait.
          const std::string text = readAll(report);
          const size_t at = text.rfind("POINTER ");
          return at != std::string::npos && text.compare(at, text.find('\n', at) - at, "POINTER " + state) == 0;
        },
        30);
  };
  // Goes to one pixel left of the target, then steps right by one, so the pointer arrives on the
  // button with a movement.
  xdotool("mousemove --window " + id + " " + std::to_string(yes.x - 1) + " " + std::to_string(yes.y));
  xdotool("mousemove_relative -- 1 0");
  const std::string place = std::to_string(yes.x) + " " + std::to_string(yes.y);
  EXPECT_TRUE(pointerIs(place + " 0")) << readAll(report);
  xdotool("mousedown 1");
  // The release waits for the reported press; sent at once, it could come before the probe had
  // noted the button down.
  EXPECT_TRUE(pointerIs(place + " 1")) << readAll(report);
  xdotool("mouseup 1");
  // The expected value comes from the button's own report, so a value of 18 asks for "ANSWER 2 0
  // 18".
  const std::string expected = "ANSWER 2 0 " + std::to_string(yes.value);
  EXPECT_TRUE(waitFor([&] { return readAll(report).find(expected) != std::string::npos; }, 20))
      << "expected \"" << expected << "\" in:\n"
      << readAll(report);
  EXPECT_EQ(probe.close(), 0);
}
