// The allocator's settings for freed memory (glibc's mallopt).
#include "platform/memory.h"

#include <malloc.h>

#include <cstdlib>

namespace {
// glibc's upper bound for the mmap threshold on 64-bit systems: larger blocks are mapped alone.
constexpr int kMapAloneFrom = 32 * 1024 * 1024;
// Free memory at the heap's top beyond this goes back to the system.
constexpr int kGiveBackBeyond = 64 * 1024 * 1024;
constexpr size_t kPage = 4096;

bool kept = false;
}  // namespace

bool keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  kept = mallopt(M_MMAP_THRESHOLD, kMapAloneFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kGiveBackBeyond) == 1;
  return kept;
#else
  return false;
#endif
}

bool touchHeapAhead(size_t bytes) {
  // A block the allocator would map alone goes back to the system when freed.
  if (!kept || bytes == 0 || bytes >= size_t(kMapAloneFrom)) return false;
  auto* block = static_cast<volatile unsigned char*>(std::malloc(bytes));
  if (block == nullptr) return false;
  for (size_t at = 0; at < bytes; at += kPage) block[at] = 0;
  std::free(const_cast<unsigned char*>(block));
  return true;
}
