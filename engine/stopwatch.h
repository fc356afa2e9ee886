// The engine's profiling stopwatch (TVTLTimer): up to 20 slots whose times add up between a
// mark and an elapsed call, and a report of each slot's share of the time since the start.
#pragma once

#include <cstdint>
#include <string>

#include "platform/records.h"
#include "platform/tick.h"

constexpr int kStopwatchSlots = 20;  // slots 1..20; slot 0's start is the stopwatch's start

struct TVTLTimer {
  LArray<uint32_t, 0, kStopwatchSlots> starts{};  // tick of each slot's last mark
  LArray<uint32_t, 0, kStopwatchSlots> totals{};  // ms added up per slot (slot 0 keeps none)
  int32_t count = 0;                              // slots in use, 0..20
  LArray<std::string, 0, kStopwatchSlots> names{};  // shown in the report; empty unless set
};

extern TVTLTimer stopwatch;

// Starts the stopwatch with `count` slots (0..20, else a range error) and clears their totals.
void startStopwatch(int32_t count);
// The slot's (0..20) measurement starts now, or at the tick `now` a caller has just read.
inline void markStopwatch(int32_t slot, uint32_t now);
inline void markStopwatch(int32_t slot) { markStopwatch(slot, getTickCount()); }
// Adds the time since the slot's mark to its total (nothing for 0 ms).
inline void stopwatchElapsed(int32_t slot);
// The report text at `now`: the total since the start and each slot's share in percent
// (0 % when no time has passed).
std::string stopwatchReportText(uint32_t now);
// Shows the report in the message box.
void showStopwatchReport();

// The game driver marks and reads slots on every frame: the common case stays inline, the
// range errors are thrown out of line.
[[noreturn]] void stopwatchSlotError(int32_t slot, const char* where);
[[noreturn]] void stopwatchOverflowError(int32_t slot);

inline void markStopwatch(int32_t slot, uint32_t now) {
  if (slot < 0 || slot > kStopwatchSlots) stopwatchSlotError(slot, "markStopwatch");
  stopwatch.starts[slot] = now;
}

inline void stopwatchElapsed(int32_t slot) {
  if (slot < 0 || slot > kStopwatchSlots) stopwatchSlotError(slot, "stopwatchElapsed");
  const uint32_t elapsed = tickDiff(getTickCount(), stopwatch.starts[slot]);
  if (elapsed == 0) return;
  const uint64_t sum = uint64_t(stopwatch.totals[slot]) + elapsed;
  if (sum > UINT32_MAX) stopwatchOverflowError(slot);
  stopwatch.totals[slot] = uint32_t(sum);
}
