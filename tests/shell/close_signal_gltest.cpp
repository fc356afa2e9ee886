// SIGTERM and SIGINT end the real program cleanly: at start-up, with a system box up (a
// damaged picture at start) and in the middle of a game, the program exits with status 0
// within two seconds and writes what closing writes; the box's text is broken into short
// lines and Return closes it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/program_copy.h"
#include "tests/support/system_box.h"
#include "tests/support/xdotool.h"

namespace fs = std::filesystem;

namespace {
using program_copy::waitFor;

class SignalRun : public program_copy::ProgramCopy {
 public:
  SignalRun() : ProgramCopy("skat-signal") {
    fs::copy(SKAT_APP_DIR, root / "app", fs::copy_options::recursive);
    program_copy::markNotFirstRun(root / "app/data/vitrel/vtlopt.dco");
    dump = root / "first.ppm";
  }
  void start() { ProgramCopy::start("./skat", {{"SKAT_FRAME_DUMP", dump.string()}}); }
  // A start whose frame times show when "Game Menü" came up: the Skat list of startPlaying
  // follows it.
  void startToMenu() {
    times = root / "times.txt";
    ProgramCopy::start("./skat", {{"SKAT_BENCH_LIST", "1"}, {"SKAT_FRAME_TIMES", times.string()}});
  }
  // What the frame times say so far: the frames written, those written while a game was on
  // the table (phase 3, screen mode 1), and the last frame's phase and screen mode.
  struct Progress {
    int frames = 0, playing = 0, phase = -1, mode = -1;
  };
  Progress progress() const {
    Progress p;
    std::ifstream in(times);
    double start = 0, length = 0;
    int phase = 0, mode = 0;
    for (std::string line; std::getline(in, line);) {
      if (std::sscanf(line.c_str(), "%lf %lf %d %d", &start, &length, &phase, &mode) != 4) continue;
      p.frames++;
      p.playing += phase == 3 && mode == 1;
      p.phase = phase;
      p.mode = mode;
    }
    return p;
  }
  // A frame showed "Game Menü" or what follows it (the frame times' phase 1 and above).
  bool menuShown() const { return progress().phase >= 1; }
  // A Skat list played by the computer on every seat, started without input; the frame
  // times carry the run's phase (3 while the game runs).
  void startPlaying() {
    times = root / "times.txt";
    ProgramCopy::start("./skat", {{"SKAT_BENCH_LIST", "1"}, {"SKAT_FRAME_TIMES", times.string()}});
  }
  // Where the program stood, for a wait that failed: a stalled program tells itself apart from
  // one that ended or never drew.
  std::string describe() const {
    const Progress p = progress();
    std::ostringstream out;
    out << "program " << (running() ? "running" : "not running") << ", " << p.frames << " frames written, "
        << p.playing << " of them in the game, the last in phase " << p.phase << " and screen mode " << p.mode;
    std::ifstream err(root / "stderr.txt");
    std::string last;
    for (std::string line; std::getline(err, line);)
      if (!line.empty()) last = line;
    if (!last.empty()) out << "; its last error line: " << last;
    return out.str();
  }
  // The process is there and not a zombie: reading its state leaves the exit status to wait4.
  bool running() const {
    std::istringstream fields(statFields());
    std::string state;
    return fields >> state && state != "Z";
  }
  // The program's /proc stat fields after its name (state first), "" when it is gone.
  std::string statFields() const {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    return close == std::string::npos ? std::string() : line.substr(close + 1);
  }
  // The first font's picture cut in half: the start shows the system box that says so.
  void damagePicture() {
    const fs::path font = root / "app/data/vitrel/font1.bmp";
    fs::resize_file(font, fs::file_size(font) / 2);
  }
  // Seconds until the program ended, -1 when it did not within the time. cpuSeconds gets the
  // processor time the program spent from the signal to its end: on a loaded machine the
  // wait for a processor stretches the first, not the second.
  double endAfter(int sig, int* status, double* cpuSeconds = nullptr) {
    return endAfter([&] { return ::kill(pid, sig) == 0; }, status, cpuSeconds);
  }
  // The same for another way of closing: `send` does it, false when it could not.
  double endAfter(const std::function<bool()>& send, int* status, double* cpuSeconds = nullptr) {
    const double cpuBefore = processorSeconds();
    const auto sent = std::chrono::steady_clock::now();
    if (cpuBefore < 0 || !send()) return -1;
    struct rusage usage {};
    int raw = 0;
    if (!waitFor([&] { return ::wait4(pid, &raw, WNOHANG, &usage) == pid; }, 30)) return -1;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    pid = -1;
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    if (cpuSeconds) *cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime) - cpuBefore;
    return took;
  }
  // The running program's processor time so far, all its threads; -1 when unknown.
  double processorSeconds() const {
    // After the name: state and eleven more fields, then utime and stime in clock ticks.
    std::istringstream rest(statFields());
    std::string field;
    for (int i = 0; i < 12; i++) rest >> field;
    long long user = 0, system = 0;
    if (!(rest >> user >> system)) return -1;
    return double(user + system) / double(::sysconf(_SC_CLK_TCK));
  }
  fs::path dump, times;
};

