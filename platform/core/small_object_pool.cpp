#include <scrivet/platform/core/small_object_pool.h>

#include <vector>

namespace scrivet {

namespace SmallObjectPool::Detail {
namespace {
constexpr std::size_t BlockSize = 64 * 1024;
}

FreeNode* freeLists[ClassCount];

// The blocks are kept for the program's life, each listed here, so a leak
// checker sees them held even while every free list runs through poisoned memory.
void Refill(std::size_t cls)
{
    static auto* blocks = new std::vector<void*>;
    const std::size_t size = SizeOfClass(cls);
    char* block = static_cast<char*>(::operator new(BlockSize));
    blocks->push_back(block);
    for (std::size_t offset = 0; offset + size <= BlockSize; offset += size) {
        auto* node = reinterpret_cast<FreeNode*>(block + offset);
        node->next = freeLists[cls];
        freeLists[cls] = node;
        SCRIVET_POOL_POISON(node, size);
    }
}
}  // namespace SmallObjectPool::Detail

}  // namespace scrivet
