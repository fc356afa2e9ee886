// What a running process holds, read from /proc: resident memory (now and its peak), open file
// descriptors and threads; and the program's own last frame line. For the soak bench and the
// window tests that watch the program grow.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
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

// The processor time the process has spent so far (user and system, all its threads) in
// milliseconds; -1 when it cannot be read.
inline double processCpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');  // the name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double utime = -1, stime = -1;
  for (int i = 3; i <= 15 && fields >> field; i++) {
    if (i == 14) utime = std::atof(field.c_str());
    if (i == 15) stime = std::atof(field.c_str());
  }
  if (utime < 0 || stime < 0) return -1;
  return (utime + stime) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// The time the process's threads ran or stood ready to run (waiting for a core), summed, in
// milliseconds; -1 when it cannot be read. A loop that never sleeps keeps this near its
// threads' count times the wall time however busy the machine is, where its processor time
// falls with the share of a core it gets.
inline double processDemandMs(pid_t pid) {
  std::error_code ec;
  double ns = 0;
  bool read = false;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (auto it = std::filesystem::directory_iterator(tasks, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::ifstream in(it->path() / "schedstat");
    double running = 0, waiting = 0;
    if (!(in >> running >> waiting)) continue;
    ns += running + waiting;
    read = true;
  }
  return read ? ns / 1e6 : -1;
}

// A line of the program's frame times (SKAT_FRAME_TIMES): its start, bench
// phase, screen mode, game, GL counts and string container counts.
struct TFrameState {
  int phase = -1, screenMode = -1, game = -1, textures = -1, lists = -1, stringHandles = -1, stringSlots = -1;
  double start = 0;
  bool valid = false;
};

namespace detail {
// The fields of one frame line; false for a cut line or one being written.
inline bool parseFrameLine(const std::string& line, TFrameState& st) {
  std::istringstream f(line);
  double v[20];
  int n = 0;
  while (n < 20 && (f >> v[n])) n++;
  if (n < 20) return false;
  st = {int(v[2]), int(v[3]), int(v[15]), int(v[16]), int(v[17]), int(v[18]), int(v[19]), v[0], true};
  return true;
}
}  // namespace detail

// Follows the frame times as the program writes them: every new complete line is read, so that
// a game list shown for a few frames between two polls is counted (a soak run marks its frames
// with the bench phase 4).
class TFrameFollower {
 public:
  static constexpr int kListShownPhase = 4;
  explicit TFrameFollower(std::filesystem::path file) : file_(std::move(file)) {}
  // Reads the lines written since the last poll; the last frame's state.
  const TFrameState& poll() {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(offset_);
    for (std::string line; std::getline(in, line);) {
      if (in.eof()) break;  // no line end yet: read again next time
      offset_ += std::streamoff(line.size() + 1);
      TFrameState st;
      if (!detail::parseFrameLine(line, st)) continue;
      if (st.phase == kListShownPhase && last_.phase != kListShownPhase) lists_++;
      last_ = st;
    }
    return last_;
  }
  int listsShown() const { return lists_; }  // times the game list came up

 private:
  std::filesystem::path file_;
  std::streamoff offset_ = 0;
  TFrameState last_;
  int lists_ = 0;
};

}  // namespace process_sample
