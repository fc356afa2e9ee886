// Real input for the window tests: runs Debian's xdotool with the arguments and returns what
// it printed.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace xdotool_detail {
// What the shell prints instead of xdotool's output when xdotool could not reach the display.
constexpr const char* kNoDisplay = "XDOTOOL-NO-DISPLAY";

inline std::string runOnce(const std::string& args) {
  // xdotool's output goes to the pipe as it is; its error text is only looked at for a
  // refused connection.
  const std::string command =
      "{ xdotool " + args + " 2>&1 1>&3 3>&- | grep -q 'open display' && echo " + kNoDisplay + "; } 3>&1";
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return kNoDisplay;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  ::pclose(p);
  return out;
}
}  // namespace xdotool_detail

// An X server drops a client that connects while it resets (when its last client left; the
// tests' servers run with -noreset, one started otherwise may not); the command is then tried
// again, so a pointer move or a key is not lost without a word.
inline std::string xdotool(const std::string& args) {
  constexpr int kTries = 20;
  for (int attempt = 1;; attempt++) {
    const std::string out = xdotool_detail::runOnce(args);
    if (out.find(xdotool_detail::kNoDisplay) == std::string::npos) return out;
    std::fprintf(stderr, "xdotool %s: the display refused the connection (try %d of %d)\n", args.c_str(), attempt,
                 kTries);
    if (attempt == kTries) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}
