// SIGTERM and SIGINT close the program as its close button does; a second one ends it at once,
// unless the close of the first was declined in between.
#include "platform/close_signals.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

volatile std::sig_atomic_t signalCount = 0;
std::atomic<bool> handedOut{false};

void onCloseSignal(int sig) {
  // A second signal: the program did not end in time, or the user insists.
  if (signalCount > 0) _exit(128 + sig);
  signalCount = 1;
}

}  // namespace

void installCloseSignals() {
  // SDL would turn the signals into its quit event only while its event loop runs.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction sa {};
  sa.sa_handler = onCloseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

bool closeSignalled() { return signalCount > 0; }

bool takeCloseSignal() { return closeSignalled() && !handedOut.exchange(true); }

void resetCloseSignals() {
  signalCount = 0;
  handedOut = false;
}
