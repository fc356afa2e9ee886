// The program started with "--game NAME" in a real window: each game's menu opens first under
// a window caption of the game's name and " Velmora"; "--game all" shows the start screen's
// ten game buttons, one of which leads to its game's menu and back, and Escape ends the
// program there; an unknown name ends the program with status 2 before any window or file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/game_id.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/game_dialogs.h"
#include "shell/game_option.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/support/ppm_picture.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

namespace {
using program_copy::readAll;
using program_copy::waitFor;

constexpr int kWindowWidth = 640, kWindowHeight = 480;

// The top dialog of the report's last screen line.
int topDialogOf(const std::string& report) {
  const size_t at = report.rfind("SCREEN ");
  if (at == std::string::npos) return 0;
  std::istringstream in(report.substr(at + 7));
  int mode = 0, top = 0;
  in >> mode >> top;
  return top;
}

// The window caption as the window system holds it (UTF-8) from the program's code page.
std::string utf8(const std::string& cp1252) {
  std::string out;
  for (unsigned char c : cp1252) {
    if (c < 0x80) {
      out += char(c);
    } else {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// The dialogs built with the game chosen first, so that the start screen's buttons are known.
class FeaturedGameGL : public ShellGL {
 protected:
  void build(TGameId g) {
    featuredGameChoice = g;
    ShellGL::SetUp();
    featuredGameChoice = gidSkat;
  }
  void SetUp() override {}
  void TearDown() override {
    featuredGameChoice = gidSkat;
    ShellGL::TearDown();
  }

  // Starts the copy with the option and waits for the first screen's top dialog.
  bool launch(ShellRun& program, const std::string& name, int32_t top) {
    report = program.root / "report.txt";
    const fs::path dump = program.root / "frame.ppm";
    program.start("./skat", {{"SKAT_SEED", "7"}, {"SKAT_FRAME_DUMP", dump.string()}, {"SKAT_TEST_REPORT", report.string()}},
                  {"--game", name});
    if (!waitFor([&] { return fs::exists(dump); }, 60)) return false;
    if (!waitFor([&] { return topDialogOf(readAll(report)) == top; }, 30)) return false;
    const std::string ids = xdotool("search --pid " + std::to_string(program.pid));
    window = ids.substr(0, ids.find('\n'));
    return !window.empty();
  }
  std::string caption() const { return trimmed(xdotool("getwindowname " + window)); }
  void clickElement(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    const int x = int((dlg.x + el.x + el.width / 2.0) * kWindowWidth / 807.0);
    const int y = int((dlg.y + el.y + el.height / 2.0) * kWindowHeight / 607.0);
    xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    xdotool("mousemove_relative -- 1 0");
    ::usleep(120000);
    xdotool("mousedown 1");
    ::usleep(100000);
    xdotool("mouseup 1");
  }
  bool waitForTop(int32_t d) {
    return waitFor([&] { return topDialogOf(readAll(report)) == d; }, 30);
  }

  fs::path report;
  std::string window;
};

}  // namespace

TEST_F(FeaturedGameGL, EachGameOpensItsMenuUnderItsCaption) {
  build(gidSkat);
  const struct {
    const char* name;
    TGameId game;
  } games[] = {{"skat", gidSkat},       {"doppelkopf", gidDoppelkopf}, {"schafkopf", gidSchafkopf},
               {"schnapsen", gidSchnapsen}, {"66", gidSechsundsechzig}, {"jass", gidJass},
               {"hearts", gidHearts},   {"maumau", gidMauMau},     {"schwimmen", gidSchwimmen},
               {"war", gidWar},         {"gofish", gidGoFish},     {"oldmaid", gidOldMaid}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.name);
    ShellRun program(false);
    ASSERT_TRUE(program.markedSecond);
    ASSERT_TRUE(launch(program, g.name, dlgMainMenu)) << "the game's menu did not come up:\n" << readAll(report);
    EXPECT_TRUE(waitFor([&] { return caption() == utf8(gameNames[g.game]) + " Velmora"; }, 30)) << caption();
    EXPECT_EQ(program.close(), 0);
    EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
  }
}

TEST_F(FeaturedGameGL, EveryGameShowsTheStartScreenWhoseHeartsButtonLeadsToItsMenuAndEscapeEnds) {
  build(gidNone);
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  ASSERT_TRUE(launch(program, "all", dlgStartScreen)) << "the start screen did not come up:\n" << readAll(report);
  int buttons = 0;
  for (TGameId g = 0; g <= gidNone; g++) buttons += elGameButtons[g] != 0 ? 1 : 0;
  EXPECT_EQ(buttons, 10);
  ::usleep(500000);
  clickElement(dlgStartScreen, elGameButtons[gidHearts]);
  ASSERT_TRUE(waitForTop(dlgMainMenu)) << "\"Hearts\" did not open its menu:\n" << readAll(report);
  clickElement(dlgMainMenu, elMainMenuBack);
  ASSERT_TRUE(waitForTop(dlgStartScreen)) << "back did not return to the start screen:\n" << readAll(report);
  xdotool("key --window " + window + " Escape");
  EXPECT_EQ(program.waitForExit(60), 0) << "Escape on the start screen ends the program";
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}

TEST(FeaturedGameStart, AnUnknownGameEndsWithStatus2AndNoWindowOrFile) {
  ShellRun program(false);
  const std::string err = (program.root / "stderr.txt").string();
  const std::string command = "cd '" + (program.root / "app").string() + "' && ./skat --game nosuch 2>'" + err + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  const std::string text = readAll(err);
  EXPECT_NE(text.find("\"nosuch\""), std::string::npos) << text;
  EXPECT_NE(text.find("skat, doppelkopf, schafkopf, canasta, romme, gin, poker, blackjack, 17und4, hearts, jass, "
                      "schnapsen, 66, maumau, schwimmen, war, gofish, oldmaid, all"),
            std::string::npos)
      << text;
  EXPECT_FALSE(fs::exists(program.root / "app/errors.txt")) << "nothing written";
  EXPECT_EQ(xdotool("search --name ' Velmora$'"), "") << "no window";
}
