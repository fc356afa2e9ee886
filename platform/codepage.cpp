// Windows-1252 <-> UTF-8.
#include "platform/codepage.h"

namespace {
// Code points of the bytes 0x80..0x9F; the others equal their byte value.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form here, so cp must stay below 0x10000; the table's highest entry
// is 0x2122. The euro sign 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

uint32_t cp1252ToCodePoint(uint8_t byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

// Returns -1 for a code point without a byte. Code points 0x80 to 0x9F also go through the table:
// 0x81 is found there as itself, 0x80 is not.
int32_t cp1252FromCodePoint(uint32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int32_t(codePoint);
  for (int i = 0; i < 32; i++)
    if (kHighControls[i] == codePoint) return 0x80 + i;
  return -1;
}

std::string cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendUtf8(out, cp1252ToCodePoint(static_cast<uint8_t>(c)));
  return out;
}

// Decodes one code point and moves pos past it; pos must be inside the text. A broken or cut-off
// sequence yields 0xFFFD and moves pos by one byte only, so the bytes after it are looked at
// afresh and a caller's loop still ends. Overlong forms and surrogates are not rejected here;
// utf8SequenceAt does that.
uint32_t utf8Next(std::string_view text, size_t& pos) {
  const uint8_t c = static_cast<uint8_t>(text[pos]);
  int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || pos + extra >= text.size()) {
    pos++;
    return 0xFFFD;
  }
  // The shift leaves the lead byte's payload bits: 0x1F for one following byte, 0x0F for two, 0x07
  // for three.
  uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra; i++) {
    const uint8_t k = static_cast<uint8_t>(text[pos + i]);
    if ((k & 0xC0) != 0x80) {
      pos++;
      return 0xFFFD;
    }
    cp = (cp << 6) | (k & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const int32_t b = cp1252FromCodePoint(utf8Next(text, pos));
    // Broken input ends up here as well, since 0xFFFD has no byte in the code page: a lone E4
    // becomes one '?'.
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

namespace {
// The length of the well-formed multi-byte UTF-8 sequence at text[pos], 0 when there is none
// (no overlong forms, no surrogates, nothing beyond U+10FFFF).
size_t utf8SequenceAt(std::string_view text, size_t pos) {
  const uint8_t c = static_cast<uint8_t>(text[pos]);
  // C0 and C1 could only start overlong forms, and leads above F4 lie beyond U+10FFFF.
  const size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (length == 0 || pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; i++)
    if ((static_cast<uint8_t>(text[pos + i]) & 0xC0) != 0x80) return 0;
  // Decoding moves a copy, so the position stays with the caller, who decodes the sequence again.
  size_t at = pos;
  const uint32_t cp = utf8Next(text, at);
  // The smallest value that needs this length: E0 80 80 decodes to 0, below 0x800, and is refused
  // as overlong.
  const uint32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

// Takes text that mixes both encodings: C3 A4 becomes E4, while a lone E4 stays as it is.
// Windows-1252 text whose bytes happen to form a valid sequence is converted too.
std::string utf8PiecesToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = utf8SequenceAt(text, pos);
    if (length == 0) {
      out += text[pos++];
      continue;
    }
    const int32_t b = cp1252FromCodePoint(utf8Next(text, pos));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

// The capital of a Windows-1252 letter; other characters unchanged.
uint8_t cp1252Upper(uint8_t c) {
  if (c >= 'a' && c <= 'z') return uint8_t(c - 32);
  // Without the exception, the division sign 247 would turn into the multiplication sign 215. The
  // sharp s, 223, lies below the range and stays.
  if (c >= 224 && c <= 254 && c != 247) return uint8_t(c - 32);  // à..þ except ÷
  if (c == 154 || c == 156 || c == 158) return uint8_t(c - 16);   // š œ ž
  if (c == 255) return 159;                                       // ÿ
  return c;
}
