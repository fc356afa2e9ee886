// Files far beyond any shipped size never hold up the start: with a 40 MB codes.txt, or with
// every text file of the data folder a hundred times its size, the real program shows
// "Game Menü" no later than two seconds after a run with the shipped files does, and
// errors.txt names the refused file. The two text tables are left out of the hundredfold
// run: a table with more records than it holds is reported in a box the user closes.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/program_copy.h"

namespace fs = std::filesystem;

namespace {
using program_copy::waitFor;

constexpr int kPhaseMenu = 1;  // the frame-times phase once "Game Menü" shows

class StartRun : public program_copy::ProgramCopy {
 public:
  StartRun() : ProgramCopy("skat-big-files") {
    fs::copy(SKAT_APP_DIR, root / "app", fs::copy_options::recursive);
    program_copy::markNotFirstRun(root / "app/data/vitrel/vtlopt.dco");
  }
  // Milliseconds from the start to the end of the first frame that showed "Game Menü"; -1
  // when it did not show within the time. The frame times carry the steady clock's start.
  double msToMenu() {
    const fs::path times = root / "times.txt";
    const double started = nowMs();
    start("./skat", {{"SKAT_BENCH_LIST", "1"}, {"SKAT_FRAME_TIMES", times.string()}});
    double shown = -1;
    waitFor([&] {
      std::ifstream in(times);
      double at = 0, length = 0;
      int phase = 0, mode = 0;
      for (std::string line; std::getline(in, line);)
        if (std::sscanf(line.c_str(), "%lf %lf %d %d", &at, &length, &phase, &mode) == 4 && phase >= kPhaseMenu) {
          shown = at + length - started;
          return true;
        }
      return false;
    }, 60);
    ::kill(pid, SIGTERM);
    waitForExit(30);
    return shown;
  }
  std::string errors() const { return program_copy::readAll(root / "app/errors.txt"); }

 private:
  static double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

double shippedStart() {
  static const double ms = [] {
    StartRun run;
    return run.msToMenu();
  }();
  return ms;
}

}  // namespace

TEST(BigFilesGL, A40MegabyteVoiceCatalogueIsRefusedWithoutDelay) {
  const double shipped = shippedStart();
  ASSERT_GT(shipped, 0.0) << "the shipped files showed no menu";
  StartRun run;
  const fs::path codes = run.root / "app/data/sound/1/codes.txt";
  ASSERT_TRUE(fs::exists(codes));
  {
    const std::string line = program_copy::readAll(codes).substr(0, 200);
    std::ofstream out(codes, std::ios::binary | std::ios::app);
    for (size_t written = 0; written < 40u << 20; written += line.size()) out << line;
  }
  const double ms = run.msToMenu();
  ASSERT_GT(ms, 0.0) << "no menu with a 40 MB codes.txt";
  EXPECT_LT(ms, shipped + 2000) << "shipped files: " << shipped << " ms";
  EXPECT_NE(run.errors().find("codes.txt"), std::string::npos) << run.errors();
}

TEST(BigFilesGL, EveryTextFileAHundredTimesItsSizeStartsAsFast) {
  const double shipped = shippedStart();
  ASSERT_GT(shipped, 0.0) << "the shipped files showed no menu";
  StartRun run;
  int grown = 0;
  for (const auto& entry : fs::recursive_directory_iterator(run.root / "app/data")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    if (entry.path().parent_path().filename() == "local") continue;
    const std::string text = program_copy::readAll(entry.path());
    std::ofstream out(entry.path(), std::ios::binary | std::ios::app);
    for (int k = 1; k < 100; k++) out << text;
    grown++;
  }
  ASSERT_GT(grown, 0);
  const double ms = run.msToMenu();
  ASSERT_GT(ms, 0.0) << "no menu with every text file a hundred times its size";
  EXPECT_LT(ms, shipped + 2000) << "shipped files: " << shipped << " ms";
}