// The box a damaged picture brings up at start, captioned with the program's title.
constexpr const char* kBoxCaption = "Skat";
std::string boxLine() { return system_box::boxLine(kBoxCaption); }
std::string boxWindow() { return system_box::boxWindow(kBoxCaption); }

// The program ends within two seconds of the signal. Where a busy machine kept it waiting
// for a processor longer, its own work in that time stays within the two seconds.
void expectPromptEnd(double took, double cpu) {
  ASSERT_GE(took, 0.0) << "the program did not end";
  EXPECT_TRUE(took < 2.0 || cpu < 2.0) << "the close took " << took << " s, " << cpu << " s of processor time";
}

}  // namespace

TEST(CloseSignalGL, TermAndIntEndTheProgramAtStartUp) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    SignalRun run;
    run.start();
    ASSERT_TRUE(waitFor([&] { return fs::exists(run.dump); }, 30)) << "no first frame";
    int status = -1;
    double cpu = 0;
    const double took = run.endAfter(sig, &status, &cpu);
    EXPECT_EQ(status, 0);
    expectPromptEnd(took, cpu);
    EXPECT_TRUE(fs::exists(run.root / "app/data/settings/hs.dat")) << "closing writes the highscores";
  }
}

TEST(CloseSignalGL, ASignalEndsTheProgramWithASystemBoxUp) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    SignalRun run;
    run.damagePicture();
    run.start();
    ASSERT_TRUE(waitFor([] { return !boxWindow().empty(); }, 30)) << "the damaged picture showed no box: " << run.describe();
    int status = -1;
    double cpu = 0;
    const double took = run.endAfter(sig, &status, &cpu);
    EXPECT_EQ(status, 0);
    expectPromptEnd(took, cpu);
    EXPECT_TRUE(waitFor([] { return boxWindow().empty(); }, 30)) << "the box went with the program";
  }
}

TEST(CloseSignalGL, ASignalEndsTheProgramInTheMiddleOfAGame) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    SignalRun run;
    run.startPlaying();
    ASSERT_TRUE(waitFor([&] { return run.progress().playing >= 20; }, 60)) << "no game started: " << run.describe();
    int status = -1;
    double cpu = 0;
    const double took = run.endAfter(sig, &status, &cpu);
    EXPECT_EQ(status, 0);
    expectPromptEnd(took, cpu);
    EXPECT_TRUE(fs::exists(run.root / "app/data/settings/hs.dat")) << "closing writes the highscores";
  }
}

TEST(CloseSignalGL, ReturnClosesTheSystemBoxAndTheProgramGoesOn) {
  SignalRun run;
  run.damagePicture();
  run.startToMenu();
  ASSERT_TRUE(waitFor([] { return !boxWindow().empty(); }, 30)) << "no box: " << run.describe();
  const std::string id = boxWindow();
  const std::string line = boxLine();
  EXPECT_TRUE(system_box::boxInside(line, 1024, 768)) << line;
  EXPECT_TRUE(waitFor([&] {
    xdotool("windowfocus --sync " + id);
    xdotool("key --window " + id + " Return");
    return boxWindow().empty();
  }, 30)) << "Return did not close the box";
  EXPECT_TRUE(waitFor([&] { return run.menuShown(); }, 30)) << "no \"Game Menü\" after the box: " << run.describe();
  int status = -1;
  EXPECT_GE(run.endAfter(SIGTERM, &status), 0.0);
  EXPECT_EQ(status, 0);
}

// A window destroyed from outside (a window manager's "kill", here xdotool windowclose) closes
// the program as its close button does: status 0, the engine's options and the highscores
// written.
TEST(CloseSignalGL, AWindowDestroyedFromOutsideClosesTheProgramAsItsCloseButtonDoes) {
  SignalRun run;
  run.startPlaying();
  ASSERT_TRUE(waitFor([&] { return run.progress().playing >= 20; }, 60)) << "no game started: " << run.describe();
  const std::string ids = xdotool("search --pid " + std::to_string(run.pid));
  const std::string window = ids.substr(0, ids.find('\n'));
  ASSERT_FALSE(window.empty());
  // Read at the start; only the close writes it again (vtlopt.dco stays: it tells the engine
  // which folder its files are in).
  const fs::path options = run.root / "app/data/vitrel/vtlgraph.dco";
  fs::remove(options);
  int status = -1;
  const double took = run.endAfter([&] { return xdotool("windowclose " + window).empty(); }, &status);
  EXPECT_GE(took, 0.0) << "the program did not end: " << run.describe();
  EXPECT_EQ(status, 0) << run.describe();
  EXPECT_TRUE(fs::exists(options)) << "closing writes the engine's options";
  EXPECT_TRUE(fs::exists(run.root / "app/data/settings/hs.dat")) << "closing writes the highscores";
}
