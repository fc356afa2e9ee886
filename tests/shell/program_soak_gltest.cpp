// The program stays its size while it plays: a Skat list played by the computer on every seat at
// the fastest speed (the soak bench run, SKAT_BENCH_LIST=soak) through the real window. From the
// first game's result on, the resident memory may not grow past a small margin while the next
// game is played: each frame's pick and feedback passes once kept every vertex buffer they drew,
// which grew the program by megabytes a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/shell/shell_gl_fixture.h"
#include "tests/support/process_sample.h"

namespace {

using process_sample::sampleProcess;
using process_sample::TFrameFollower;

constexpr double kFirstResultSeconds = 240;  // a busy two-core machine
constexpr double kWatchedSeconds = 20;
constexpr long kMarginKb = 8 * 1024;

TEST(ProgramSoakGL, MemoryStaysFlatAfterTheFirstResult) {
  ShellRun run(false);
  const fs::path times = run.root / "frames.txt";
  run.start("./skat", {{"SKAT_SEED", "11"}, {"SKAT_BENCH_LIST", "soak"}, {"SKAT_FRAME_TIMES", times.string()}});
  TFrameFollower frames(times);
  ASSERT_TRUE(program_copy::waitFor([&] { return frames.poll(), frames.listsShown() >= 1; }, kFirstResultSeconds))
      << "no game list within " << kFirstResultSeconds << " s";
  // The next game under way, then its memory watched.
  ASSERT_TRUE(program_copy::waitFor([&] { return frames.poll().phase != TFrameFollower::kListShownPhase; }, 60))
      << "the list was not continued";
  long low = sampleProcess(run.pid).rssKb, high = low;
  ASSERT_GT(low, 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWatchedSeconds);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long rss = sampleProcess(run.pid).rssKb;
    ASSERT_GT(rss, 0) << "the program ended";
    low = std::min(low, rss);
    high = std::max(high, rss);
  }
  EXPECT_LE(high - low, kMarginKb) << "resident memory from " << low << " kB to " << high << " kB within "
                                   << kWatchedSeconds << " s of play";
  EXPECT_EQ(run.close(), 0);
}

}  // namespace
