// What a running process holds, read from /proc: resident memory (now and its peak), open file
// descriptors and threads. For the soak bench and the window tests that watch the program grow.
#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace process_sample {

struct TProcessSample {
  long rssKb = -1;   // VmRSS
  long peakKb = -1;  // VmHWM, the largest resident size so far
  int fds = -1;      // entries of /proc/<pid>/fd
  int threads = -1;  // Threads
  bool valid() const { return rssKb >= 0; }
};

inline TProcessSample sampleProcess(pid_t pid) {
  TProcessSample s;
  const std::string dir = "/proc/" + std::to_string(pid);
  std::ifstream status(dir + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) s.rssKb = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) s.peakKb = std::atol(line.c_str() + 6);
    if (line.rfind("Threads:", 0) == 0) s.threads = std::atoi(line.c_str() + 8);
  }
  std::error_code ec;
  int fds = 0;
  for (auto it = std::filesystem::directory_iterator(dir + "/fd", ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    fds++;
  if (!ec) s.fds = fds;
  return s;
}

}  // namespace process_sample
