// The real window's start without a display to reach, or at one that refuses the login; the
// error stream's capture that says such a refusal once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/stderr_capture.h"
#include "platform/window.h"

// Without an X server or a Wayland compositor the window does not open, with the reason
// given: SDL's offscreen driver would open one that nobody can see. In a child process, so
// that this process keeps its environment and SDL stays as it was.
TEST(WindowSdl, WithoutADisplayTheWindowDoesNotOpen) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    winSetBackend(WindowBackend::sdl);
    const bool opened = winOpen("Skat", 64, 48);
    ::_exit(opened ? 1 : winLastError().empty() ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 1 ? "a window opened" : "no reason given");
}

TEST(StderrCapture, CatchesTheStreamAndPutsItBack) {
  std::string caught;
  {
    StderrCapture capture;
    std::fprintf(stderr, "Authorization required, but no authorization protocol specified\n");
    caught = capture.text();
  }
  EXPECT_EQ(caught, "Authorization required, but no authorization protocol specified\n");
  StderrCapture after;
  std::fprintf(stderr, "x");
  EXPECT_EQ(after.text(), "x") << "the stream was put back and caught anew";
}

TEST(StderrCapture, TheRefusalLine) {
  struct Case {
    const char* caught;
    const char* line;
    bool final;
  } cases[] = {
      {"Authorization required, but no authorization protocol specified\n",
       "Authorization required, but no authorization protocol specified", true},
      {"warning: x\r\nNo protocol specified\r\n", "No protocol specified", true},
      {"Maximum number of clients reached\n", "Maximum number of clients reached", false},
      {"something else\n", "", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(displayRefusalLine(c.caught), c.line) << c.caught;
    EXPECT_EQ(refusalIsFinal(displayRefusalLine(c.caught)), c.final) << c.caught;
  }
}

// An X server that wants a cookie the program does not have: the start says once that the
// display refused the login (Xlib's own line is caught, not printed once per try).
TEST(WindowSdl, ADisplayThatRefusesTheLoginIsSaidOnce) {
  namespace fs = std::filesystem;
  if (::system("command -v Xvfb >/dev/null && command -v xauth >/dev/null") != 0) GTEST_SKIP() << "no Xvfb or xauth";
  const fs::path dir = fs::temp_directory_path() / ("skat-refuse-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string auth = (dir / "auth").string(), number = (dir / "display").string();
  // Any cookie in the server's authority file makes it refuse a client without one.
  ASSERT_EQ(::system(("xauth -q -f " + auth + " add :999 . 0123456789abcdef0123456789abcdef").c_str()), 0);
  const pid_t server = ::fork();
  ASSERT_GE(server, 0);
  if (server == 0) {
    const std::string fd = "3";
    FILE* out = std::fopen(number.c_str(), "w");
    if (out == nullptr) ::_exit(127);
    ::dup2(::fileno(out), 3);
    std::freopen("/dev/null", "w", stderr);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-auth", auth.c_str(), "-nolisten", "tcp", "-screen", "0",
             "64x48x24", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string display;
  for (int i = 0; i < 200 && display.empty(); i++) {
    std::ifstream in(number);
    std::getline(in, display);
    if (display.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_FALSE(display.empty()) << "Xvfb gave no display number";

  const std::string errors = (dir / "stderr").string(), reason = (dir / "reason").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::freopen(errors.c_str(), "w", stderr);
    ::setenv("DISPLAY", (":" + display).c_str(), 1);
    ::setenv("XAUTHORITY", (dir / "none").c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    winSetBackend(WindowBackend::sdl);
    const bool up = winDisplayAvailable();
    std::ofstream(reason) << winLastError();
    ::_exit(up ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::kill(server, SIGTERM);
  ::waitpid(server, nullptr, 0);
  std::ifstream reasonIn(reason), errorsIn(errors);
  const std::string why((std::istreambuf_iterator<char>(reasonIn)), {});
  const std::string printed((std::istreambuf_iterator<char>(errorsIn)), {});
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the display was taken as up";
  EXPECT_EQ(why, "the display refused the connection (DISPLAY=:" + display +
                     ": Authorization required, but no authorization protocol specified)");
  EXPECT_EQ(printed.find("Authorization required"), std::string::npos) << printed;
}
