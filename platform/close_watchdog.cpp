// The close watchdog's thread (see close_watchdog.h).
#include "platform/close_watchdog.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/close_signals.h"

namespace {

// Ends a process whose frame loop has stopped during a close. A detached thread polls every 100
// ms; while a close signal or window loss is pending, it measures how long the beat counter stays
// unchanged. The frame loop's side only sets atomics, so it never waits for the thread.
std::atomic<uint64_t> beats{0};
std::atomic<bool> stoodDown{false};
std::atomic<bool> started{false};
std::atomic<bool> windowLost{false};
// Run once, by the watchdog's thread or by the display's loss, whichever comes first.
std::atomic<bool> lastSavesTaken{false};
std::function<void()> lastSavesOfTheProgram;

void runLastSaves() {
  // The order matters: a stand-down returns before the exchange, and the exchange lets only one
  // caller run the saves.
  if (stoodDown || lastSavesTaken.exchange(true) || !lastSavesOfTheProgram) return;
  try {
    lastSavesOfTheProgram();
  } catch (...) {
    std::fprintf(stderr, "Skat: the settings could not be saved.\n");
  }
}

void watch(int32_t limitMs) {
  using Clock = std::chrono::steady_clock;
  bool armed = false;
  uint64_t seen = 0;
  Clock::time_point since{};
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A close that was declined forgets its signal: the watchdog waits for the next one.
    if (!closeSignalled() && !windowLost) {
      armed = false;
      continue;
    }
    const uint64_t beat = beats.load();
    // The first look after a close request, and any new beat, restart the full limit, so a slow
    // loop that still steps is not ended.
    if (!armed || beat != seen) {
      armed = true;
      seen = beat;
      since = Clock::now();
      continue;
    }
    if (Clock::now() - since < std::chrono::milliseconds(limitMs)) continue;
    std::fprintf(stderr, "Skat: the frame loop stood still for %d s after the %s; the program ends without it.\n",
                 int(limitMs / 1000), windowLost ? "window's loss" : "close signal");
    runLastSaves();
    // _exit skips static destructors and exit handlers, which could hang on the same stuck
    // threads. SIGTERM is 15, so the status is 143.
    _exit(windowLost ? 0 : 128 + SIGTERM);
  }
}

}  // namespace

void startCloseWatchdog(std::function<void()> lastSaves, int32_t limitMs) {
  if (started.exchange(true)) return;
  // Stored before the thread starts, so the thread sees the complete callback without a lock.
  lastSavesOfTheProgram = std::move(lastSaves);
  std::thread(watch, limitMs).detach();
}

// Relaxed order is enough: only the change of the count matters, and no other data is published
// with it.
void closeWatchdogBeat() { beats.fetch_add(1, std::memory_order_relaxed); }

void closeWatchdogStandDown() { stoodDown = true; }

void closeWatchdogWindowLost() { windowLost = true; }

void closeWatchdogDisplayLost() {
  runLastSaves();
  _exit(0);
}
