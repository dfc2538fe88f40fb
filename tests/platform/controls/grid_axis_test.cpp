/*
 * Checks the sizes of a grid's cells along one axis, and the extent they add up to, against
 * simpler reckonings of the same thing. Walked sums the cells afresh to test the extent, while a
 * plain vector given the same changes serves as the model for the single sizes. The other tests
 * cover one long run of changes at full column count and sums too large for an int.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include <scrivet/platform/controls/grid_axis.h>

using namespace scrivet;

namespace {
// All cells with the lines between them, added up afresh.
int Walked(const TGridAxis& axis)
{
    int extent = 0;
    // A line lies between two cells and none before the first, so n cells have n - 1 lines. Two
    // cells of 30 with lines of 3 give 30 + 3 + 30 = 63.
    for (int i = 0; i < axis.Count(); ++i) extent += axis.Size(i) + (i ? axis.line : 0);
    return extent;
}

TEST(GridAxisTest, TheContentExtentFollowsEveryChangeOfTheSizes)
{
    struct Step {
        const char* what;
        std::function<void(TGridAxis&)> change;
    };
    // The steps build on one another on a single axis, so their order matters. A size given to
    // SetCount is for new cells only: shrinking to two leaves both at 64 and the 99 goes unused.
    const std::vector<Step> steps{
        {"five of 64", [](TGridAxis& a) { a.SetCount(5, 64); }},
        {"one set to 10", [](TGridAxis& a) { a.SetSize(2, 10); }},
        {"grown by new ones of 7", [](TGridAxis& a) { a.SetCount(9, 7); }},
        {"shrunk past the changed one", [](TGridAxis& a) { a.SetCount(2, 99); }},
        {"all set to 30", [](TGridAxis& a) { a.SetAllSizes(30); }},
        {"lines 3 wide", [](TGridAxis& a) { a.line = 3; }},
        {"a size of 0", [](TGridAxis& a) { a.SetSize(0, 0); }},
        {"one left", [](TGridAxis& a) { a.SetCount(1, 5); }},
        {"none left", [](TGridAxis& a) { a.SetCount(0, 5); }},
    };
    TGridAxis axis;
    for (const Step& step : steps) {
        step.change(axis);
        EXPECT_EQ(axis.ContentExtent(), Walked(axis)) << step.what;
    }
    EXPECT_EQ(axis.ContentExtent(), 0);
}

TEST(GridAxisTest, SizesReadBackAsAPlainListOfThemWouldHoldThem)
{
    // Random changes in few sizes (runs of equal ones) and in many (one a
    // cell), checked against a list after each.
    std::mt19937 random(19);
    // With 3 sizes neighbours are often equal, with 5000 hardly ever, so both long runs and cells
    // that stand alone come up.
    for (const int distinct : {3, 5000}) {
        TGridAxis axis;
        std::vector<int> model;
        for (int step = 0; step < 4000; ++step) {
            const int size = static_cast<int>(random() % static_cast<unsigned>(distinct));
            // Of 20 values, one changes the count, one sets a single size throughout, one gives a
            // list, two fill a range and the remaining fifteen set one cell. On an empty model the
            // last two kinds do nothing, but the checks below still run.
            const unsigned what = random() % 20;
            if (what == 0) {
                const int count = static_cast<int>(random() % 3000);
                axis.SetCount(count, size);
                model.resize(static_cast<std::size_t>(count), size);
            } else if (what == 1) {
                axis.SetAllSizes(size);
                model.assign(model.size(), size);
            } else if (what == 2) {
                // Each size given at once, for some cells, all of them or more.
                std::vector<int> sizes(random() % (model.size() + 3));
                for (int& s : sizes) s = static_cast<int>(random() % static_cast<unsigned>(distinct));
                axis.SetEachSize(sizes);
                // The list can be up to two longer than the axis. Surplus sizes are dropped and
                // the count stays, while a short list leaves the cells behind it as they were.
                std::copy_n(sizes.begin(), std::min(sizes.size(), model.size()), model.begin());
            } else if (what < 5 && !model.empty()) {
                const int from = static_cast<int>(random() % model.size());
                // The end is exclusive and may equal the start. With 10 cells and a start of 7 it
                // falls in 7 to 10, so both an empty range and one reaching the last cell occur.
                const int to = from + static_cast<int>(random() % (model.size() - static_cast<std::size_t>(from) + 1));
                axis.SetSizes(from, to, size);
                std::fill(model.begin() + from, model.begin() + to, size);
            } else if (!model.empty()) {
                const int i = static_cast<int>(random() % model.size());
                axis.SetSize(i, size);
                model[static_cast<std::size_t>(i)] = size;
            }
            ASSERT_EQ(axis.Count(), static_cast<int>(model.size())) << step;
            // Looks at the first cell and then moves on by 1 to 7, which keeps 4000 steps
            // affordable. The loop after the last step reads them all.
            for (std::size_t i = 0; i < model.size(); i += 1 + random() % 7)
                ASSERT_EQ(axis.Size(static_cast<int>(i)), model[i]) << distinct << ", step " << step << ", cell " << i;
            ASSERT_EQ(axis.ContentExtent(), Walked(axis)) << step;
        }
        for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(axis.Size(static_cast<int>(i)), model[i]);
    }
}

TEST(GridAxisTest, EverySizeSetInTurnStaysCheap)
{
    // A table sets every column: 32,767 of them, most alike.
    TGridAxis axis;
    axis.SetCount(32767, 64);
    // Starts from one run of equal sizes and changes it cell by cell: 20 to 24 for the first five,
    // 10 for the others.
    for (int i = 0; i < 32767; ++i) axis.SetSize(i, i < 5 ? 20 + i : 10);
    EXPECT_EQ(axis.Size(4), 24);
    EXPECT_EQ(axis.Size(5), 10);
    EXPECT_EQ(axis.Size(32766), 10);
    // The 32,766 at the end are the lines between the cells, one wide as no other width was set:
    // 110 + 327,620 + 32,766 = 360,496.
    EXPECT_EQ(axis.ContentExtent(), 20 + 21 + 22 + 23 + 24 + 10 * (32767 - 5) + 32766);
}

TEST(GridAxisTest, AnExtentPastTheIntegerRangeStopsAtItsEnd)
{
    TGridAxis axis;
    // Four times 2 to the 30th is 2 to the 32nd, which would wrap round to 0 in 32 bits before the
    // lines are added.
    axis.SetCount(4, 1 << 30);
    EXPECT_EQ(axis.ContentExtent(), 0x7FFFFFFF);
    // The cell that stays keeps its size, as the 0 is for new cells. The exact extent comes back,
    // so the capped value must not be what later changes are reckoned from.
    axis.SetCount(1, 0);
    EXPECT_EQ(axis.ContentExtent(), 1 << 30);
}
}  // namespace
