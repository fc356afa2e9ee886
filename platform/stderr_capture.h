// What a library writes to the standard error stream while a call runs, caught instead of
// shown: Xlib prints a refused display connection's reason there once per try.
#pragma once

#include <string>

// From construction to text(), everything written to file descriptor 2 goes to a temporary
// file; text() (or the destructor) puts the stream back and answers what was caught. When no
// temporary file can be made nothing is caught and the stream stays as it was.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  std::string text();

 private:
  void restore();
  int saved_ = -1;
  int file_ = -1;
  bool done_ = false;
  std::string text_;
};

// The line of caught output in which an X server refused the connection ("Authorization
// required, ...", "No protocol specified", "Invalid MIT-MAGIC-COOKIE-1 key", "Maximum number
// of clients reached"), without its line end; empty when there is none.
std::string displayRefusalLine(const std::string& caught);
// A refusal that another try cannot change (the login was refused, not the server busy).
bool refusalIsFinal(const std::string& line);
