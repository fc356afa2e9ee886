// Timing of the sound calls a frame makes, to find what a slow frame spent its time on. Off
// unless a bench turns it on, and then only on the thread that did: the workers' calls are
// not timed. Each timed call adds its name, its clock and processor time and how deeply it
// was nested in other timed calls.
#pragma once

#include <cstdint>
#include <vector>

struct TSoundCallTime {
  const char* name;
  double wallMs;
  double cpuMs;  // the calling thread's processor time
  int32_t depth;  // 0: called from outside the sound code
};

// Turns the timing on or off for the calling thread and clears the calls recorded.
void soundTimingEnable(bool on);
// Forgets the calls recorded so far (at the start of a frame).
void soundTimingClear();
// The calls recorded since the last clear, in the order they ended; at most the first 512.
const std::vector<TSoundCallTime>& soundTimingCalls();

// The switch soundTimingEnable sets. Defined here so a timer that is off costs one test
// in its caller, without a call.
inline thread_local bool soundTimingOn = false;

class TSoundCallTimer {
 public:
  explicit TSoundCallTimer(const char* name) : name_(name), on_(soundTimingOn) {
    if (on_) start();
  }
  ~TSoundCallTimer() {
    if (on_) stop();
  }
  TSoundCallTimer(const TSoundCallTimer&) = delete;
  TSoundCallTimer& operator=(const TSoundCallTimer&) = delete;

 private:
  void start();
  void stop();
  const char* name_;
  bool on_;
  double wallStart_ = 0, cpuStart_ = 0;
};
