// Files far beyond any shipped size never hold up the start: with a 40 MB codes.txt, or with
// every text file of the data folder a hundred times its size, the real program shows
// "Game Menü" having spent no more than two seconds of processor time beyond a run with the
// shipped files, and errors.txt names the refused file. The two text tables at a hundred times
// their size hold more records than the program keeps: each is reported in a box as quickly,
// Return closes it, and the program goes on to "Game Menü" with the records it kept.
// Processor time, not the clock: on a loaded machine the clock counts the waits for a core,
// which differ between two runs by more than the margin.
#include <gtest/gtest.h>

#include <signal.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/program_copy.h"
#include "tests/support/system_box.h"
#include "tests/support/xdotool.h"

namespace fs = std::filesystem;

namespace {
using program_copy::waitFor;

constexpr int kPhaseMenu = 1;  // the frame-times phase once "Game Menü" shows
constexpr int kWorkKinds = 9;  // the frame-times line's work columns

// The processor time of the whole program (all threads) at the end of the first frame that
// showed "Game Menü", from its frame-times line; -1 while none did.
double menuProcessorMs(const fs::path& times) {
  std::ifstream in(times);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    double at = 0, length = 0, work = 0, frameCpu = 0, cpu = 0;
    int phase = 0, mode = 0;
    fields >> at >> length >> phase >> mode;
    for (int k = 0; k < kWorkKinds; k++) fields >> work;
    fields >> frameCpu >> cpu;
    if (fields && phase >= kPhaseMenu) return cpu;
  }
  return -1;
}

// The processor time a running process has spent, all its threads; -1 when it cannot be read.
double processorMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(in, stat);
  const size_t name = stat.rfind(')');  // the command name may hold spaces
  if (name == std::string::npos) return -1;
  std::istringstream fields(stat.substr(name + 2));
  std::string skip;
  for (int k = 3; k <= 13; k++) fields >> skip;  // state .. cmajflt
  long user = 0, system = 0;
  if (!(fields >> user >> system)) return -1;
  return double(user + system) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

class StartRun : public program_copy::ProgramCopy {
 public:
  StartRun() : ProgramCopy("skat-big-files") {
    fs::copy(SKAT_APP_DIR, root / "app", fs::copy_options::recursive);
    program_copy::markNotFirstRun(root / "app/data/vitrel/vtlopt.dco");
  }
  // The processor milliseconds the program spent until the end of the first frame that showed
  // "Game Menü"; -1 when it did not show within the time.
  double msToMenu() {
    const fs::path times = root / "times.txt";
    start("./skat", {{"SKAT_BENCH_LIST", "1"}, {"SKAT_FRAME_TIMES", times.string()}});
    double shown = -1;
    waitFor([&] { return (shown = menuProcessorMs(times)) >= 0; }, 60);
    ::kill(pid, SIGTERM);
    waitForExit(30);
    return shown;
  }
  std::string errors() const { return program_copy::readAll(root / "app/errors.txt"); }
  // Grows the file to a hundred times its size.
  void hundredfold(const fs::path& file) {
    const std::string text = program_copy::readAll(file);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    for (int k = 1; k < 100; k++) out << text;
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
  EXPECT_LT(ms, shipped + 2000) << "processor time with the shipped files: " << shipped << " ms";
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
    run.hundredfold(entry.path());
    grown++;
  }
  ASSERT_GT(grown, 0);
  const double ms = run.msToMenu();
  ASSERT_GT(ms, 0.0) << "no menu with every text file a hundred times its size";
  EXPECT_LT(ms, shipped + 2000) << "processor time with the shipped files: " << shipped << " ms";
}

TEST(BigFilesGL, HundredfoldTextTablesAreReportedInBoxesThatReturnCloses) {
  const double shipped = shippedStart();
  ASSERT_GT(shipped, 0.0) << "the shipped files showed no menu";
  StartRun run;
  run.hundredfold(run.root / "app/data/local/fragments.txt");
  run.hundredfold(run.root / "app/data/local/messages.txt");
  const fs::path times = run.root / "times.txt";
  run.start("./skat", {{"SKAT_BENCH_LIST", "1"}, {"SKAT_FRAME_TIMES", times.string()}});
  // An alert has no caption: its box is the window without a name. The program waits in the
  // box, so its processor time when the box is seen is the time it took to bring it up.
  ASSERT_TRUE(waitFor([] { return !system_box::boxWindow("").empty(); }, 60)) << "no box came up";
  const double ms = processorMs(run.pid);
  ASSERT_GE(ms, 0.0) << "the program's processor time could not be read";
  EXPECT_LT(ms, shipped + 2000) << "processor time with the shipped files: " << shipped << " ms";
  const auto menuShown = [&times] { return menuProcessorMs(times) >= 0; };
  // One box a table, fragments first, each inside the screen; Return closes it and the start
  // goes on. Each report reaches errors.txt before its box shows.
  const auto named = [&run](const char* file) { return run.errors().find(file) != std::string::npos; };
  const char* const tables[] = {"fragments.txt", "messages.txt"};
  for (int t = 0; t < 2; t++) {
    SCOPED_TRACE(tables[t]);
    ASSERT_TRUE(waitFor([&] { return named(tables[t]) && !system_box::boxWindow("").empty(); }, 30))
        << "no box" << run.errors();
    const std::string line = system_box::boxLine("");
    EXPECT_TRUE(system_box::boxInside(line, 1024, 768)) << line;
    // Closed: the next table's box came, or none is left.
    ASSERT_TRUE(waitFor([&] {
      const std::string id = system_box::boxWindow("");
      if (id.empty() || (t == 0 && named(tables[1]))) return true;
      xdotool("windowfocus --sync " + id);
      xdotool("key --window " + id + " Return");
      return false;
    }, 30)) << "Return did not close the box";
  }
  EXPECT_TRUE(waitFor(menuShown, 60)) << "no \"Game Menü\" after the boxes";
  EXPECT_TRUE(system_box::boxWindow("").empty()) << "one box a table";
  const std::string errors = run.errors();
  EXPECT_NE(errors.find("fragments.txt"), std::string::npos) << errors;
  EXPECT_NE(errors.find("messages.txt"), std::string::npos) << errors;
  ::kill(run.pid, SIGTERM);
  EXPECT_EQ(run.waitForExit(30), 0);
}
