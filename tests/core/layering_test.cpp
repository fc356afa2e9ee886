// The core, the card table and the sound reach the games only through the games' tables of
// calls: no file of theirs includes a game's header.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
