// What a still table costs while it waits for the user: starts the real program from a copy of
// build/app (in an Xvfb of its own at 1024 x 768 when no display is set) for each game asked
// for, lets it deal a seeded game at the fastest speed with the user in seat 1
// (SKAT_BENCH_LIST=idle), and once the table waits for the user and has stood still a while,
// reads the processor time the program spends (all its threads) over the measured seconds.
// Prints per game the share of one core, the frames drawn in that time and the machine's load.
//   build/bench/program_idle [--game NAME|all] [--seconds N] [--seed S]
// For two cores: LP_NUM_THREADS=2 taskset -c 0,1 build/bench/program_idle --game all
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/duel.h"
#include "bench/program_run.h"
#include "tests/support/process_sample.h"
#include "tests/support/program_copy.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPhaseWaiting = 5;   // the frame times' phase: the table waits for the user
constexpr double kSettleSeconds = 2;  // the table stands still this long before the measure

// The measure of one game.
struct TIdleResult {
  bool waited = false, stayed = false;
  double cpuMs = 0, seconds = 0;
  long frames = 0;
};

long countLines(const fs::path& file) {
  std::ifstream in(file);
  long n = 0;
  for (std::string line; std::getline(in, line);) n++;
  return n;
}

TIdleResult measureGame(const fs::path& app, const std::string& game, int seed, int seconds) {
  TIdleResult r;
  program_copy::ProgramCopy copy("skat-program-idle");
  fs::copy(app, copy.root / "app", fs::copy_options::recursive);
  program_copy::markNotFirstRun(copy.root / "app/data/vitrel/vtlopt.dco");
  const fs::path times = copy.root / "frames.txt";
  copy.start("./skat",
             {{"SKAT_SEED", std::to_string(seed)},
              {"SKAT_FRAME_TIMES", times.string()},
              {"SKAT_BENCH_LIST", "idle"},
              {"SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy"}},
             {"--game", game});
  process_sample::TFrameFollower follower(times);
  r.waited = program_copy::waitFor([&] { return follower.poll().phase == kPhaseWaiting; }, 120);
  if (r.waited) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const long frames0 = countLines(times);
    const double cpu0 = process_sample::processCpuMs(copy.pid);
    const auto t0 = std::chrono::steady_clock::now();
    r.stayed = true;
    while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(seconds)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      r.stayed = r.stayed && follower.poll().phase == kPhaseWaiting;
    }
    r.cpuMs = process_sample::processCpuMs(copy.pid) - cpu0;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.frames = countLines(times) - frames0;
  }
  ::kill(copy.pid, SIGTERM);
  copy.waitForExit(30);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  checkBenchArgs(argc, argv, "usage: program_idle [--game NAME|all] [--seconds N] [--seed S]   (defaults skat, 30, 11)\n",
                 {}, {"--game", "--seconds", "--seed"});
  const std::string game = optionText(argc, argv, "--game", "skat");
  const int seconds = std::atoi(optionText(argc, argv, "--seconds", "30"));
  const int seed = std::atoi(optionText(argc, argv, "--seed", "11"));
  const fs::path app = appFolder();
  pid_t xvfb = 0;
  if (!readyToRun(app, xvfb)) return 1;
  const std::vector<std::string> games = gamesOfOption(game);
  std::printf("program_idle: seed %d, %d s a game, LP_NUM_THREADS=%s\n", seed, seconds,
              std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)");
  int failed = 0;
  for (const std::string& g : games) {
    const TIdleResult r = measureGame(app, g, seed, seconds);
    if (!r.waited) {
      std::printf("%-10s the table never waited for the user\n", g.c_str());
      failed++;
      continue;
    }
    std::printf("%-10s %5.1f %% of a core (%.0f ms in %.1f s), %ld frames written%s; load %.2f\n", g.c_str(),
                100.0 * r.cpuMs / (r.seconds * 1000.0), r.cpuMs, r.seconds, r.frames,
                r.stayed ? "" : " (the table did not wait all the time)", loadAverage());
  }
  stopXvfb(xvfb);
  return failed == 0 ? 0 : 1;
}
