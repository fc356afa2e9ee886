// The platform's message box under a plain X server, found by the window tests: SDL names its
// box in a way xdotool's search misses, so the root window's children are read with xwininfo.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace system_box {

// The box's line among the root window's children ("0x600003 \"Highscore\": () 541x112+49+122
// ..."), "" when it is not up. A box without a caption is listed as "(has no name)".
inline std::string boxLine(const std::string& caption) {
  const std::string name = caption.empty() ? "(has no name):" : "\"" + caption + "\":";
  std::string out;
  FILE* p = ::popen("xwininfo -root -children 2>/dev/null", "r");
  if (!p) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p))
    if (std::strstr(buf, name.c_str()) && std::strstr(buf, "(the root window)") == nullptr) out = buf;
  ::pclose(p);
  return out;
}

// The box's window id ("0x600003"), "" when it is not up.
inline std::string boxWindow(const std::string& caption) {
  const std::string line = boxLine(caption);
  const size_t start = line.find("0x");
  return start == std::string::npos ? std::string() : line.substr(start, line.find(' ', start) - start);
}

// True when the box's "WxH+X+Y" lies inside a screen of the given size.
inline bool boxInside(const std::string& line, int screenWidth, int screenHeight) {
  int w = -1, h = -1, x = -1, y = -1;
  const char* size = std::strrchr(line.c_str(), ')');
  return size && std::sscanf(size + 1, " %dx%d+%d+%d", &w, &h, &x, &y) == 4 && x >= 0 && y >= 0 &&
         x + w <= screenWidth && y + h <= screenHeight;
}

}  // namespace system_box
