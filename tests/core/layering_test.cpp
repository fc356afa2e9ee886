// The core, the card table and the sound reach the games only through the games' tables of
// calls: no file of theirs includes a game's header. And scripts/layers.sh, which checks every
// layer's includes, passes on the tree and fails on a planted upward include.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Files that still include a game's header, each with its reason; the list only shrinks.
const std::set<std::string> knownExceptions = {};

// The lines of `path` that include a header under games/.
std::vector<std::string> gameIncludes(const fs::path& path) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]games/)");
  std::vector<std::string> found;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, include)) found.push_back(line);
  return found;
}

std::vector<std::string> offenders(const fs::path& root, bool withExceptions) {
  std::vector<std::string> out;
  for (const char* folder : {"core", "table", "sound"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string rel = fs::relative(e.path(), root).generic_string();
      if (withExceptions && knownExceptions.count(rel)) continue;
      for (const std::string& line : gameIncludes(e.path())) out.push_back(rel + ": " + line);
    }
  }
  return out;
}

}  // namespace

TEST(Layering, CoreTableAndSoundIncludeNoGameHeader) {
  const std::vector<std::string> bad = offenders(SKAT_SOURCE_DIR, true);
  std::string all;
  for (const std::string& b : bad) all += b + "\n";
  EXPECT_TRUE(bad.empty()) << all;
}

TEST(Layering, TheCheckFindsAGameInclude) {
  const fs::path root = fs::temp_directory_path() / ("layering_" + std::to_string(::getpid()));
  for (const char* folder : {"core", "table", "sound"}) fs::create_directories(root / folder);
  std::ofstream(root / "table" / "x.cpp") << "// a file\n#include \"table/x.h\"\n  #include \"games/skat/skat_state.h\"\n";
  std::ofstream(root / "sound" / "y.h") << "#include <games/casino/poker_state.h>\n";
  std::ofstream(root / "core" / "z.cpp") << "// games/casino in a comment only\n";
  const std::vector<std::string> bad = offenders(root, true);
  fs::remove_all(root);
  ASSERT_EQ(bad.size(), 2u);
}

TEST(Layering, EveryKnownExceptionStillIncludesAGame) {
  // An exception whose file no longer includes a game must leave the list.
  for (const std::string& rel : knownExceptions)
    EXPECT_FALSE(gameIncludes(fs::path(SKAT_SOURCE_DIR) / rel).empty()) << rel;
}

namespace {

struct TScriptRun {
  int status = -1;
  std::string output;
};

// bash scripts/layers.sh ROOT: its exit status and what it printed.
TScriptRun runLayersScript(const fs::path& root) {
  const std::string command = "bash '" + (fs::path(SKAT_SOURCE_DIR) / "scripts" / "layers.sh").string() + "' '" +
                              root.string() + "' 2>&1";
  TScriptRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

}  // namespace

TEST(Layering, TheLayersScriptPassesOnTheTree) {
  const TScriptRun run = runLayersScript(SKAT_SOURCE_DIR);
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(Layering, TheLayersScriptNamesAPlantedUpwardInclude) {
  // A copy of the layers below the games, then one upward include at a time: from the card
  // table into the core's services, from a shared-types header into the card table, from the
  // engine into the shared types.
  const fs::path root = fs::temp_directory_path() / ("layers_" + std::to_string(::getpid()));
  fs::create_directories(root);
  for (const char* folder : {"platform", "engine", "table", "sound", "net", "core"})
    fs::copy(fs::path(SKAT_SOURCE_DIR) / folder, root / folder, fs::copy_options::recursive);
  struct Case {
    const char* file;
    const char* include;
    const char* expected;
  } cases[] = {
      {"table/planted.cpp", "core/round_end.h", "upward: table/planted.cpp:2 includes core/round_end.h"},
      {"core/game_result.h", "table/stacks.h", "includes table/stacks.h"},
      {"engine/planted.h", "core/cg.h", "upward: engine/planted.h:2 includes core/cg.h"},
  };
  for (const Case& c : cases) {
    const fs::path file = root / c.file;
    const bool existed = fs::exists(file);
    std::string before;
    if (existed) {
      std::ifstream in(file);
      before.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(file, std::ios::app) << (existed ? "" : "// planted\n") << "#include \"" << c.include << "\"\n";
    const TScriptRun run = runLayersScript(root);
    EXPECT_EQ(run.status, 1) << c.file << "\n" << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\", got\n" << run.output;
    if (existed) std::ofstream(file, std::ios::trunc) << before;
    else fs::remove(file);
  }
  EXPECT_EQ(runLayersScript(root).status, 0) << "the copy passes once the plants are gone";
  fs::remove_all(root);
}
