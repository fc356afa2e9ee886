// The window-test steps that drive the real program: start it on a game's main menu with
// its report and frame dump, click elements at the places of the shell's window-less build
// or at places the report gives, wait for a dialog on top, take a screenshot.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"
#include "tests/support/ppm_picture.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

// The last flying-card count of the start screen the report gives (frames / 30), or -1.
inline int menuCardCount(const std::string& report) {
  int n = -1;
  for (size_t at = report.find("MENUCARDS "); at != std::string::npos; at = report.find("MENUCARDS ", at + 1))
    if (at == 0 || report[at - 1] == '\n') n = std::atoi(report.c_str() + at + 10);
  return n;
}

class WindowSteps : public ShellGL {
 protected:
  using Point = window_report::Point;
  using Report = window_report::Report;

  static Point centre(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * window_report::kWindowWidth / 807.0),
            int((dlg.y + el.y + el.height / 2.0) * window_report::kWindowHeight / 607.0)};
  }

  // Starts the program on the main menu of the game named by `game` ("--game").
  void launch(ShellRun& program, const std::string& game, std::vector<std::pair<const char*, std::string>> env = {}) {
    report = program.root / "report.txt";
    dump = program.root / "frame.ppm";
    env.emplace_back("SKAT_FRAME_DUMP", dump.string());
    env.emplace_back("SKAT_TEST_REPORT", report.string());
    program.startArgs("./skat", {"--game", game}, env);
    ASSERT_TRUE(program_copy::waitFor([&] { return fs::exists(dump); }, 60)) << "no first frame";
    ASSERT_TRUE(program_copy::waitFor([&] { return now().topDialog == dlgMainMenu; }, 30))
        << "the main menu did not come up:\n"
        << program_copy::readAll(report);
    pid = program.pid;
    ASSERT_TRUE(program_copy::waitFor(
        [&] {
          const std::string ids = xdotool("search --onlyvisible --pid " + std::to_string(pid));
          window = ids.substr(0, ids.find('\n'));
          return !window.empty();
        },
        30))
        << "the window is not shown";
  }
  // A click at p that waits until the program saw each step (see window_report::clickAndWait).
  void click(Point p) {
    EXPECT_TRUE(window_report::clickAndWait(window, [this] { return now(); }, p)) << p.x << ", " << p.y << tail();
  }
  void clickElement(int32_t d, int32_t e) {
    ASSERT_NE(e, 0);
    click(centre(d, e));
  }
  std::string text() const { return program_copy::readAll(report); }
  Report now() const { return Report(text()); }
  std::string tail() const {
    const std::string all = text();
    return "\nthe report ends:\n" + all.substr(all.size() > 2500 ? all.size() - 2500 : 0);
  }
  bool waitForTop(int32_t d) {
    return program_copy::waitFor([&] { return now().topDialog == d; }, 30);
  }
  PpmPicture shot() {
    PpmPicture p;
    const fs::path next = dump.string() + "." + std::to_string(++shots);
    ::kill(pid, SIGUSR1);
    program_copy::waitFor([&] { return p.read(next); }, 30);
    return p;
  }
  // What the program noted of the frame last shot, in the report's words (e.g. its chips).
  Report lastShotNote() const { return Report(program_copy::readAll(dump.string() + "." + std::to_string(shots) + ".txt")); }

  fs::path report, dump;
  std::string window;
  pid_t pid = -1;
  int shots = 0;
};
