// The sound calls' timer: only a timer that is on comes here; the switch lives in the header.
#include "platform/sound_timing.h"

#include <time.h>

namespace {

constexpr size_t kMaxCalls = 512;

thread_local int32_t depth = 0;
thread_local std::vector<TSoundCallTime> calls;

double clockMs(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

void soundTimingEnable(bool on) {
  soundTimingOn = on;
  depth = 0;
  calls.clear();
  if (on) calls.reserve(kMaxCalls);
}

void soundTimingClear() { calls.clear(); }

const std::vector<TSoundCallTime>& soundTimingCalls() { return calls; }

void TSoundCallTimer::start() {
  depth++;
  cpuStart_ = clockMs(CLOCK_THREAD_CPUTIME_ID);
  wallStart_ = clockMs(CLOCK_MONOTONIC);
}

void TSoundCallTimer::stop() {
  const double wall = clockMs(CLOCK_MONOTONIC) - wallStart_;
  const double cpu = clockMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart_;
  depth--;
  if (calls.size() < kMaxCalls) calls.push_back({name_, wall, cpu, depth});
}
