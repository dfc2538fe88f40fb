#pragma once
// Counts the bytes that operator new hands out and operator delete takes back,
// while counting is on. Off, the replaced operators cost one load more than
// the library's, so timings are not disturbed.
#include <cstdint>

namespace alloc_counter {
void Start();
void Stop();
// Bytes allocated less bytes freed between Start and Stop, as the allocator's
// usable block sizes.
int64_t NetBytes();
// Bytes in use on the whole heap (malloc included, as Qt allocates much of its
// data), measured by the C library.
int64_t HeapInUse();
}  // namespace alloc_counter
