// Breaking a system message box's text into lines it can show.
#include "platform/box_text.h"

namespace {

// Breaks text into lines in two stages: boxLines collects characters up to a line break, then
// hands the line here to be cut to width. The last piece is appended without a newline, so
// boxLines adds one only where the text had a break.
void appendWrapped(std::string& out, const std::string& line, size_t width) {
  size_t from = 0;
  while (line.size() - from > width) {
    // The search includes the position just past a full line: with width 5, "abcde fg" cuts at
    // index 5 into "abcde" and "fg", dropping the blank.
    size_t cut = line.rfind(' ', from + width);
    if (cut == std::string::npos || cut <= from) {
      out += line.substr(from, width) + '\n';
      from += width;
      continue;
    }
    out += line.substr(from, cut - from) + '\n';
    from = cut + 1;
  }
  out += line.substr(from);
}

}  // namespace

std::string boxLines(const std::string& text, size_t width) {
  std::string out, line;
  for (size_t i = 0; i < text.size(); i++) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // Two different break characters in a row are one break; two equal ones are two, which keeps
    // an empty line.
    if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) i++;
    appendWrapped(out, line, width);
    out += '\n';
    line.clear();
  }
  appendWrapped(out, line, width);
  return out;
}
