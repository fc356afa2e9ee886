// The program over an evening: plays every game in turn through the real program, each from a
// copy of build/app (in an Xvfb of its own at 1024 x 768 when no display is set) built around
// that game (--game NAME), every seat played by the computer at the fastest speed
// (SKAT_BENCH_LIST=soak: every box answered, every game list continued), until --results game
// lists have shown; then the next game. Once a second it samples the process's resident memory,
// open file descriptors and threads, and the GL textures and display lists the program holds
// and the engine's string handles (from its frame times).
// Prints per game the memory at its start, at its first result and at its end, the largest
// growth over any 60 s after the first result, the counts, and the lines of its errors.txt. Fails (status 1) when a program
// ends or stops drawing, when a game grows by more than 8 MB over any 60 s, or over any 10
// minutes, after its first result, or when a count keeps rising (higher in each third of the
// time after the first result than in the third before).
//   build/bench/program_soak [--minutes N] [--results R] [--games a,b,...] [--seed S]
// Without --minutes one pass over the games; with it the games come round again until N
// minutes have passed. For two cores:
//   LP_NUM_THREADS=2 taskset -c 0,1 build/bench/program_soak --results 20
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/duel.h"
#include "bench/program_run.h"
#include "tests/support/process_sample.h"
#include "tests/support/program_copy.h"

namespace {

using process_sample::sampleProcess;
using process_sample::TFrameFollower;
using process_sample::TFrameState;
using process_sample::TProcessSample;

// Every name "--game" accepts but "all" and poker's variant names: the aliases start their own lists.
constexpr const char* kSoakGames =
    "skat,doppelkopf,schafkopf,canasta,romme,gin,poker,blackjack,17und4,hearts,jass,schnapsen,66,maumau,schwimmen,war,"
    "gofish,oldmaid";
constexpr long kGrowthLimitKb = 8 * 1024;
constexpr double kShortWindowS = 60, kLongWindowS = 600;
constexpr double kStalledS = 60;
constexpr double kPassLimitS = 3600;  // no frame written this long: the program stopped drawing

double steadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct TSample {
  double t = 0;  // seconds since the game's program started
  TProcessSample process;
  TFrameState frame;
};

// One game's program from its start to its end.
struct TGameRun {
  std::string game;
  std::vector<TSample> samples;
  size_t firstResult = 0;  // the first sample showing a game list; samples.size() when none
  int results = 0;         // game lists shown
  std::string failure;     // why the run failed; empty when it did not
  TProcessSample end;      // at the end, the peak included
  int errorLines = 0;      // lines the program wrote into its errors.txt
};

// The largest growth over any window of the given seconds within samples [from, to].
long largestGrowth(const std::vector<TSample>& s, size_t from, size_t to, double window) {
  long most = 0;
  for (size_t j = from; j <= to && j < s.size(); j++) {
    long low = s[j].process.rssKb;
    for (size_t i = j; i-- > from && s[j].t - s[i].t <= window + 0.5;) low = std::min(low, s[i].process.rssKb);
    most = std::max(most, s[j].process.rssKb - low);
  }
  return most;
}

std::vector<std::string> splitNames(const std::string& names) {
  std::vector<std::string> out;
  std::stringstream in(names);
  for (std::string n; std::getline(in, n, ',');)
    if (!n.empty()) out.push_back(n);
  return out;
}

// True when the count is higher in each third of the samples than in the third before.
template <typename Count>
bool keepsRising(const std::vector<TSample>& s, size_t from, Count count) {
  if (s.size() < from + 60) return false;  // a minute at least
  const size_t third = (s.size() - from) / 3;
  int high[3] = {-1, -1, -1};
  for (size_t i = from; i < from + 3 * third; i++) {
    const size_t k = (i - from) / third;
    high[k] = std::max(high[k], count(s[i]));
  }
  return high[2] > high[1] && high[1] > high[0];
}

// Plays one game until the results have shown, the time is up or the program fails.
TGameRun playGame(const fs::path& app, const std::string& game, const std::string& seed, int results,
                  double secondsLeft) {
  TGameRun run;
  run.game = game;
  program_copy::ProgramCopy copy("skat-program-soak");
  fs::copy(app, copy.root / "app", fs::copy_options::recursive);
  program_copy::markNotFirstRun(copy.root / "app/data/vitrel/vtlopt.dco");
  const fs::path times = copy.root / "frames.txt";
  const double started = steadyMs();
  copy.startArgs("./skat", {"--game", game},
                 {{"SKAT_SEED", seed},
                  {"SKAT_FRAME_TIMES", times.string()},
                  {"SKAT_BENCH_LIST", "soak"},
                  {"SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy"}});
  double lastFrameSeen = 0, lastFrameStart = -1;
  TFrameFollower frames(times);
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    TSample s;
    s.t = (steadyMs() - started) / 1000;
    s.process = sampleProcess(copy.pid);
    s.frame = frames.poll();
    if (!s.process.valid()) {
      run.failure = "the program ended";
      break;
    }
    if (s.frame.valid && s.frame.start != lastFrameStart) {
      lastFrameStart = s.frame.start;
      lastFrameSeen = s.t;
    } else if (s.t - lastFrameSeen > kStalledS) {
      run.failure = "the program wrote no frame for " + std::to_string(int(kStalledS)) + " s";
      break;
    }
    run.samples.push_back(s);
    if (run.results == 0 && frames.listsShown() > 0) run.firstResult = run.samples.size() - 1;
    run.results = frames.listsShown();
    if (run.results >= results && s.frame.phase != TFrameFollower::kListShownPhase) break;  // the next game began
    if (s.t >= secondsLeft) break;
    if (s.t > kPassLimitS) {
      run.failure = "no " + std::to_string(results) + " results within an hour";
      break;
    }
  }
  if (run.results == 0) run.firstResult = run.samples.size();
  run.end = sampleProcess(copy.pid);
  ::kill(copy.pid, SIGTERM);
  if (copy.waitForExit(30) < 0) std::printf("note: %s did not end within 30 s of its close request\n", game.c_str());
  std::ifstream errors(copy.root / "app" / "errors.txt");
  for (std::string line; std::getline(errors, line);) run.errorLines++;
  return run;
}

