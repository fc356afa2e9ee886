// Memory touched ahead: the allocations after it find their pages in place instead of faulting.
#include "platform/memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

namespace {

constexpr size_t kPage = 4096;

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The page faults of allocating a block and writing each of its pages.
long faultsOfNewBlock(size_t bytes) {
  const long before = minorFaults();
  auto* block = static_cast<volatile unsigned char*>(std::malloc(bytes));
  if (block == nullptr) return -1;
  for (size_t at = 0; at < bytes; at += kPage) block[at] = 1;
  const long faults = minorFaults() - before;
  std::free(const_cast<unsigned char*>(block));
  return faults;
}

}  // namespace

TEST(HeapTouchedAhead, TheNextAllocationsFindTheirPagesInPlace) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#endif
  if (!keepFreedMemoryForReuse()) GTEST_SKIP() << "the allocator takes no such setting";
  // A block the allocator would map alone is given back when freed: nothing is touched for it.
  EXPECT_FALSE(touchHeapAhead(size_t(32) << 20));
  EXPECT_FALSE(touchHeapAhead(0));

  ASSERT_TRUE(touchHeapAhead(size_t(16) << 20));
  // Two allocations after each other, 4,096 fresh pages without the touch.
  const long faults = faultsOfNewBlock(size_t(8) << 20) + faultsOfNewBlock(size_t(8) << 20);
  EXPECT_GE(faults, 0);
  EXPECT_LT(faults, 200);
}
