#include "platform/small_object_pool.h"

#include <new>

namespace SmallObjectPool {
namespace {
constexpr std::size_t ClassCount = LargestPooled / Granularity;
constexpr std::size_t BlockSize = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

// Plain static storage, set up before any code runs and never torn down, so a
// control freed during the program's exit still finds its list. The blocks are
// kept for the program's life.
FreeNode* freeLists[ClassCount];

std::size_t ClassOf(std::size_t size) { return (size + Granularity - 1) / Granularity - 1; }

void Refill(std::size_t cls)
{
    const std::size_t size = (cls + 1) * Granularity;
    char* block = static_cast<char*>(::operator new(BlockSize));
    for (std::size_t offset = 0; offset + size <= BlockSize; offset += size) {
        auto* node = reinterpret_cast<FreeNode*>(block + offset);
        node->next = freeLists[cls];
        freeLists[cls] = node;
    }
}
}  // namespace

void* Allocate(std::size_t size)
{
    if (size == 0 || size > LargestPooled) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    if (!freeLists[cls]) Refill(cls);
    FreeNode* node = freeLists[cls];
    freeLists[cls] = node->next;
    return node;
}

void Release(void* p, std::size_t size) noexcept
{
    if (!p) return;
    if (size == 0 || size > LargestPooled) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<FreeNode*>(p);
    const std::size_t cls = ClassOf(size);
    node->next = freeLists[cls];
    freeLists[cls] = node;
}
}  // namespace SmallObjectPool