// The run's failure, if any, from its samples.
void judge(TGameRun& run) {
  if (!run.failure.empty() || run.firstResult >= run.samples.size()) return;
  const std::vector<TSample>& s = run.samples;
  const size_t last = s.size() - 1;
  if (long g = largestGrowth(s, run.firstResult, last, kShortWindowS); g > kGrowthLimitKb)
    run.failure = "grew by " + std::to_string(g / 1024) + " MB within 60 s";
  else if (g = largestGrowth(s, run.firstResult, last, kLongWindowS); g > kGrowthLimitKb)
    run.failure = "grew by " + std::to_string(g / 1024) + " MB within 10 minutes";
  else if (keepsRising(s, run.firstResult, [](const TSample& x) { return x.process.fds; }))
    run.failure = "its open files keep rising";
  else if (keepsRising(s, run.firstResult, [](const TSample& x) { return x.process.threads; }))
    run.failure = "its threads keep rising";
  else if (keepsRising(s, run.firstResult, [](const TSample& x) { return x.frame.textures; }))
    run.failure = "its GL textures keep rising";
  else if (keepsRising(s, run.firstResult, [](const TSample& x) { return x.frame.lists; }))
    run.failure = "its GL display lists keep rising";
  else if (keepsRising(s, run.firstResult, [](const TSample& x) { return x.frame.stringHandles; }))
    run.failure = "its string container's handles keep rising";
}

}  // namespace

int main(int argc, char** argv) {
  checkBenchArgs(argc, argv,
                 "usage: program_soak [--minutes N] [--results R] [--games a,b,...] [--seed S]\n"
                 "   (defaults: one pass, 3, every game, 11)\n",
                 {}, {"--minutes", "--results", "--games", "--seed"});
  const double minutes = std::atof(optionText(argc, argv, "--minutes", "0"));
  const int results = std::max(1, std::atoi(optionText(argc, argv, "--results", "3")));
  const std::vector<std::string> games = splitNames(optionText(argc, argv, "--games", kSoakGames));
  const std::string seed = optionText(argc, argv, "--seed", "11");
  const fs::path app = appFolder();
  if (games.empty()) {
    std::printf("no game named\n");
    return 1;
  }
  pid_t xvfb = 0;
  if (!readyToRun(app, xvfb)) return 1;
  std::printf("program_soak: seed %s, %d result(s) a game, LP_NUM_THREADS=%s\n", seed.c_str(), results,
              std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)");
  std::printf("%-11s %6s %8s %9s %8s %8s %10s %4s %4s %8s %5s %7s %6s  %s\n", "game", "s", "start MB", "result MB",
              "end MB", "peak MB", "most 60 s", "fds", "thr", "textures", "lists", "strings", "errors", "");
  const double started = steadyMs();
  int failures = 0;
  for (size_t k = 0;; k++) {
    const double elapsed = (steadyMs() - started) / 1000;
    if (minutes > 0 ? elapsed >= minutes * 60 : k >= games.size()) break;
    const double left = minutes > 0 ? minutes * 60 - elapsed : kPassLimitS + 60;
    TGameRun run = playGame(app, games[k % games.size()], seed, results, left);
    judge(run);
    const bool resulted = run.firstResult < run.samples.size();
    const TSample none;
    const TSample& a = run.samples.empty() ? none : run.samples.front();
    const TSample& b = run.samples.empty() ? none : run.samples.back();
    const long growth = resulted ? largestGrowth(run.samples, run.firstResult, run.samples.size() - 1, kShortWindowS) : 0;
    std::printf("%-11s %6.0f %8.1f %9.1f %8.1f %8.1f %10.1f %4d %4d %8d %5d %7d %6d  %s\n", run.game.c_str(), b.t,
                a.process.rssKb / 1024.0, resulted ? run.samples[run.firstResult].process.rssKb / 1024.0 : 0.0,
                b.process.rssKb / 1024.0, run.end.peakKb / 1024.0, growth / 1024.0, b.process.fds, b.process.threads,
                b.frame.textures, b.frame.lists, b.frame.stringHandles, run.errorLines,
                !run.failure.empty() ? ("FAIL: " + run.failure).c_str() : resulted ? "" : "(no result)");
    std::fflush(stdout);
    failures += !run.failure.empty();
  }
  stopXvfb(xvfb);
  double load[3] = {-1, -1, -1};
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  std::printf("machine load (1, 5, 15 min): %.2f %.2f %.2f\n", load[0], load[1], load[2]);
  std::printf(failures == 0 ? "ok\n" : "FAIL: %d game(s)\n", failures);
  return failures == 0 ? 0 : 1;
}
