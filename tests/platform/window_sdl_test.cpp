// The real window's start without a display to reach.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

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
