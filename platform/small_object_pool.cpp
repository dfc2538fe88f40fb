/*
 * Carves a fresh block into equal slots of one size class and threads them onto that class's free
 * list.
 */
#include "platform/small_object_pool.h"

namespace SmallObjectPool::Detail {
namespace {
constexpr std::size_t BlockSize = 64 * 1024;
}

FreeNode* freeLists[ClassCount];

// The blocks are kept for the program's life.
void Refill(std::size_t cls)
{
    const std::size_t size = (cls + 1) * Granularity;
    char* block = static_cast<char*>(::operator new(BlockSize));
    // A tail too short for a slot stays unused: 48-byte slots leave 16 bytes.
    for (std::size_t offset = 0; offset + size <= BlockSize; offset += size) {
        auto* node = reinterpret_cast<FreeNode*>(block + offset);
        node->next = freeLists[cls];
        freeLists[cls] = node;
    }
}
}  // namespace SmallObjectPool::Detail
