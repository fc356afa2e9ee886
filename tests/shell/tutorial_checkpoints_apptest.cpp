// The shipped tutorial scripts and the checkpoints the build saved beside them in the program
// folder: every text step going back can land on has its position, of the image's size, and
// it loads in tutorial mode at its own step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/cg.h"
#include "core/saved_game.h"
#include "engine/texts.h"
#include "platform/paths.h"
#include "shell/shell_state.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_script.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each script: it loads, ends right after its last "#", has CR LF line ends only, and names
// its first chapter.
TEST(TutorialScripts, EveryShippedScriptLoadsAndKeepsTheFileRules) {
  int scripts = 0;
  for (TGameId g = 0; g < gidNone; g++) {
    const fs::path file = fs::path(SKAT_APP_DIR) / "data" / "help" / (gameKeys[g] + "t.txt");
    if (!fs::exists(file)) continue;
    scripts++;
    const std::string bytes = bytesOf(file);
    std::string message;
    ASSERT_TRUE(tutLoadScriptBytes(file.string(), bytes, &message)) << message;
    EXPECT_EQ(bytes.back(), '#') << file;
    for (size_t i = 0; i < bytes.size(); i++) {
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << file << " byte " << i;
      }
    }
    EXPECT_TRUE(tutFindStep("I.") > 0 || tutFindStep("Start") > 0) << file;
  }
  EXPECT_GE(scripts, 1);
}

TEST(TutorialScripts, SkatsCheckpointsExistAndLoadAtTheirStep) {
  const std::string folder = programFolder();
  setProgramFolder(SKAT_APP_DIR);
  cg.gameId = gidSkat;
  ASSERT_TRUE(tutLoadScript(tutScriptFile()));
  const int32_t count = tutStepCount;
  for (int32_t n = 0; n < count; n++) {
    if (tutSteps[n].kind != 2 && tutSteps[n].kind != 4) continue;
    const fs::path file = tutCheckpointBase(n) + ".ska";
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(fs::file_size(file), gameImageSize()) << file;
    cg.gs.tutorialMode = 0;
    ASSERT_TRUE(cg.loadGame(tutCheckpointBase(n))) << file;
    EXPECT_EQ(cg.gs.tutorialMode, 1) << file;
    EXPECT_EQ(cg.gs.tutorialStep, n) << file;
  }
  cg.gs.tutorialMode = 0;
  cg.gameId = gidNone;
  setProgramFolder(folder);
}

}  // namespace
