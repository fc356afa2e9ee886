// How the process's allocator keeps freed memory.
#pragma once

// Freed blocks of up to a few tens of megabytes stay in the process for the next allocation
// instead of going back to the system: picture decoding allocates and frees buffers of a few
// megabytes many times over at start-up, and every fresh page costs a page fault. Call once,
// before anything large is allocated; returns false where the allocator takes no such setting.
bool keepFreedMemoryForReuse();
