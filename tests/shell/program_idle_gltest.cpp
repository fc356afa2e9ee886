// A table that waits for the user costs a small share of a core: the program with the user in
// seat 1 (the idle bench run, SKAT_BENCH_LIST=idle) stops where the table first waits for the
// user, who never acts. The frame loop once copied the kept frame back as fast as the machine
// allowed, close to a whole core; paced to the display's rate and drawing nothing while nothing
// changes, it stays far below. The bounds are loose for a loaded two-core machine. On such a
// machine a spinning loop gets only a share of a core, so its processor time alone may pass;
// the time its threads ran or stood ready to run does not fall with the load.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/shell/shell_gl_fixture.h"
#include "tests/support/ppm_picture.h"
#include "tests/support/process_sample.h"

namespace {

using process_sample::processCpuMs;
using process_sample::processDemandMs;
using process_sample::TFrameFollower;

constexpr int kWaitingPhase = 5;           // the frame times' phase: the table waits for the user
constexpr double kMeasuredSeconds = 4;
constexpr double kMostOfACore = 0.25;      // spinning took 0.85 to 0.95 (0.36 on a loaded machine)
constexpr double kMostDemand = 0.6;        // cores' worth of running or ready threads
constexpr double kMostStepsASecond = 90;   // paced to 60, with room for a late display clock

long linesOf(const fs::path& file) {
  std::ifstream in(file);
  long n = 0;
  for (std::string line; std::getline(in, line);) n++;
  return n;
}

// Whether the last n steps in the frame times drew nothing (their last field 0): the table and
// the dialogs have settled.
bool lastStepsDrewNothing(const fs::path& file, size_t n) {
  std::ifstream in(file);
  std::vector<std::string> last;
  for (std::string line; std::getline(in, line);) {
    last.push_back(line);
    if (last.size() > n) last.erase(last.begin());
  }
  if (last.size() < n) return false;
  for (const std::string& line : last)
    if (line.empty() || line.back() != '0' || line[line.size() - 2] != ' ') return false;
  return true;
}

// Writes the next presented frame (SIGUSR1) and reads it; an empty picture when none came.
PpmPicture askFrame(pid_t pid, const fs::path& dump, int n) {
  PpmPicture p;
  const fs::path asked = dump.string() + "." + std::to_string(n);
  if (::kill(pid, SIGUSR1) == 0 && program_copy::waitFor([&] { return fs::exists(asked); }, 10)) p.read(asked);
  return p;
}

// Pixels of b that differ from a by more than a faint shade, and pixels of a brighter than black.
struct TPictureCounts {
  long differing = 0, lit = 0;
};
TPictureCounts countPixels(const PpmPicture& a, const PpmPicture& b) {
  TPictureCounts c;
  for (int y = 0; y < a.height; y++)
    for (int x = 0; x < a.width; x++) {
      c.differing += a.difference(b, x, y) > 30;
      const TVTLPlainColour p = a.at(x, y);
      c.lit += p.r + p.g + p.b > 60;
    }
  return c;
}

TEST(ProgramIdleGL, AWaitingTableTakesASmallShareOfACoreAndStillPresentsAskedFrames) {
  ShellRun run(false);
  const fs::path times = run.root / "frames.txt", dump = run.root / "frame.ppm";
  run.start("./skat",
            {{"SKAT_SEED", "11"}, {"SKAT_BENCH_LIST", "idle"}, {"SKAT_FRAME_TIMES", times.string()},
             {"SKAT_FRAME_DUMP", dump.string()}},
            {"--game", "war"});
  TFrameFollower frames(times);
  ASSERT_TRUE(program_copy::waitFor([&] { return frames.poll().phase == kWaitingPhase; }, 90))
      << "the table never waited for the user";
  ASSERT_TRUE(fs::exists(dump));
  // The last card comes to rest and the dialogs finish their fades: steps stop drawing.
  ASSERT_TRUE(program_copy::waitFor([&] { return lastStepsDrewNothing(times, 20); }, 30))
      << "the waiting table never stood still";
  const PpmPicture before = askFrame(run.pid, dump, 1);
  ASSERT_GT(before.width, 0) << "a frame asked for while the table waits was not presented";

  const long steps0 = linesOf(times);
  const double cpu0 = processCpuMs(run.pid), demand0 = processDemandMs(run.pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kMeasuredSeconds));
  const double cpu = processCpuMs(run.pid) - cpu0, demand = processDemandMs(run.pid) - demand0;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const long steps = linesOf(times) - steps0;
  ASSERT_GE(cpu0, 0);
  ASSERT_GE(demand0, 0);
  ASSERT_EQ(frames.poll().phase, kWaitingPhase) << "the table stopped waiting while it was measured";
  EXPECT_LT(cpu / (seconds * 1000), kMostOfACore) << cpu << " ms of processor time in " << seconds << " s";
  EXPECT_LT(demand / (seconds * 1000), kMostDemand) << demand << " ms running or ready in " << seconds << " s";
  EXPECT_LT(double(steps) / seconds, kMostStepsASecond) << steps << " frame steps in " << seconds << " s";
  EXPECT_GT(steps, 10) << "the frame steps stopped: the game and the input would too";

  // A frame asked for after the idle seconds is drawn and shows the same waiting table.
  const PpmPicture after = askFrame(run.pid, dump, 2);
  ASSERT_EQ(after.width, before.width) << "the second asked frame was not presented";
  ASSERT_EQ(after.height, before.height);
  const TPictureCounts counts = countPixels(after, before);
  const long pixels = long(after.width) * after.height;
  EXPECT_LT(counts.differing, pixels / 50) << "the still table's two asked frames differ";
  EXPECT_GT(counts.lit, pixels / 4) << "the asked frame shows no table";
  EXPECT_EQ(run.close(), 0);
}

}  // namespace
