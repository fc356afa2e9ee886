// The allocator's settings for freed memory (glibc's mallopt).
#include "platform/memory.h"

#include <malloc.h>

namespace {
// glibc's upper bound for the mmap threshold on 64-bit systems: larger blocks are mapped alone.
constexpr int kMapAloneFrom = 32 * 1024 * 1024;
// Free memory at the heap's top beyond this goes back to the system.
constexpr int kGiveBackBeyond = 64 * 1024 * 1024;
}  // namespace

bool keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  return mallopt(M_MMAP_THRESHOLD, kMapAloneFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kGiveBackBeyond) == 1;
#else
  return false;
#endif
}
