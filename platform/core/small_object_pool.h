#pragma once
// Memory for small, numerous objects (a page holds one control per word): fixed
// size classes with free lists, carved from large blocks that are kept for the
// next page instead of going back to the system and faulting in again. A new
// block is handed out front to back as objects are made, so its memory gets
// its pages a stretch ahead of the objects that use it, not all at once nor in
// a pass that links it up.
#include <cstddef>
#include <new>

#include <scrivet/platform/base/export.h>

// Under AddressSanitizer a block on a free list is poisoned, so a use after
// free or a second free of a pooled object is reported as for the heap.
#if defined(__SANITIZE_ADDRESS__)
#define SCRIVET_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCRIVET_POOL_POISONS 1
#endif
#endif
#ifdef SCRIVET_POOL_POISONS
#include <sanitizer/asan_interface.h>
#define SCRIVET_POOL_POISON(p, size) ASAN_POISON_MEMORY_REGION(p, size)
#define SCRIVET_POOL_UNPOISON(p, size) ASAN_UNPOISON_MEMORY_REGION(p, size)
#else
#define SCRIVET_POOL_POISON(p, size) ((void)(p), (void)(size))
#define SCRIVET_POOL_UNPOISON(p, size) ((void)(p), (void)(size))
#endif

namespace scrivet {

namespace SmallObjectPool {
// Every size a control can have (a multiple of its 8-byte alignment) is a
// class of its own: a 56-byte label takes 56 bytes.
constexpr std::size_t Granularity = 8;
constexpr std::size_t LargestPooled = 256;

namespace Detail {
struct SCRIVET_API FreeNode {
    FreeNode* next;
};
constexpr std::size_t ClassCount = LargestPooled / Granularity;
// Plain static storage, set up before any code runs and never torn down, so an
// object freed during the program's exit still finds its list.
extern SCRIVET_API FreeNode* freeLists[ClassCount];
// The part of each class's newest block not handed out yet.
struct SCRIVET_API FreshRange {
    char* next;
    char* end;
};
extern SCRIVET_API FreshRange fresh[ClassCount];
SCRIVET_API void Refill(std::size_t cls);
constexpr std::size_t ClassOf(std::size_t size) { return (size + Granularity - 1) / Granularity - 1; }
constexpr std::size_t SizeOfClass(std::size_t cls) { return (cls + 1) * Granularity; }
}  // namespace Detail

// The bytes of the larger blocks, which are mapped apart from the heap.
SCRIVET_API std::size_t BytesMapped();

inline void* Allocate(std::size_t size)
{
    if (size == 0 || size > LargestPooled) return ::operator new(size);
    const std::size_t cls = Detail::ClassOf(size);
    const std::size_t rounded = Detail::SizeOfClass(cls);
    if (Detail::FreeNode* node = Detail::freeLists[cls]) {
        SCRIVET_POOL_UNPOISON(node, rounded);
        Detail::freeLists[cls] = node->next;
        return node;
    }
    Detail::FreshRange& range = Detail::fresh[cls];
    if (static_cast<std::size_t>(range.end - range.next) < rounded) Detail::Refill(cls);
    void* p = range.next;
    range.next += rounded;
    SCRIVET_POOL_UNPOISON(p, rounded);
    return p;
}

inline void Release(void* p, std::size_t size) noexcept
{
    if (!p) return;
    if (size == 0 || size > LargestPooled) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<Detail::FreeNode*>(p);
    const std::size_t cls = Detail::ClassOf(size);
    node->next = Detail::freeLists[cls];
    Detail::freeLists[cls] = node;
    SCRIVET_POOL_POISON(node, Detail::SizeOfClass(cls));
}
}  // namespace SmallObjectPool

}  // namespace scrivet
