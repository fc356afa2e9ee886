// The TGA reader: uncompressed true-colour only, image ID skipped, origin bit honoured.
#include "engine/tga_reader.h"

#include <algorithm>

namespace {
constexpr size_t kHeaderBytes = 18;
constexpr uint8_t kTopOriginBit = 0x20;
}  // namespace

TTgaResult readTga(const uint8_t* data, size_t size, TBgrPicture& out) {
  // Resetting first means a failed read hands back a default picture, not the caller's earlier
  // pixels.
  out = TBgrPicture();
  if (size < kHeaderBytes) return TTgaResult::unrecognized;
  if (data[1] != 0 || data[2] != 2) return TTgaResult::unrecognized;
  const uint8_t bits = data[16];
  if (bits != 24 && bits != 32) return TTgaResult::unrecognized;
  // Both sides are little-endian 16-bit values: bytes 0x80, 0x02 give 640.
  const int32_t width = data[12] | data[13] << 8;
  const int32_t height = data[14] | data[15] << 8;
  if (width < 1 || height < 1 || width > kLargestPictureSide || height > kLargestPictureSide) return TTgaResult::badSize;
  const size_t bytesPerPixel = bits / 8;
  const size_t start = kHeaderBytes + data[0];  // the image ID comes before the pixels
  const size_t needed = size_t(width) * size_t(height) * bytesPerPixel;
  // start is compared first because size - start is unsigned and would wrap to a huge value when
  // the image ID runs past the end.
  if (start > size || size - start < needed) return TTgaResult::readError;
  const bool fromTop = (data[17] & kTopOriginBit) != 0;
  out.width = width;
  out.height = height;
  out.bgr.resize(size_t(width) * size_t(height) * 3);
  for (int32_t y = 0; y < height; ++y) {
    // Output rows run top-down, so a bottom-up file of 3 rows is read in the order 2, 1, 0.
    const int32_t fileRow = fromTop ? y : height - 1 - y;
    const uint8_t* src = data + start + size_t(fileRow) * size_t(width) * bytesPerPixel;
    uint8_t* dst = &out.bgr[size_t(y) * size_t(width) * 3];
    // src steps by 4 in a 32-bit file, which skips the alpha byte.
    for (int32_t x = 0; x < width; ++x, src += bytesPerPixel, dst += 3) std::copy(src, src + 3, dst);
  }
  return TTgaResult::ok;
}
