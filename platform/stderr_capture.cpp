// What a library writes to the standard error stream while a call runs, and the X server's
// refusal in it.
#include "platform/stderr_capture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

// Points descriptor 2 at an unlinked temporary file and keeps the old stream in a duplicate;
// restore() puts that back and reads the file into text_. displayRefusalLine picks a refusal out
// of such text, and refusalIsFinal judges that line.
StderrCapture::StderrCapture() {
  char name[] = "/tmp/skat-stderr-XXXXXX";
  file_ = ::mkstemp(name);
  if (file_ < 0) return;
  ::unlink(name);
  // Flushed before the switch, so output still buffered goes to the old stream and not into the
  // file.
  std::fflush(stderr);
  saved_ = ::dup(2);
  if (saved_ < 0 || ::dup2(file_, 2) < 0) {
    if (saved_ >= 0) ::close(saved_);
    ::close(file_);
    saved_ = file_ = -1;
  }
}

StderrCapture::~StderrCapture() { restore(); }

void StderrCapture::restore() {
  // Both text() and the destructor come here; the second call must not close the descriptors
  // again.
  if (done_) return;
  done_ = true;
  if (file_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, 2);
  ::close(saved_);
  ::lseek(file_, 0, SEEK_SET);
  char buf[4096];
  for (ssize_t n; (n = ::read(file_, buf, sizeof buf)) > 0;) text_.append(buf, size_t(n));
  ::close(file_);
}

std::string StderrCapture::text() {
  restore();
  return text_;
}

namespace {

constexpr const char* kRefusals[] = {"Authorization required", "No protocol specified", "Invalid MIT-MAGIC-COOKIE",
                                     "Maximum number of clients"};

}  // namespace

std::string displayRefusalLine(const std::string& caught) {
  std::istringstream in(caught);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    for (const char* r : kRefusals)
      if (line.find(r) != std::string::npos) return line;
  }
  return {};
}

bool refusalIsFinal(const std::string& line) {
  // An empty line, meaning no refusal was found, is not final.
  return !line.empty() && line.find("Maximum number of clients") == std::string::npos;
}
