/*
 * Keeps the cell sizes of one direction of a grid and turns them into pixel positions and scroll
 * limits. Sizes are held as runs: the first starts at 0, the last ends at count_, and between
 * calls neighbouring runs differ in size. When resizing leaves more than MaxRuns, Flatten moves
 * them to one entry a cell, and flat_ tells which store is in use. Changes of size or count adjust
 * sizeSum_ as they go, for ContentExtent to read; the other queries add up cells.
 */
#include <scrivet/platform/controls/grid_axis.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <numeric>

namespace scrivet {

// Finds the first run that starts after i and steps back one: with runs at 0, 3 and 5, cell 4
// gives the run at 3. Needs runs in use and i in 0 to count_ - 1.
std::vector<TGridAxis::TRun>::const_iterator TGridAxis::RunOf(int i) const
{
    return std::prev(std::upper_bound(runs_.begin(), runs_.end(), i,
                                      [](int cell, const TRun& run) { return cell < run.start; }));
}

int TGridAxis::RunEnd(std::size_t run) const { return run + 1 < runs_.size() ? runs_[run + 1].start : count_; }

void TGridAxis::SetCount(int count, int size)
{
    if (flat_) {
        const auto kept = std::min(sizes_.size(), static_cast<std::size_t>(count));
        sizeSum_ -= std::accumulate(sizes_.begin() + static_cast<std::ptrdiff_t>(kept), sizes_.end(), int64_t{0});
        sizeSum_ += int64_t{size} * static_cast<int64_t>(static_cast<std::size_t>(count) - kept);
        sizes_.resize(static_cast<std::size_t>(count), size);
        count_ = count;
        return;
    }
    // Runs past the new end go; the one it falls in ends there.
    while (!runs_.empty() && count_ > count) {
        TRun& last = runs_.back();
        // Cutting 8 cells to 3 with runs at 0 and 5, the first pass takes cells 5 to 7 off the sum
        // and drops their run; the second takes 3 and 4 and keeps its run.
        const int cut = std::max(last.start, count);
        sizeSum_ -= int64_t{last.size} * (count_ - cut);
        count_ = cut;
        if (last.start >= count) runs_.pop_back();
    }
    if (count > count_) {
        sizeSum_ += int64_t{size} * (count - count_);
        if (runs_.empty() || runs_.back().size != size) runs_.push_back({count_, size});
    }
    count_ = count;
}

void TGridAxis::SetSize(int i, int size) { SetSizes(i, i + 1, size); }

void TGridAxis::SetSizes(int from, int to, int size)
{
    if (from >= to) return;
    if (flat_) {
        for (int i = from; i < to; ++i) {
            int& kept = sizes_[static_cast<std::size_t>(i)];
            sizeSum_ += int64_t{size} - kept;
            kept = size;
        }
        return;
    }
    const auto at = [this](std::size_t run) { return runs_.begin() + static_cast<std::ptrdiff_t>(run); };
    // Runs that start exactly at both ends, then one run between them.
    const std::size_t first = RunStartingAt(from);
    // The split at from comes first, as a later split there would shift end. One run of ten cells,
    // set from 3 to 5, becomes runs at 0, 3 and 5, so first is 1 and end is 2.
    const std::size_t end = to < count_ ? RunStartingAt(to) : runs_.size();
    for (std::size_t run = first; run < end; ++run) sizeSum_ -= int64_t{runs_[run].size} * (RunEnd(run) - runs_[run].start);
    sizeSum_ += int64_t{size} * (to - from);
    runs_.erase(at(first + 1), at(end));
    runs_[first].size = size;
    // Beside runs of the same size it joins them.
    if (first + 1 < runs_.size() && runs_[first + 1].size == size) runs_.erase(at(first + 1));
    // The run behind was joined before this, while first still named the changed run.
    if (first > 0 && runs_[first - 1].size == size) runs_.erase(at(first));
    if (runs_.size() > MaxRuns) Flatten();
}

std::size_t TGridAxis::RunStartingAt(int i)
{
    auto run = static_cast<std::size_t>(RunOf(i) - runs_.begin());
    if (runs_[run].start == i) return run;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(run + 1), {i, runs_[run].size});
    return run + 1;
}

// No size changes here, so the sum stands. The axis stays flat until SetAllSizes, or SetEachSize
// with a size for each cell, makes runs again.
void TGridAxis::Flatten()
{
    sizes_.resize(static_cast<std::size_t>(count_));
    for (std::size_t run = 0; run < runs_.size(); ++run)
        std::fill(sizes_.begin() + runs_[run].start, sizes_.begin() + RunEnd(run), runs_[run].size);
    runs_.clear();
    flat_ = true;
}

void TGridAxis::SetAllSizes(int size)
{
    flat_ = false;
    sizes_ = {};
    runs_.clear();
    if (count_ > 0) runs_.push_back({0, size});
    sizeSum_ = int64_t{size} * count_;
}

void TGridAxis::SetEachSize(std::span<const int> sizes)
{
    const auto given = static_cast<int>(std::min(sizes.size(), static_cast<std::size_t>(count_)));
    if (given == 0) return;
    if (given < count_) {
        // The cells past the given sizes keep theirs.
        for (int i = 0; i < given; ++i) SetSize(i, sizes[static_cast<std::size_t>(i)]);
        return;
    }
    // Every size is new: the runs are made afresh, neighbours of one size
    // together, in room counted for them first.
    std::size_t runs = 1;
    for (int i = 1; i < given; ++i) runs += sizes[static_cast<std::size_t>(i)] != sizes[static_cast<std::size_t>(i - 1)];
    flat_ = false;
    sizes_ = {};
    runs_.clear();
    runs_.reserve(std::min(runs, MaxRuns + 1));
    sizeSum_ = 0;
    for (int i = 0; i < given; ++i) {
        const int size = sizes[static_cast<std::size_t>(i)];
        sizeSum_ += size;
        if (runs_.empty() || runs_.back().size != size) runs_.push_back({i, size});
    }
    if (runs_.size() > MaxRuns) Flatten();
}

int TGridAxis::FixedExtent() const
{
    int extent = 0;
    for (int i = 0; i < fixed; ++i) extent += Size(i) + line;
    return extent;
}

int TGridAxis::ContentExtent() const
{
    if (count_ == 0) return 0;
    // Three cells of 20 with a line of 1 give 62: no line counts after the last. The 64-bit sum is
    // capped to fit the result.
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
        // Tested before the line is added, so a cell ending exactly at the client's edge counts as
        // whole.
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
    // Cell i counts without its line, the ones before it with theirs. For cell 9 in the case
    // above, 20, 41, 62 and 83 fit in 100 and 104 does not, so start is 6. A cell larger than the
    // room gives i itself.
    while (start - 1 >= fixed && used + Size(start - 1) + line <= room) {
        used += Size(start - 1) + line;
        --start;
    }
    return start;
}

}  // namespace scrivet
