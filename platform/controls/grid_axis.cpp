#include <scrivet/platform/controls/grid_axis.h>

#include <algorithm>
#include <climits>
#include <numeric>

namespace scrivet {

void TGridAxis::SetCount(int count, int size)
{
    const auto kept = std::min(sizes_.size(), static_cast<std::size_t>(count));
    sizeSum_ -= std::accumulate(sizes_.begin() + static_cast<std::ptrdiff_t>(kept), sizes_.end(), int64_t{0});
    sizeSum_ += int64_t{size} * static_cast<int64_t>(static_cast<std::size_t>(count) - kept);
    sizes_.resize(static_cast<std::size_t>(count), size);
}

void TGridAxis::SetSize(int i, int size)
{
    int& kept = sizes_[static_cast<std::size_t>(i)];
    sizeSum_ += int64_t{size} - kept;
    kept = size;
}

void TGridAxis::SetAllSizes(int size)
{
    sizes_.assign(sizes_.size(), size);
    sizeSum_ = int64_t{size} * Count();
}

int TGridAxis::FixedExtent() const
{
    int extent = 0;
    for (int i = 0; i < fixed; ++i) extent += Size(i) + line;
    return extent;
}

int TGridAxis::ContentExtent() const
{
    if (sizes_.empty()) return 0;
    return static_cast<int>(std::min<int64_t>(sizeSum_ + int64_t{line} * (Count() - 1), INT_MAX));
}

int TGridAxis::Start(int i) const
{
    if (i < fixed) {
        int pos = 0;
        for (int j = 0; j < i; ++j) pos += Size(j) + line;
        return pos;
    }
    if (i < first) return -1;
    int pos = FixedExtent();
    for (int j = first; j < i; ++j) pos += Size(j) + line;
    return pos;
}

int TGridAxis::At(int pos) const
{
    int found = -1;
    if (pos >= 0) ForEachShown(pos, pos + 1, [&](int i, int) { found = i; });
    return found;
}

int TGridAxis::MaxFirst(int client) const
{
    // The scrolled cells from the end backwards, as many as fit after the fixed ones.
    const int room = client + line - FixedExtent();
    int used = 0;
    int i = Count();
    while (i - 1 >= fixed && used + Size(i - 1) + line <= room) {
        used += Size(i - 1) + line;
        --i;
    }
    return std::max(fixed, std::min(i, Count() - 1));
}

int TGridAxis::LastWhole(int client) const
{
    int pos = FixedExtent();
    int last = first;
    for (int i = first; i < Count(); ++i) {
        pos += Size(i);
        if (pos > client) break;
        last = i;
        pos += line;
    }
    return last;
}

int TGridAxis::FirstShowing(int i, int client) const
{
    if (i < fixed) return first;
    if (i <= first) return i;
    if (i <= LastWhole(client)) return first;
    // The smallest first that brings cell i's far edge inside the client.
    const int room = client - FixedExtent();
    int used = Size(i);
    int start = i;
    while (start - 1 >= fixed && used + Size(start - 1) + line <= room) {
        used += Size(start - 1) + line;
        --start;
    }
    return start;
}

}  // namespace scrivet
