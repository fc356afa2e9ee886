// Each game's tutorial script replayed by the checkpoint tool in copies of the program's data:
// it reaches its end, two runs with one seed write the same files, and a run with another seed
// puts the same cards on the table at every checkpoint, as the script fixes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_names.h"
#include "core/saved_game.h"
#include "platform/paths.h"
#include "table/stacks.h"
#include "tests/shell/variant_run.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TGameId gameOfKey(const std::string& key) {
  for (TGameId g = 0; g < gidNone; g++)
    if (gameKeys[g] == key) return g;
  return gidNone;
}

class TutorialReplay : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tutorial_replay_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    savedFolder = programFolder();
  }
  void TearDown() override {
    setProgramFolder(savedFolder);
    cg.gs.tutorialMode = 0;
    fs::remove_all(root);
  }

  // A program folder with the texts and the one script; the tool run in it with the seed.
  fs::path replay(const std::string& name, int seed) {
    const fs::path app = root / name;
    const fs::path source = fs::path(SKAT_APP_DIR) / "data";
    fs::create_directories(app / "data" / "help");
    fs::copy(source / "local", app / "data" / "local", fs::copy_options::recursive);
    fs::copy_file(source / "help" / (GetParam() + "t.txt"), app / "data" / "help" / (GetParam() + "t.txt"));
    const std::string command = std::string(SKAT_CHECKPOINT_TOOL) + " " + app.string() + " " + GetParam() + " " +
                                std::to_string(seed) + " > " + (root / (name + ".log")).string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << bytesOf(root / (name + ".log"));
    return app / "data" / "help";
  }

  // The checkpoints of a folder by file name.
  std::map<std::string, std::string> checkpoints(const fs::path& help, const std::string& code) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(help)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("tut", 0) == 0 && e.path().extension() == "." + code) files[n] = bytesOf(e.path());
    }
    return files;
  }

  // The cards of every stack as a loaded checkpoint lays them.
  static std::string cardsAt(const fs::path& help, const std::string& file) {
    setProgramFolder(help.parent_path().parent_path().string());
    const fs::path base = help / fs::path(file).stem();
    EXPECT_TRUE(cg.loadGame(base.string())) << base;
    std::string cards;
    for (int32_t s = 1; s <= stackCount; s++) {
      cards += std::to_string(s) + ":";
      for (int32_t k = 1; k <= stackUsed(sp[s]); k++)
        cards += std::to_string(sp[s].slots[k].card.f) + "/" + std::to_string(sp[s].slots[k].card.t) + " ";
    }
    return cards;
  }

  fs::path root;
  std::string savedFolder;
};

TEST_P(TutorialReplay, ReachesTheEndTheSameWayWhateverTheSeed) {
  const TGameId game = gameOfKey(GetParam());
  ASSERT_NE(game, gidNone) << GetParam();
  const std::string code = gameCodes[game];
  const auto first = checkpoints(replay("a", 1), code);
  const auto again = checkpoints(replay("b", 1), code);
  const fs::path otherHelp = replay("c", 7);
  const auto other = checkpoints(otherHelp, code);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again) << "two runs with one seed differ";
  ASSERT_EQ(first.size(), other.size());
  const TVariantRun variant(game);
  cg.gameId = variant.runs;
  for (const auto& [name, bytes] : first) {
    SCOPED_TRACE(name);
    ASSERT_EQ(other.count(name), 1u);
    EXPECT_EQ(bytes.size(), gameImageSize());
    EXPECT_EQ(cardsAt(root / "a" / "data" / "help", name), cardsAt(otherHelp, name));
  }
  cg.gameId = gidNone;
}

// The games whose script the program folder holds.
std::vector<std::string> scriptedKeys() {
  std::vector<std::string> keys;
  for (TGameId g = 0; g < gidNone; g++)
    if (fs::exists(fs::path(SKAT_APP_DIR) / "data" / "help" / (gameKeys[g] + "t.txt"))) keys.push_back(gameKeys[g]);
  return keys;
}

INSTANTIATE_TEST_SUITE_P(Games, TutorialReplay, ::testing::ValuesIn(scriptedKeys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
