/*
 * Checks that a control's position and size are clamped so their sum fits an int, and that the
 * scroll box around it agrees. The same rectangle is looked at from three sides: the control's own
 * bounds, the extent the box computes from its children, and the box's hit test. The last group
 * builds two equal pages and moves one child by SetBounds on the first and by MoveTo on the
 * second, so the first page supplies the expected result.
 */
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
    // With automatic sizing left on, the label could choose its own size instead of the one under
    // test.
    label->SetAutoSize(false);
    label->SetParent(&box);
    const BoundsCase& c = GetParam();
    label->SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(label->BoundsRect(), c.expected);
    // The extent never falls below zero: a label ending at -M + 5 leaves it at 0.
    EXPECT_EQ(box.ChildExtent().bottom, std::max(0, c.expected.bottom));
    // A rectangle without width or height contains no point, so even its own corner hits nothing.
    EXPECT_EQ(box.ControlAtPos({c.expected.left, c.expected.top}), c.expected.Width() && c.expected.Height() ? label : nullptr);
}

// Positions end up within -M..M and sizes within 0..M, so no edge lies beyond 2 * M. A top of
// INT_MAX - 3 with height 20 would overflow; it becomes M, and the bottom M + 20.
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
    // The range reaches to the far label's bottom edge; the label at the negative end adds nothing
    // to it.
    EXPECT_EQ(box.VertScrollBar().Range(), MaxCoordinate + 10);
}
// MoveTo is SetBounds at the control's own size: the same place, extent and
// hit test, whether the move grows the extent, leaves its edge, is clamped, or
// is of a child it does not take the short way for.
struct MoveCase {
    const char* what;
    int left, top;
    bool visible;
    TAlign align;
};
// gtest finds this by argument lookup and prints the case's name in its messages instead of the
// struct's bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.what; }

class ControlMoveTo : public testing::TestWithParam<MoveCase> {};

TEST_P(ControlMoveTo, LeavesTheParentAsSetBoundsDoes)
{
    const MoveCase& c = GetParam();
    struct TPage {
        TScrollBox box{nullptr};
        TLabel* moved = nullptr;
        TPage(const MoveCase& c)
        {
            box.SetBounds(0, 0, 300, 200);
            auto place = [&](int left, int top) {
                auto* label = new TLabel(&box);
                label->SetAutoSize(false);
                label->SetParent(&box);
                label->SetBounds(left, top, 20, 20);
                return label;
            };
            place(0, 0);
            place(30, 40);
            moved = place(100, 120);  // the extent's edge
            // Visibility and alignment come after placing, so the child starts from the same
            // bounds on both pages before either changes anything.
            moved->SetVisible(c.visible);
            moved->SetAlign(c.align);
        }
    };
    TPage bySetBounds(c);
    TPage byMoveTo(c);
    bySetBounds.moved->SetBounds(c.left, c.top, bySetBounds.moved->Width(), bySetBounds.moved->Height());
    byMoveTo.moved->MoveTo(c.left, c.top);
    const TRect place = bySetBounds.moved->BoundsRect();
    EXPECT_EQ(byMoveTo.moved->BoundsRect(), place) << c.what;
    EXPECT_EQ(byMoveTo.box.ChildExtent(), bySetBounds.box.ChildExtent()) << c.what;
    // The pages hold different labels, so the hits are compared as yes or no: is it the moved one?
    // The points lie inside its new place, inside its old one at (100, 120), and inside the label
    // at (30, 40) that stays.
    for (const TPoint at : {TPoint{place.left + 5, place.top + 5}, TPoint{105, 125}, TPoint{35, 45}})
        EXPECT_EQ(byMoveTo.box.ControlAtPos(at) == byMoveTo.moved, bySetBounds.box.ControlAtPos(at) == bySetBounds.moved)
            << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlMoveTo,
    testing::Values(MoveCase{"past the edge", 150, 170, true, alNone}, MoveCase{"back from the edge", 5, 10, true, alNone},
                    MoveCase{"along the edge", 100, 60, true, alNone}, MoveCase{"nowhere", 100, 120, true, alNone},
                    MoveCase{"clamped", INT_MAX, INT_MIN, true, alNone},
                    MoveCase{"hidden, back", 5, 10, false, alNone}, MoveCase{"aligned", 5, 10, true, alTop}));
}  // namespace
