/*
 * Replaces the program's global operator new and delete with versions built on malloc,
 * aligned_alloc and free that keep a running byte sum while a flag is on. The operators share
 * three helpers, which test the flag and change the sum with relaxed atomics. Start zeroes the sum
 * before raising the flag; Stop lowers the flag and leaves the sum, so it can be read afterwards.
 */
#include "bench/alloc_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<int64_t> netBytes{0};

void* Allocate(std::size_t size)
{
    // malloc(0) may return null, which the next line would take for a failure, so an empty request
    // asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed))
        netBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    std::size_t align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment for aligned_alloc: 50 bytes at alignment
    // 32 give 81 / 32 * 32 = 64. Size 0 stays 0 and becomes one alignment unit below.
    std::size_t rounded = (size + align - 1) / align * align;
    void* p = std::aligned_alloc(align, rounded ? rounded : align);
    if (!p) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed))
        netBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Release(void* p) noexcept
{
    if (!p) return;
    // The size must be read before free. A block allocated before Start and released while
    // counting is subtracted too, so the sum can go negative.
    if (counting.load(std::memory_order_relaxed))
        netBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

namespace alloc_counter {
void Start()
{
    netBytes = 0;
    counting = true;
}
void Stop() { counting = false; }
int64_t NetBytes() { return netBytes; }
int64_t HeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps directly are missing from uordblks, so hblkhd is added.
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}
}  // namespace alloc_counter

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }

void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
