#pragma once
// One direction of a grid: the sizes of its columns (or rows), how many of them
// are fixed at the start, which one the scrolled part begins with, and the width
// of the line that follows each. Positions are in the grid's client area.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class SCRIVET_API TGridAxis {
public:
    int Count() const { return count_; }
    // New cells take size; the ones kept keep theirs.
    void SetCount(int count, int size);
    int Size(int i) const { return flat_ ? sizes_[static_cast<std::size_t>(i)] : RunOf(i)->size; }
    void SetSize(int i, int size);
    // Cells from up to (not including) to.
    void SetSizes(int from, int to, int size);
    void SetAllSizes(int size);
    // Each cell the size at its place in sizes, from the first, as many as
    // there are of both.
    void SetEachSize(std::span<const int> sizes);

    int fixed = 0;
    // The first cell after the fixed ones that shows.
    int first = 0;
    int line = 1;

    // All cells with the lines between them, from a sum kept as sizes change,
    // so a grid that sets every size in turn does not add them all each time.
    int ContentExtent() const;
    // Where cell i starts, or -1 when it is scrolled out of view.
    int Start(int i) const;
    // The cell whose area or following line holds pos, or -1.
    int At(int pos) const;
    // The last value of first that still leaves no room unused at the end.
    int MaxFirst(int client) const;
    // The last cell that shows whole (at least the first scrolled one).
    int LastWhole(int client) const;
    // The value of first that shows cell i whole, moving as little as it can.
    int FirstShowing(int i, int client) const;

    // Calls each(i, start) for every cell that shows and meets [from, to), in
    // the order they show.
    template <typename F>
    void ForEachShown(int from, int to, F each) const
    {
        int pos = 0;
        for (int i = 0; i < Count() && pos < to; ++i) {
            if (i == fixed && first > i) i = first;
            if (i >= Count()) break;
            if (pos + Size(i) + line > from) each(i, pos);
            pos += Size(i) + line;
        }
    }

private:
    // Cells from start up to the next run's start (the last one to Count())
    // that share one size.
    struct TRun {
        int start = 0;
        int size = 0;
    };
    // Past this many runs the sizes are kept one a cell.
    static constexpr std::size_t MaxRuns = 1024;

    int FixedExtent() const;
    std::vector<TRun>::const_iterator RunOf(int i) const;
    int RunEnd(std::size_t run) const;
    // The run that starts at cell i, split from the one it was in.
    std::size_t RunStartingAt(int i);
    void Flatten();

    // Runs while the sizes are few and far between (a table's columns are
    // mostly alike, however many there are), else one size a cell.
    bool flat_ = false;
    std::vector<TRun> runs_;
    std::vector<int> sizes_;
    int count_ = 0;
    int64_t sizeSum_ = 0;
};

}  // namespace scrivet
