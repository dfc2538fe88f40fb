#include <scrivet/platform/controls/grid_axis.h>

#include <algorithm>

namespace scrivet {

int TGridAxis::FixedExtent() const
{
    int extent = 0;
    for (int i = 0; i < fixed; ++i) extent += Size(i) + line;
    return extent;
}

int TGridAxis::ContentExtent() const
{
    int extent = 0;
    for (int size : sizes_) extent += size + line;
    return sizes_.empty() ? 0 : extent - line;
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
