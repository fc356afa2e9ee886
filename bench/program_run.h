// Starting the real program for a bench: its folder beside the bench's, and an Xvfb of the
// bench's own when no display is set.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/program_copy.h"

namespace {
namespace fs = std::filesystem;

// The program's folder: <build>/app beside <build>/bench.
fs::path appFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path().parent_path() / "app";
}

// An Xvfb of our own on the first free display from :90; 0 when none could start.
pid_t startXvfb() {
  for (int n = 90; n < 100; n++) {
    if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      continue;
    const std::string display = ":" + std::to_string(n);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) return 0;
    if (program_copy::waitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); }, 30)) {
      ::setenv("DISPLAY", display.c_str(), 1);
      return pid;
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  return 0;
}

// DISPLAY as it is, or an Xvfb started for the bench (its pid in xvfb); false when neither.
bool ensureDisplay(pid_t& xvfb) {
  xvfb = 0;
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != 0) return true;
  xvfb = startXvfb();
  return xvfb != 0;
}

// The program built and a display for it; false (with a line saying why) when either is missing.
bool readyToRun(const fs::path& app, pid_t& xvfb) {
  if (!fs::exists(app / "skat")) {
    std::printf("no program at %s: build it first\n", app.c_str());
    return false;
  }
  if (!ensureDisplay(xvfb)) {
    std::printf("no display and no Xvfb could start\n");
    return false;
  }
  return true;
}

// One "--game" name per game the program plays (aliases of the same rules left out).
const char* const kAllGames[] = {"skat",  "doppelkopf", "schafkopf", "canasta", "romme", "gin",
                                 "poker", "blackjack",  "hearts",    "jass",    "schnapsen", "maumau",
                                 "schwimmen", "war",    "gofish",    "oldmaid"};

// The value after name on the command line, or otherwise.
inline const char* optionText(int argc, char** argv, const char* name, const char* otherwise) {
  for (int i = 1; i + 1 < argc; i++)
    if (std::string(argv[i]) == name) return argv[i + 1];
  return otherwise;
}

// The games "--game NAME|all" names.
inline std::vector<std::string> gamesOfOption(const std::string& game) {
  if (game == "all") return {std::begin(kAllGames), std::end(kAllGames)};
  return {game};
}

// The machine's load over the last minute, -1 when unknown.
inline double loadAverage() {
  double load = -1;
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = -1;
    std::fclose(f);
  }
  return load;
}

void stopXvfb(pid_t xvfb) {
  if (xvfb <= 0) return;
  ::kill(xvfb, SIGTERM);
  ::waitpid(xvfb, nullptr, 0);
}

}  // namespace
