// The frame-times file of the frame step (SKAT_FRAME_TIMES).
#include "engine/frame_times.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "engine/engine_form.h"
#include "engine/frame_pacing.h"
#include "engine/gl_objects.h"
#include "engine/screen_mode.h"

namespace {
using Clock = std::chrono::steady_clock;

struct TFrameTimes {
  bool asked = false;  // the variable was read
  std::FILE* file = nullptr;
  Clock::time_point frameStart;
  double frameStartCpu = 0;
  int32_t depth = 0;  // frame steps under way, nested ones counted
  double work[fwCount] = {};
};
TFrameTimes times;

void open() {
  times.asked = true;
  const char* path = std::getenv("SKAT_FRAME_TIMES");
  if (path == nullptr || *path == 0) return;
  times.file = std::fopen(path, "w");
}

double msSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double processCpuMs() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}
}  // namespace

int32_t frameTimesPhase = 0;
int32_t frameTimesGame = 0;

bool frameTimesOn() {
  if (!times.asked) open();
  return times.file != nullptr;
}

void addFrameWork(TFrameWork work, double ms) {
  if (times.file != nullptr && work >= 0 && work < fwCount) times.work[work] += ms;
}

namespace {
void startRecord() {
  times.frameStart = Clock::now();
  times.frameStartCpu = processCpuMs();
  for (double& w : times.work) w = 0;
}

void writeRecord() {
  const Clock::time_point end = Clock::now();
  std::fprintf(times.file, "%.3f %.3f %d %d", msSince(Clock::time_point(), times.frameStart),
               msSince(times.frameStart, end), int(frameTimesPhase), int(screenMode));
  for (double w : times.work) std::fprintf(times.file, " %.3f", w);
  const double cpu = processCpuMs();
  std::fprintf(times.file, " %.3f %.3f %d %d %d %d %d %d\n", cpu - times.frameStartCpu, cpu, int(frameTimesGame),
               int(glTexturesHeld), int(glListsHeld), int(vtl.strings.handleCount), int(vtl.strings.slotCount),
               frameDrawsNothing() ? 0 : 1);
  // Written at once: the bench reads the file while the program runs and may end it.
  std::fflush(times.file);
}
}  // namespace

void frameTimesBegin() {
  if (!frameTimesOn()) return;
  // A step nested in a modal wait: the waiting frame so far is one line, each nested frame
  // its own, and what the waiting frame does after the wait another.
  if (times.depth++ > 0) writeRecord();
  startRecord();
}

void frameTimesEnd() {
  if (times.file == nullptr || times.depth == 0) return;
  writeRecord();
  if (--times.depth > 0) startRecord();
}
