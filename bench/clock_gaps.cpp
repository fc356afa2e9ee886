// Clock gaps: a thread kept on one processor does the same few microseconds of work over and
// over for a while, and the bench prints how often one round took far longer by the clock, and
// whether the system took the processor away meanwhile. On a virtual machine a round can be
// charged milliseconds of the thread's own processor time without any switch: the host ran
// something else. The sound run's slowest tick is judged against these figures.
//
// Usage: clock_gaps [--seconds S]   (default 60)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/duel.h"

namespace {

double clockMs(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long preemptions() {
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return r.ru_nivcsw + r.ru_nvcsw;
}

// A few microseconds of arithmetic the compiler cannot drop.
volatile unsigned sink = 0;
void work() {
  unsigned x = sink;
  for (int i = 0; i < 2000; i++) x = x * 1664525u + 1013904223u;
  sink = x;
}

struct TGapCount {
  double limitMs;
  long all = 0, unswitched = 0;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60;
  checkBenchArgs(argc, argv, "usage: clock_gaps [--seconds S]   (default 60)\n", {}, {"--seconds"});
  for (int i = 1; i < argc; i++)
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
  const int cpu = sched_getcpu();
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu < 0 ? 0 : cpu, &one);
  if (pthread_setaffinity_np(pthread_self(), sizeof one, &one) != 0) std::printf("not kept on one processor\n");

  TGapCount counts[] = {{0.5}, {1}, {2}, {4}};
  // The longest round of all, and the longest the thread kept its processor through.
  double longest = 0, longestCpu = 0, unswitched = 0, unswitchedCpu = 0, usual = 1e9;
  bool longestSwitched = false;
  long rounds = 0;
  const double end = clockMs(CLOCK_MONOTONIC) + seconds * 1e3;
  for (;;) {
    const long switchesBefore = preemptions();
    const double wall = clockMs(CLOCK_MONOTONIC), cpuStart = clockMs(CLOCK_THREAD_CPUTIME_ID);
    work();
    const double took = clockMs(CLOCK_MONOTONIC) - wall, cpuTook = clockMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    const bool switched = preemptions() != switchesBefore;
    rounds++;
    if (took < usual) usual = took;
    for (TGapCount& c : counts)
      if (took >= c.limitMs) {
        c.all++;
        if (!switched) c.unswitched++;
      }
    if (took > longest) {
      longest = took;
      longestCpu = cpuTook;
      longestSwitched = switched;
    }
    if (!switched && took > unswitched) {
      unswitched = took;
      unswitchedCpu = cpuTook;
    }
    if (wall + took > end) break;
  }
  std::printf("processor %d, %ld rounds in %.0f s, the quickest %.4f ms\n", cpu, rounds, seconds, usual);
  for (const TGapCount& c : counts)
    std::printf("rounds of %.1f ms or more: %ld, of them without any switch of the thread: %ld\n", c.limitMs, c.all,
                c.unswitched);
  std::printf("longest round: %.3f ms by the clock, %.3f ms of the thread's own processor time, %s\n", longest,
              longestCpu, longestSwitched ? "switched" : "no switch");
  std::printf("longest round without a switch: %.3f ms by the clock, %.3f ms of the thread's own processor time\n",
              unswitched, unswitchedCpu);
  return 0;
}
