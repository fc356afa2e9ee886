// The text of a system message box: line breaks ("\r", "\n", "\r\n") made "\n", and every
// line broken into lines of at most boxLineLength characters, at the last blank that fits
// or, in a word longer than a line, at the limit. Windows-1252 bytes, one per character.
#pragma once

#include <string>

constexpr size_t boxLineLength = 80;
std::string boxLines(const std::string& text, size_t width = boxLineLength);
