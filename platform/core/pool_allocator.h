#pragma once
// A standard allocator over the small object pool, for the nodes of the
// containers a control keeps many of (a grid's cells): each node is handed out
// from the pool's free lists instead of the heap. Like the pool, it serves the
// user-interface thread only.
#include <cstddef>

#include <scrivet/platform/core/small_object_pool.h>

namespace scrivet {

template <typename T>
struct TPoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= SmallObjectPool::Granularity, "the pool aligns to its granularity");

    TPoolAllocator() = default;
    template <typename U>
    TPoolAllocator(const TPoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(SmallObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallObjectPool::Release(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const TPoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace scrivet
