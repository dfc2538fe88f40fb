#include <scrivet/platform/core/small_object_pool.h>

#include <sys/mman.h>

#include <algorithm>
#include <vector>

#ifdef SCRIVET_POOL_POISONS
#include <sanitizer/lsan_interface.h>
#endif

namespace scrivet {

namespace SmallObjectPool {
namespace Detail {
namespace {
// Blocks grow from FirstBlockSize to LargestBlockSize as a class keeps asking,
// by BlockGrowth at a time, so a short page holds little. The largest is one
// filled stretch: a page's last block, part used, then maps at most that much
// more than the page needs (2 MB blocks came to 4 bytes a word of a 100k page).
constexpr std::size_t FirstBlockSize = 64 * 1024;
constexpr std::size_t BlockGrowth = 8;
constexpr std::size_t LargestBlockSize = 256 * 1024;
// The pages of a mapped block are asked for a stretch at a time, just before
// the objects in it are handed out.
constexpr std::size_t FilledStretch = 256 * 1024;
std::size_t nextBlockSize[ClassCount];
// Where each class's newest block ends; fresh[cls].end stops short of it while
// the rest of the block has no pages yet.
char* blockEnd[ClassCount];
std::size_t bytesMapped = 0;

// A block mapped apart from the heap, so that it takes no more address room
// than it holds; none when the system refuses. Small pages, not a huge one: a
// fresh huge page is cleared whole at its first touch, and where a hypervisor
// takes back free memory in huge-page-sized pieces (free page reporting) that
// clearing faults it back in on the host page by page, several times what
// the same bytes cost as small pages taken from memory recently used.
char* MapBlock(std::size_t size)
{
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
#ifdef SCRIVET_POOL_POISONS
    // The leak checker looks for pointers only in the heap and in regions it is told of.
    __lsan_register_root_region(mapped, size);
#endif
    return static_cast<char*>(mapped);
}

// Gives the next stretch of the class's block its pages in one call, which
// costs less than a fault for each page as objects first touch them (a kernel
// without the call leaves them to fault in as before).
void FillNextStretch(std::size_t cls)
{
    FreshRange& range = fresh[cls];
    char* const stretchEnd = std::min(range.end + FilledStretch, blockEnd[cls]);
    madvise(range.end, static_cast<std::size_t>(stretchEnd - range.end), MADV_POPULATE_WRITE);
    range.end = stretchEnd;
}
}  // namespace

FreeNode* freeLists[ClassCount];
FreshRange fresh[ClassCount];

// The blocks are kept for the program's life, each listed here, so a leak
// checker sees them held even while every free list runs through poisoned memory.
void Refill(std::size_t cls)
{
    if (fresh[cls].end < blockEnd[cls]) {
        FillNextStretch(cls);
        return;
    }
    static auto* blocks = new std::vector<void*>;
    std::size_t& size = nextBlockSize[cls];
    size = size ? std::min(BlockGrowth * size, LargestBlockSize) : FirstBlockSize;
    char* block = size > FirstBlockSize ? MapBlock(size) : nullptr;
    const bool mapped = block != nullptr;
    if (mapped)
        bytesMapped += size;
    else
        block = static_cast<char*>(::operator new(size));
    blocks->push_back(block);
    SCRIVET_POOL_POISON(block, size);
    // What is left of the block before goes unused: smaller than one object.
    const std::size_t objectSize = SizeOfClass(cls);
    blockEnd[cls] = block + size / objectSize * objectSize;
    fresh[cls] = {block, mapped ? block : blockEnd[cls]};
    if (mapped) FillNextStretch(cls);
}
}  // namespace Detail

std::size_t BytesMapped() { return Detail::bytesMapped; }
}  // namespace SmallObjectPool

}  // namespace scrivet
