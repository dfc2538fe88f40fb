#include <scrivet/platform/core/small_object_pool.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#ifdef SCRIVET_POOL_POISONS
#include <sanitizer/lsan_interface.h>
#endif

namespace scrivet {

namespace SmallObjectPool {
namespace Detail {
namespace {
// Blocks grow from FirstBlockSize to HugeBlockSize as a class keeps asking, by
// BlockGrowth at a time, so a short page holds little and a huge one faults in
// once per huge page after a few hundred faults of the smaller blocks.
constexpr std::size_t FirstBlockSize = 64 * 1024;
constexpr std::size_t BlockGrowth = 8;
constexpr std::size_t HugeBlockSize = 2 * 1024 * 1024;
std::size_t nextBlockSize[ClassCount];
std::size_t bytesMapped = 0;

// A block on a huge-page boundary, mapped apart from the heap so that it takes
// no more address room than it holds; none when the system refuses.
char* MapHugeBlock()
{
    const std::size_t span = 2 * HugeBlockSize;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* start = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* block = start + (HugeBlockSize - address % HugeBlockSize) % HugeBlockSize;
    if (block > start) munmap(start, static_cast<std::size_t>(block - start));
    if (block + HugeBlockSize < start + span)
        munmap(block + HugeBlockSize, static_cast<std::size_t>(start + span - (block + HugeBlockSize)));
    // One fault and one huge page for the block instead of a fault per page.
    madvise(block, HugeBlockSize, MADV_HUGEPAGE);
#ifdef SCRIVET_POOL_POISONS
    // The leak checker looks for pointers only in the heap and in regions it is told of.
    __lsan_register_root_region(block, HugeBlockSize);
#endif
    return block;
}
}  // namespace

FreeNode* freeLists[ClassCount];
FreshRange fresh[ClassCount];

// The blocks are kept for the program's life, each listed here, so a leak
// checker sees them held even while every free list runs through poisoned memory.
void Refill(std::size_t cls)
{
    static auto* blocks = new std::vector<void*>;
    std::size_t& size = nextBlockSize[cls];
    size = size ? std::min(BlockGrowth * size, HugeBlockSize) : FirstBlockSize;
    char* block = size == HugeBlockSize ? MapHugeBlock() : nullptr;
    if (block)
        bytesMapped += size;
    else
        block = static_cast<char*>(::operator new(size));
    blocks->push_back(block);
    // What is left of the block before goes unused: smaller than one object.
    const std::size_t objectSize = SizeOfClass(cls);
    fresh[cls] = {block, block + size / objectSize * objectSize};
    SCRIVET_POOL_POISON(block, size);
}
}  // namespace Detail

std::size_t BytesMapped() { return Detail::bytesMapped; }
}  // namespace SmallObjectPool

}  // namespace scrivet
