// The shipped tutorial scripts and the checkpoints the build saved beside them in the program
// folder: every text step going back can land on has its position, of the image's size, and
// it loads in tutorial mode at its own step.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/cg.h"
#include "core/game_names.h"
#include "core/saved_game.h"
#include "engine/texts.h"
#include "games/casino/poker_state.h"
#include "platform/paths.h"
#include "shell/casino_options_dialogs.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_script.h"
#include "core/program_state.h"
#include "tests/shell/variant_run.h"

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

// Every game's text steps have their checkpoint, of the image's size, loading in tutorial
// mode at its own step.
TEST(TutorialScripts, EveryScriptsCheckpointsExistAndLoadAtTheirStep) {
  const std::string folder = programFolder();
  setProgramFolder(SKAT_APP_DIR);
  int scripts = 0;
  for (TGameId g = 0; g < gidNone; g++) {
    cg.gameId = g;
    if (!fs::exists(tutScriptFile())) continue;
    scripts++;
    ASSERT_TRUE(tutLoadScript(tutScriptFile())) << gameKeys[g];
    const int32_t count = tutStepCount;
    for (int32_t n = 0; n < count; n++) {
      if (tutSteps[n].kind != 2 && tutSteps[n].kind != 4) continue;
      const fs::path file = tutCheckpointBase(n) + "." + gameCodes[g];
      ASSERT_TRUE(fs::exists(file)) << file;
      EXPECT_EQ(fs::file_size(file), gameImageSize()) << file;
      cg.gs.tutorialMode = 0;
      const TVariantRun variant(g);
      cg.gameId = variant.runs;
      ASSERT_TRUE(cg.loadGame(tutCheckpointBase(n))) << file;
      EXPECT_EQ(cg.gs.tutorialMode, 1) << file;
      EXPECT_EQ(cg.gs.tutorialStep, n) << file;
      cg.gameId = g;
    }
  }
  EXPECT_GE(scripts, 5);
  cg.gs.tutorialMode = 0;
  cg.gameId = gidNone;
  setProgramFolder(folder);
}

// Skat's narration: each chapter's text is followed by the clip step of its fifth of the
// spoken file, which the build made beside the music (when espeak-ng, sox and oggenc are
// there, as the project's set-up installs them).
TEST(TutorialScripts, SkatsChaptersNameTheirFifthOfTheNarration) {
  const std::string folder = programFolder();
  setProgramFolder(SKAT_APP_DIR);
  cg.gameId = gidSkat;
  ASSERT_TRUE(tutLoadScript(tutScriptFile()));
  const char* labels[] = {"I.", "II.", "III.", "IV.", "V."};
  for (int k = 1; k <= 5; k++) {
    const int32_t step = tutFindStep(labels[k - 1]);
    ASSERT_GT(step, 0) << labels[k - 1];
    const tTutAbschnitt& clip = tutSteps[step + 1];
    EXPECT_EQ(clip.kind, 3) << labels[k - 1];
    EXPECT_EQ(clip.param1, 7) << labels[k - 1];
    char want[16];
    std::snprintf(want, sizeof want, "%04d %04d", (k - 1) * 200, k * 200);
    EXPECT_EQ(clip.text, want) << labels[k - 1];
  }
  const fs::path narration = fs::path(SKAT_APP_DIR) / "data" / "music" / "skat.ogg";
  ASSERT_TRUE(fs::exists(narration));
  EXPECT_EQ(bytesOf(narration).substr(0, 4), "OggS");
  EXPECT_GT(fs::file_size(narration), 20000u);
  cg.gameId = gidNone;
  setProgramFolder(folder);
}

// Poker's scripted hand puts its blinds past the table's last seat; the hand's own start wraps
// them round, past the watching user's empty seat, to the seats the texts name.
TEST(TutorialScripts, PokersHandWrapsItsBlindsOntoTheTable) {
  const std::string folder = programFolder();
  setProgramFolder(SKAT_APP_DIR);
  cg.gameId = gidPoker;
  ASSERT_TRUE(tutLoadScript(tutScriptFile()));
  int32_t firstText = -1;
  for (int32_t n = tutStepCount - 1; n >= 0; n--)
    if (tutSteps[n].kind == 1 && tutSteps[n].text == "3001") firstText = n + 1;
  ASSERT_GT(firstText, 0);
  cg.gs.tutorialMode = 0;
  ASSERT_TRUE(cg.loadGame(tutCheckpointBase(firstText)));
  const TPokerArea& a = pokerArea();
  EXPECT_EQ(playerCount, 4);
  EXPECT_EQ(a.seats[1].state, 0);
  EXPECT_EQ(a.smallBlindSeat, 2);
  EXPECT_EQ(a.bigBlindSeat, 3);
  EXPECT_EQ(a.dealerSeat, 4);
  cg.gs.tutorialMode = 0;
  cg.gameId = gidNone;
  setProgramFolder(folder);
}

}  // namespace

// Poker's variants rename its game row; the tutorial keeps poker's own script in each.
TEST(TutorialScripts, PokersScriptInEveryVariant) {
  const std::string folder = programFolder();
  setProgramFolder(SKAT_APP_DIR);
  cg.gameId = gidPoker;
  for (int32_t v : {pokerNoLimit, pokerPotLimitVariant, pokerSplitLimitVariant}) {
    const TPokerVariantNames& n = pokerVariantNames(v);
    SCOPED_TRACE(n.key);
    gameKeys[gidPoker] = n.key;
    gameCodes[gidPoker] = n.code;
    EXPECT_TRUE(fs::exists(tutScriptFile())) << tutScriptFile();
    EXPECT_TRUE(tutLoadScript(tutScriptFile()));
  }
  gameKeys[gidPoker] = ownGameKey(gidPoker);
  gameCodes[gidPoker] = ownGameCode(gidPoker);
  setProgramFolder(folder);
}
