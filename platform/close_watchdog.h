// The close watchdog: a close signal that finds the frame loop standing still ends the program
// from a thread of its own. The frame loop can stand inside the present when one of Mesa's
// renderer threads never wakes from a condition variable (a known fault of the C library of
// Debian 12); the signal's close event then never gets its turn.
#pragma once

#include <cstdint>
#include <functional>

// Starts the watchdog's thread once; later calls change nothing. After a close signal
// (closeSignalled) the frame loop must step within limitMs; when it does not, the thread runs
// lastSaves (what can still be saved from outside the loop), says so on stderr and ends the
// process with the status a signal's end gives (128 + SIGTERM).
void startCloseWatchdog(std::function<void()> lastSaves, int32_t limitMs);
// A step of the frame loop.
void closeWatchdogBeat();
// The program's own close is under way with its saves: the watchdog no longer acts.
void closeWatchdogStandDown();
