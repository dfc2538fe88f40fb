#pragma once
// The child list of the last huge page, kept when its window goes for the next
// window's page. Grown afresh, a list of 100,000 children is copied a dozen
// times as it doubles, and the heap hands each freed list back to the system,
// so every page faulted some 600 fresh pages in again (about a millisecond, a
// fifth of the page) or not, as the heap happened to lie after what ran before.
// Like the small-object pool's blocks, the one list is kept for the process's
// life.
#include <cstddef>
#include <vector>

namespace scrivet {

class TControl;

namespace KeptChildList {
// Lists shorter than this are left to the heap: a short page loses little.
constexpr std::size_t Threshold = 16 * 1024;

// A full list of at least Threshold children moves into the kept room when that
// is larger, its children in the same order; otherwise nothing changes.
void GrowInto(std::vector<TControl*>& list);
// An empty list's room is kept when it is larger than what is kept.
void Keep(std::vector<TControl*>& list);
}  // namespace KeptChildList

}  // namespace scrivet
