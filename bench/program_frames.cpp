// The program's own frame times: starts the real program from a copy of build/app (in an
// Xvfb of its own at 1024 x 768 when no display is set) for each game asked for, lets it play
// one seeded game with every seat played by the computer at the fastest speed
// (SKAT_BENCH_LIST: no input), and reads the frame times it writes (SKAT_FRAME_TIMES). Prints
// per game the time from the start to the first frame that shows "Game Menü", the most
// processor time of a menu frame while the menu's idle frames ready the renderer (the game
// starts after them), and for the frames after the game started until its result shows: the
// median, 99th percentile and slowest frame, the frames over 16.7 ms and over 50 ms, and what
// the slowest frame did. Beside each wall-clock figure it prints the processor time the
// program spent (all its threads), which a loaded machine does not spoil, and the machine's
// load. With several games a table of them all ends the run.
//   build/bench/program_frames [--game NAME|all] [--seed S] [--seconds N]   (defaults skat, 11, 600)
// For two cores: LP_NUM_THREADS=2 taskset -c 0,1 build/bench/program_frames --game all
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/duel.h"
#include "bench/program_run.h"
#include "tests/support/program_copy.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWorkKinds = 9;
const char* const kWorkNames[kWorkKinds] = {"game step",      "computer decision", "pick pass",
                                            "texture upload", "sound",             "table scene",
                                            "shine passes",   "dialogs",           "presenting"};
constexpr int kPhaseMenu = 1, kPhasePlaying = 3, kPhaseGameOver = 4;

struct TFrame {
  double start = 0, length = 0;
  int phase = 0, screenMode = 0;
  double work[kWorkKinds] = {};
  double cpu = 0, cpuTotal = 0;  // processor time of the frame, and since the program started
};

double steadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<TFrame> readFrames(const fs::path& file) {
  std::vector<TFrame> frames;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    TFrame f;
    fields >> f.start >> f.length >> f.phase >> f.screenMode;
    for (double& w : f.work) fields >> w;
    fields >> f.cpu >> f.cpuTotal;
    if (fields) frames.push_back(f);  // a line still being written is left out
  }
  return frames;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[i];
}

// One game's figures for the closing table.
struct TGameFigures {
  std::string game;
  bool measured = false;
  double startupMs = 0, medianMs = 0, p99Ms = 0, slowestMs = 0, cpuP99Ms = 0;
  int frames = 0, over16 = 0, over50 = 0;
};

