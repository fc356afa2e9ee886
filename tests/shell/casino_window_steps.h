// The steps the casino window tests share: the program started from a copy of its folder with
// a fixed seed and the game's "Standardregeln" with some options changed, then "Neues Spiel",
// "Einzelspiel" and the start button; presses that wait until a whole frame saw the pointer and
// return once the program saw the press and the release.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "tests/shell/window_steps.h"

class CasinoWindowSteps : public WindowSteps {
 protected:
  using Apply = void (*)(int32_t dialog);

  // The press comes once a whole frame has seen the pointer rest on the spot; it returns once
  // the program has seen the press and the release, so no press is still on its way when the
  // next look at the table decides what to press (a loaded machine takes a while).
  void press(Point p) {
    xdotool("mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    xdotool("mousemove_relative -- 1 0");
    const bool rests = program_copy::waitFor(
        [&] {
          const Point at = fresh().pointer;
          return std::abs(at.x - (p.x + 1)) <= 1 && std::abs(at.y - p.y) <= 1;
        },
        30);
    EXPECT_TRUE(rests) << "the pointer never rested at " << p.x << "," << p.y;
    xdotool("mousedown 1");
    EXPECT_TRUE(program_copy::waitFor([&] { return fresh().buttonDown == 1; }, 30)) << "the press at " << p.x << "," << p.y;
    xdotool("mouseup 1");
    EXPECT_TRUE(program_copy::waitFor([&] { return fresh().buttonDown == 0; }, 30)) << "the release at " << p.x << "," << p.y;
  }
  const Report& fresh() { return reader->now(); }

  // The game's preset with `apply`'s options changed, as the program's state of the dialog.
  static void writeChangedOptions(ShellRun& program, TGameId game, Apply apply) {
    const int32_t d = dlgGameOptions[game];
    const fs::path settings = program.settings(d);
    const fs::path preset = settings.parent_path() / ("di_" + std::to_string(d) + "_def.dco");
    ASSERT_TRUE(loadDialogState(d, preset.string(), 0)) << preset;
    apply(d);
    saveDialogState(d, settings.string());
  }

  // Starts `name` (as --game takes it) with the changed options and the deals of `seed`, and
  // opens its options dialog through "Neues Spiel" and "Einzelspiel".
  void openOptions(ShellRun& program, TGameId game, const char* name, Apply apply, int seed = 7,
                   std::vector<std::pair<const char*, std::string>> env = {}) {
    ASSERT_TRUE(program.markedSecond);
    program.writeFastDisplay();
    writeChangedOptions(program, game, apply);
    if (::testing::Test::HasFatalFailure()) return;
    env.emplace_back("SKAT_SEED", std::to_string(seed));
    launch(program, name, env);
    if (::testing::Test::HasFatalFailure()) return;
    reader = std::make_unique<window_report::ReportReader>(report);
    clickElement(dlgMainMenu, elMainMenuNewGame);
    ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
    clickElement(dlgNewGame, elNewGameSingle);
    ASSERT_TRUE(waitForTop(dlgGameOptions[game])) << "\"Einzelspiel\" did not open the options of " << name << tail();
  }
  // The options dialog's start button, pressed again only while the menus still show: the
  // options stay the top dialog while they fade out over the started table, and a press there
  // would reach the table beneath.
  void startFromOptions(TGameId game) {
    const int32_t options = dlgGameOptions[game];
    ASSERT_TRUE(program_copy::waitFor(
        [&] {
          clickElement(options, 2);
          return program_copy::waitFor([&] { return fresh().topDialog != options || fresh().screenMode != 0; }, 5);
        },
        30))
        << tail();
  }

  std::unique_ptr<window_report::ReportReader> reader;
};
