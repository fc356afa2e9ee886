// A close signal that finds the frame loop standing still (as it stands when a renderer thread
// hangs in the present) still ends the real program: within the watchdog's ten seconds, with
// the highscores and the dialogs' settings written, and a line on stderr that says why.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/program_copy.h"

namespace fs = std::filesystem;

namespace {

class FrozenRun : public program_copy::ProgramCopy {
 public:
  FrozenRun() : ProgramCopy("skat-frozen") {
    fs::copy(SKAT_APP_DIR, root / "app", fs::copy_options::recursive);
    program_copy::markNotFirstRun(root / "app/data/vitrel/vtlopt.dco");
  }
  fs::path dump = root / "first.ppm", freeze = root / "freeze";
};

}  // namespace

TEST(CloseWatchdogGL, ASignalEndsAProgramWhoseFrameLoopStandsStill) {
  FrozenRun run;
  run.start("./skat", {{"SKAT_FRAME_DUMP", run.dump.string()}, {"SKAT_TEST_FREEZE", run.freeze.string()}});
  ASSERT_TRUE(program_copy::waitFor([&] { return fs::exists(run.dump); }, 30)) << "no first frame";
  const fs::path settings = run.root / "app/data/settings";
  fs::remove(settings / "hs.dat");
  for (const auto& entry : fs::directory_iterator(settings))
    if (entry.path().filename().string().rfind("di_", 0) == 0) fs::remove(entry.path());
  std::ofstream(run.freeze) << "frozen\n";
  ASSERT_EQ(::kill(run.pid, SIGTERM), 0);
  const auto sent = std::chrono::steady_clock::now();
  const int status = run.waitForExit(30);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
  ASSERT_GE(status, 0) << "the program did not end after the signal";
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_GE(took, 9.0) << "the watchdog gives the frame loop its ten seconds";
  EXPECT_TRUE(fs::exists(settings / "hs.dat")) << "the highscores were not written";
  int states = 0;
  for (const auto& entry : fs::directory_iterator(settings)) states += entry.path().filename().string().rfind("di_", 0) == 0;
  EXPECT_GT(states, 0) << "no dialog's settings were written";
  std::ifstream err(run.root / "stderr.txt");
  const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("the frame loop stood still"), std::string::npos) << text;
}