// Plays one game of the named game in a fresh copy of the program and prints its figures.
TGameFigures measureGame(const fs::path& app, const std::string& game, int seed, int seconds) {
  TGameFigures figures;
  figures.game = game;
  program_copy::ProgramCopy copy("skat-program-frames");
  fs::copy(app, copy.root / "app", fs::copy_options::recursive);
  if (!program_copy::markNotFirstRun(copy.root / "app/data/vitrel/vtlopt.dco"))
    std::printf("note: the copy's options file carries no first-run marker\n");
  const fs::path times = copy.root / "frames.txt";
  const double started = steadyMs();
  copy.start("./skat",
             {{"SKAT_SEED", std::to_string(seed)},
              {"SKAT_FRAME_TIMES", times.string()},
              {"SKAT_BENCH_LIST", "1"},
              {"SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy"}},
             {"--game", game});
  std::vector<TFrame> frames;
  const bool ended = program_copy::waitFor(
      [&] {
        frames = readFrames(times);
        return !frames.empty() && frames.back().phase >= kPhaseGameOver;
      },
      seconds);
  ::kill(copy.pid, SIGTERM);
  if (copy.waitForExit(30) < 0) std::printf("note: the program did not end within 30 s of its close request\n");
  frames = readFrames(times);
  std::printf("== %s: %zu frames written\n", game.c_str(), frames.size());
  const auto menu = std::find_if(frames.begin(), frames.end(), [](const TFrame& f) { return f.phase >= kPhaseMenu; });
  if (menu == frames.end()) {
    std::printf("\"Game Menü\" never showed\n");
    return figures;
  }
  figures.startupMs = menu->start + menu->length - started;
  std::printf("start-up to \"Game Menü\" drawn: %.0f ms, processor time %.0f ms\n", figures.startupMs,
              menu->cpuTotal);
  // The menu's idle frames ready the renderer before the list starts: each must stay short.
  const TFrame *busiestMenu = nullptr, *lastMenu = nullptr;
  int menuFrames = 0;
  for (const TFrame& f : frames)
    if (f.phase == kPhaseMenu && &f != &*menu) {
      menuFrames++;
      lastMenu = &f;
      if (busiestMenu == nullptr || f.cpu > busiestMenu->cpu) busiestMenu = &f;
    }
  if (busiestMenu != nullptr)
    std::printf("menu frames readying the renderer: %d in %.0f ms; processor time a frame at most %.2f ms\n",
                menuFrames, lastMenu->start + lastMenu->length - menu->start, busiestMenu->cpu);
  if (!ended) std::printf("note: the game did not end within %d s; the frames so far are counted\n", seconds);
  std::vector<double> lengths, cpus;
  const TFrame *slowest = nullptr, *busiest = nullptr;
  int over16 = 0, over50 = 0, cpuOver16 = 0, cpuOver50 = 0;
  for (const TFrame& f : frames) {
    if (f.phase != kPhasePlaying || f.screenMode != 1) continue;
    lengths.push_back(f.length);
    cpus.push_back(f.cpu);
    over16 += f.length > 16.7;
    over50 += f.length > 50;
    cpuOver16 += f.cpu > 16.7;
    cpuOver50 += f.cpu > 50;
    if (slowest == nullptr || f.length > slowest->length) slowest = &f;
    if (busiest == nullptr || f.cpu > busiest->cpu) busiest = &f;
  }
  if (slowest == nullptr) {
    std::printf("no frame of a running game\n");
    return figures;
  }
  std::printf("frames of the game: %zu; median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n",
              lengths.size(), percentile(lengths, 0.5), percentile(lengths, 0.99), slowest->length);
  std::printf("frames over 16.7 ms: %d, over 50 ms: %d\n", over16, over50);
  std::printf("processor time a frame: median %.2f ms, 99th percentile %.2f ms, most %.2f ms; over 16.7 ms: %d, "
              "over 50 ms: %d\n",
              percentile(cpus, 0.5), percentile(cpus, 0.99), busiest->cpu, cpuOver16, cpuOver50);
  const auto describe = [started](const char* which, const TFrame& f) {
    std::printf("%s, %.0f ms after the start (%.2f ms, processor %.2f ms):", which, f.start - started, f.length, f.cpu);
    for (int k = 0; k < kWorkKinds; k++)
      if (f.work[k] >= 0.05) std::printf(" %s %.2f ms;", kWorkNames[k], f.work[k]);
    std::printf("\n");
  };
  describe("the slowest frame", *slowest);
  describe("the busiest frame", *busiest);
  for (const TFrame& f : frames)
    if (f.phase == kPhasePlaying && f.screenMode == 1 && f.length > 50) describe("a frame over 50 ms", f);
  figures.measured = true;
  figures.frames = int(lengths.size());
  figures.medianMs = percentile(lengths, 0.5);
  figures.p99Ms = percentile(lengths, 0.99);
  figures.slowestMs = slowest->length;
  figures.cpuP99Ms = percentile(cpus, 0.99);
  figures.over16 = over16;
  figures.over50 = over50;
  std::printf("machine load (1 min): %.2f\n", loadAverage());
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  checkBenchArgs(argc, argv,
                 "usage: program_frames [--game NAME|all] [--seed S] [--seconds N]   (defaults skat, 11, 600)\n", {},
                 {"--game", "--seed", "--seconds"});
  const std::vector<std::string> games = gamesOfOption(optionText(argc, argv, "--game", "skat"));
  const int seed = std::atoi(optionText(argc, argv, "--seed", "11"));
  const int seconds = std::atoi(optionText(argc, argv, "--seconds", "600"));
  const fs::path app = appFolder();
  pid_t xvfb = 0;
  if (!readyToRun(app, xvfb)) return 1;
  std::printf("program_frames: seed %d, LP_NUM_THREADS=%s\n", seed,
              std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)");
  std::vector<TGameFigures> all;
  for (const std::string& game : games) all.push_back(measureGame(app, game, seed, seconds));
  stopXvfb(xvfb);
  if (all.size() > 1) {
    std::printf("\n%-10s %9s %6s %7s %7s %8s %7s %5s %4s\n", "game", "start-up", "frames", "median", "99th %",
                "slowest", "cpu 99%", ">16.7", ">50");
    for (const TGameFigures& f : all)
      if (f.measured)
        std::printf("%-10s %6.0f ms %6d %7.2f %7.2f %8.2f %7.2f %5d %4d\n", f.game.c_str(), f.startupMs, f.frames,
                    f.medianMs, f.p99Ms, f.slowestMs, f.cpuP99Ms, f.over16, f.over50);
      else
        std::printf("%-10s not measured (see above)\n", f.game.c_str());
    std::printf("machine load (1 min): %.2f\n", loadAverage());
  }
  return std::all_of(all.begin(), all.end(), [](const TGameFigures& f) { return f.measured; }) ? 0 : 1;
}
