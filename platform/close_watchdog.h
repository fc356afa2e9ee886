// The close watchdog: a close signal that finds the frame loop standing still ends the program
// from a thread of its own. The frame loop can stand inside the present when one of Mesa's
// renderer threads never wakes from a condition variable (a known fault of the C library of
// Debian 12); the signal's close event then never gets its turn.
#pragma once

#include <cstdint>
#include <functional>

// Starts the watchdog's thread once; later calls change nothing. After a close signal
// (closeSignalled) or the loss of the window (closeWatchdogWindowLost) the frame loop must
// step within limitMs; when it does not, the thread runs lastSaves (what can still be saved
// from outside the loop) unless the close's own saves ran, says so on stderr and ends the
// process: with the status a signal's end gives (128 + SIGTERM), or 0 after a lost window,
// whose user has gone.
void startCloseWatchdog(std::function<void()> lastSaves, int32_t limitMs);
// A step of the frame loop.
void closeWatchdogBeat();
// The program's own close is under way with its saves: the watchdog saves nothing more, but
// still ends a process whose end stands still after them.
void closeWatchdogStandDown();
// The window was destroyed from outside: the close that follows asks nothing, so nothing may
// hold it up; the watchdog watches it as after a close signal.
void closeWatchdogWindowLost();
// The display's connection is gone (the X server ended it): no call that needs it returns any
// more. lastSaves run here, unless the close's own saves ran, and the process ends with
// status 0 at once, since its user has gone with the display.
[[noreturn]] void closeWatchdogDisplayLost();
