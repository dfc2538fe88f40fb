#include "platform/small_object_pool.h"

#include <array>
#include <new>

namespace SmallObjectPool {
namespace {
constexpr std::size_t ClassCount = LargestPooled / Granularity;
constexpr std::size_t BlockSize = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct Pool {
    std::array<FreeNode*, ClassCount> free{};

    void Refill(std::size_t cls)
    {
        const std::size_t size = (cls + 1) * Granularity;
        char* block = static_cast<char*>(::operator new(BlockSize));
        for (std::size_t offset = 0; offset + size <= BlockSize; offset += size) {
            auto* node = reinterpret_cast<FreeNode*>(block + offset);
            node->next = free[cls];
            free[cls] = node;
        }
    }
};

// Never destroyed: a control freed during the program's exit still finds it.
Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + Granularity - 1) / Granularity - 1; }
}  // namespace

void* Allocate(std::size_t size)
{
    if (size == 0 || size > LargestPooled) return ::operator new(size);
    Pool& pool = ThePool();
    const std::size_t cls = ClassOf(size);
    if (!pool.free[cls]) pool.Refill(cls);
    FreeNode* node = pool.free[cls];
    pool.free[cls] = node->next;
    return node;
}

void Release(void* p, std::size_t size) noexcept
{
    if (!p) return;
    if (size == 0 || size > LargestPooled) {
        ::operator delete(p);
        return;
    }
    Pool& pool = ThePool();
    auto* node = static_cast<FreeNode*>(p);
    const std::size_t cls = ClassOf(size);
    node->next = pool.free[cls];
    pool.free[cls] = node;
}
}  // namespace SmallObjectPool
