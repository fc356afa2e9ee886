// The program started with "--game NAME" in a real window: each game's menu opens first under
// a window caption of the game's name and " Velmora"; "--game all" shows, under the program's
// name, the start screen's ten game buttons, one of which leads to its game's menu and back,
// and Escape ends the program there; an unknown name ends the program with status 2 before
// any window or file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/game_id.h"
#include "core/game_names.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "sound/voice_catalogue.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"
#include "tests/support/ppm_picture.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

namespace {
using program_copy::readAll;
using program_copy::waitFor;
using window_report::ProgramWindow;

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
class FeaturedGameGL : public ShellGL, protected ProgramWindow {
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
  void launch(ShellRun& program, const std::string& name, int32_t top) {
    ProgramWindow::launch(program, {"--game", name}, {{"SKAT_SEED", "7"}}, top);
  }
  std::string caption() const { return trimmed(xdotool("getwindowname " + window)); }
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
    launch(program, g.name, dlgMainMenu);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitFor([&] { return caption() == utf8(gameNames[g.game]) + " Velmora"; }, 30)) << caption();
    EXPECT_EQ(program.close(), 0);
    EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
  }
}

TEST_F(FeaturedGameGL, EveryGameShowsTheStartScreenWhoseHeartsButtonLeadsToItsMenuAndEscapeEnds) {
  build(gidNone);
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  launch(program, "all", dlgStartScreen);
  if (HasFatalFailure()) return;
  // Every game offered: the window still carries the program's name, not the executable's.
  EXPECT_TRUE(waitFor([&] { return caption() == utf8(gameNames[gidSkat]) + " Velmora"; }, 30)) << caption();
  int buttons = 0;
  for (TGameId g = 0; g <= gidNone; g++) buttons += elGameButtons[g] != 0 ? 1 : 0;
  EXPECT_EQ(buttons, 10);
  clickElement(dlgStartScreen, elGameButtons[gidHearts]);
  ASSERT_TRUE(waitForTop(dlgMainMenu)) << "\"Hearts\" did not open its menu" << tail();
  clickElement(dlgMainMenu, elMainMenuBack);
  ASSERT_TRUE(waitForTop(dlgStartScreen)) << "back did not return to the start screen" << tail();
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
  EXPECT_NE(text.find("skat, doppelkopf, schafkopf, canasta, romme, gin, poker, nolimit, potlimit, splitlimit, blackjack, "
                      "17und4, hearts, jass, "
                      "schnapsen, 66, maumau, schwimmen, war, gofish, oldmaid, all"),
            std::string::npos)
      << text;
  EXPECT_FALSE(fs::exists(program.root / "app/errors.txt")) << "nothing written";
  EXPECT_EQ(xdotool("search --name ' Velmora$'"), "") << "no window";
}

// The build's presets follow the program's own numbering: each holds one record per element
// of its dialog, so that "Standardregeln" and a first start land every value in its element.
TEST_F(FeaturedGameGL, EveryPresetOfTheBuildMatchesItsDialog) {
  build(gidSkat);
  int presets = 0;
  for (TGameId g = 0; g < gidNone; g++) {
    const int32_t d = dlgGameOptions[g];
    for (const char* suffix : {"_def.dco", "_def2.dco"}) {
      const fs::path file = fs::path(SKAT_APP_DIR) / "data/settings" / ("di_" + std::to_string(d) + suffix);
      if (!fs::exists(file)) continue;
      presets++;
      EXPECT_EQ(dialogStateFileRecords(file.string()), dialogOf(d).count) << file;
    }
  }
  EXPECT_GE(presets, 13) << "Skat's two, Doppelkopf, Schafkopf, Schnapsen, Sechsundsechzig, Jass, Hearts, "
                            "Mau-Mau, Schwimmen, War, Go Fish and Old Maid";
}
