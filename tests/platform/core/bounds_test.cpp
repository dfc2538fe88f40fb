#include <gtest/gtest.h>

#include <climits>

#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/scrollbox.h>

using namespace scrivet;

namespace {
struct BoundsCase {
    int left, top, width, height;
    TRect expected;
};

class ControlBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(ControlBounds, AreKeptWhereAPositionPlusASizeCannotOverflow)
{
    TScrollBox box(nullptr);
    auto* label = new TLabel(&box);
    label->SetAutoSize(false);
    label->SetParent(&box);
    const BoundsCase& c = GetParam();
    label->SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(label->BoundsRect(), c.expected);
    EXPECT_EQ(box.ChildExtent().bottom, std::max(0, c.expected.bottom));
    EXPECT_EQ(box.ControlAtPos({c.expected.left, c.expected.top}), c.expected.Width() && c.expected.Height() ? label : nullptr);
}

constexpr int M = MaxCoordinate;
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlBounds,
    testing::Values(BoundsCase{10, 20, 30, 40, {10, 20, 40, 60}},
                    BoundsCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX, {M, M, 2 * M, 2 * M}},
                    BoundsCase{INT_MIN, INT_MIN, 5, 5, {-M, -M, -M + 5, -M + 5}},
                    BoundsCase{0, INT_MAX - 3, 10, 20, {0, M, 10, M + 20}},
                    BoundsCase{1, 2, -7, INT_MIN, {1, 2, 1, 2}},
                    // Only the height out of range.
                    BoundsCase{1, 2, 30, INT_MAX, {1, 2, 31, 2 + M}},
                    BoundsCase{1, 2, 30, -5, {1, 2, 31, 2}}));

TEST(BandIndex, ChildrenAtBothEndsOfTheRangeAreFound)
{
    TScrollBox box(nullptr);
    box.SetBounds(0, 0, 200, 100);
    auto place = [&](int top) {
        auto* label = new TLabel(&box);
        label->SetAutoSize(false);
        label->SetParent(&box);
        label->SetBounds(0, top, 10, 10);
        return label;
    };
    TLabel* nearLabel = place(-MaxCoordinate);
    TLabel* farLabel = place(MaxCoordinate);
    EXPECT_EQ(box.ControlAtPos({5, -MaxCoordinate + 5}), nearLabel);
    EXPECT_EQ(box.ControlAtPos({5, MaxCoordinate + 5}), farLabel);
    EXPECT_EQ(box.ControlAtPos({5, 0}), nullptr);
    EXPECT_EQ(box.VertScrollBar().Range(), MaxCoordinate + 10);
}
}  // namespace
