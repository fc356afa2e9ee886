// The 24-bit BMP reader: every header field is checked against the file before it is used.
#include "engine/bmp_reader.h"

#include "engine/engine_files.h"

namespace {
constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;  // BITMAPINFOHEADER; later versions are longer

uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// Bytes are joined lowest first, whatever the machine's byte order or the pointer's alignment.
// Each is widened before its shift, since a top byte of 128 or more would overflow a signed int.
uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool fail(std::string& error, const char* why) {
  error = why;
  return false;
}
}  // namespace

bool readBmp(const uint8_t* data, size_t size, TBgrPicture& out, std::string& error) {
  // Emptied before the first check, so a refused file never leaves an earlier picture behind.
  out = TBgrPicture();
  if (size < kFileHeaderBytes + kInfoHeaderBytes) return fail(error, "shorter than a BMP header");
  if (data[0] != 'B' || data[1] != 'M') return fail(error, "no BMP signature");
  // Bytes 2..5 (file size) are not read: writers disagree on them.
  const uint32_t pixelOffset = get32(data + 10);
  const uint32_t infoBytes = get32(data + 14);
  // The size check above keeps this subtraction from wrapping below zero.
  if (infoBytes < kInfoHeaderBytes || infoBytes > size - kFileHeaderBytes) return fail(error, "unsupported BMP header");
  const int32_t width = int32_t(get32(data + 18));
  const int32_t rawHeight = int32_t(get32(data + 22));
  if (get16(data + 26) != 1) return fail(error, "BMP planes not 1");
  if (get16(data + 28) != 24) return fail(error, "BMP not 24 bits per pixel");
  if (get32(data + 30) != 0) return fail(error, "compressed BMP");
  // Bytes 34..37 (image size) are not read either: the rows are measured from the size.
  if (width <= 0 || width > kLargestPictureSide) return fail(error, "BMP width out of range");
  // The range is tested before the sign is dropped: the lowest int32_t has no positive
  // counterpart.
  if (rawHeight == 0 || rawHeight < -kLargestPictureSide || rawHeight > kLargestPictureSide)
    return fail(error, "BMP height out of range");
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  // An offset beyond the end is refused here, so size - pixelOffset below cannot wrap.
  if (pixelOffset < kFileHeaderBytes + infoBytes || pixelOffset > size) return fail(error, "BMP pixel offset out of range");
  // Rounded up to a multiple of 4: width 5 gives 15 bytes, stored as 16; two such rows need at
  // least 16 + 15 = 31.
  const size_t rowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
  // The last row's padding may be missing.
  const size_t needed = rowBytes * size_t(height - 1) + size_t(width) * 3;
  if (size - pixelOffset < needed) return fail(error, "BMP shorter than its rows");
  out.width = width;
  out.height = height;
  // Allocated only now that the file is known to hold at least this many bytes.
  out.bgr.resize(size_t(width) * size_t(height) * 3);
  const size_t line = size_t(width) * 3;
  for (int32_t y = 0; y < height; ++y) {
    // In a bottom-up file of height 3, picture row 0 is file row 2.
    const int32_t fileRow = topDown ? y : height - 1 - y;
    const uint8_t* src = data + pixelOffset + rowBytes * size_t(fileRow);
    // Copies line bytes, not rowBytes: this drops the padding and never reads past an unpadded
    // last row.
    std::copy(src, src + line, out.bgr.begin() + ptrdiff_t(line * size_t(y)));
  }
  return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) { return readFileBytes(path, bytes); }

bool readBmpFile(const std::string& path, TBgrPicture& out, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readWholeFile(path, bytes)) {
    // readBmp is not reached on this path, so the old picture is cleared here.
    out = TBgrPicture();
    return fail(error, "cannot be read");
  }
  return readBmp(bytes.data(), bytes.size(), out, error);
}
