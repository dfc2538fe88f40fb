/*
 * Compares the content extent an axis reports with a plain sum over its cells, after each of a
 * chain of changes to one axis. The changes build on each other, so their order counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <scrivet/platform/controls/grid_axis.h>

using namespace scrivet;

namespace {
// All cells with the lines between them, added up afresh.
int Walked(const TGridAxis& axis)
{
    int extent = 0;
    // A line lies between two cells, so the first adds none: two cells of 30 with lines of 3 make
    // 30 + 3 + 30 = 63.
    for (int i = 0; i < axis.Count(); ++i) extent += axis.Size(i) + (i ? axis.line : 0);
    return extent;
}

TEST(GridAxisTest, TheContentExtentFollowsEveryChangeOfTheSizes)
{
    struct Step {
        const char* what;
        std::function<void(TGridAxis&)> change;
    };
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

TEST(GridAxisTest, AnExtentPastTheIntegerRangeStopsAtItsEnd)
{
    TGridAxis axis;
    // Four cells of 2^30 add up to 2^32, more than an int holds, which is why this test states its
    // values instead of calling Walked.
    axis.SetCount(4, 1 << 30);
    EXPECT_EQ(axis.ContentExtent(), 0x7FFFFFFF);
    axis.SetCount(1, 0);
    EXPECT_EQ(axis.ContentExtent(), 1 << 30);
}
}  // namespace
