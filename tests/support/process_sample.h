// What a running process holds, read from /proc: resident memory (now and its peak), open file
// descriptors and threads; and the program's own last frame line. For the soak bench and the
// window tests that watch the program grow.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// The last complete line of the program's frame times (SKAT_FRAME_TIMES): its start, screen
// mode, game and GL counts.
struct TFrameState {
  int screenMode = -1, game = -1, textures = -1, lists = -1;
  double start = 0;
  bool valid = false;
};

inline TFrameState lastFrameOf(const std::filesystem::path& file) {
  TFrameState st;
  std::ifstream in(file, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return st;
  const std::streamoff from = std::max<std::streamoff>(0, size - 4096);
  in.seekg(from);
  std::string tail(size_t(size - from), '\0');
  in.read(tail.data(), std::streamsize(tail.size()));
  std::istringstream lines(tail);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream f(line);
    double v[18];
    int n = 0;
    while (n < 18 && (f >> v[n])) n++;
    if (n < 18) continue;  // the first, cut line or one being written
    st = {int(v[3]), int(v[15]), int(v[16]), int(v[17]), v[0], true};
  }
  return st;
}

}  // namespace process_sample
