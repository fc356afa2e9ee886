// How the process's allocator keeps freed memory.
#pragma once

#include <cstddef>

// Freed blocks of up to a few tens of megabytes stay in the process for the next allocation
// instead of going back to the system: picture decoding allocates and frees buffers of a few
// megabytes many times over at start-up, and every fresh page costs a page fault. Call once,
// before anything large is allocated; returns false where the allocator takes no such setting.
bool keepFreedMemoryForReuse();

// Grows the heap by about this many bytes with every page touched, and frees it: the
// allocations after it take memory already in place instead of faulting page by page (a
// game's first frames allocate tens of megabytes, the renderer's buffers among them). Only
// after keepFreedMemoryForReuse, which keeps the freed memory in the process; false where the
// allocator takes no such setting or gives nothing.
bool touchHeapAhead(size_t bytes);
