#pragma once
// Memory for small, numerous objects (a page holds one control per word): fixed
// size classes with free lists, carved from large blocks that are kept for the
// next page instead of going back to the system and faulting in again.
#include <cstddef>

namespace SmallObjectPool {
constexpr std::size_t Granularity = 16;
constexpr std::size_t LargestPooled = 256;

void* Allocate(std::size_t size);
void Release(void* p, std::size_t size) noexcept;
}  // namespace SmallObjectPool
