// Starting the real program for a bench: its folder beside the bench's, and an Xvfb of the
// bench's own when no display is set.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

void stopXvfb(pid_t xvfb) {
  if (xvfb <= 0) return;
  ::kill(xvfb, SIGTERM);
  ::waitpid(xvfb, nullptr, 0);
}

}  // namespace
