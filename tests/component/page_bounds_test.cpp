/*
 * Builds pages whose line heights add up to huge positions, or whose box has no width, and checks
 * that word positions stop at MaxCoordinate or its negative.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
using PageBoundsTest = PageFixture;

TEST_F(PageBoundsTest, APageTallerThanTheBoundStopsThereInsteadOfWrapping)
{
    // 32,767 x 65,540 lines is past the int range.
    std::vector<std::string> lines{"first {lineheight=32767}"};
    // 32,767 x 65,540 is 2,147,549,180, which is 65,533 more than an int can hold.
    lines.insert(lines.end(), 65540, "");
    lines.push_back("last");
    lines.push_back("after");
    Build(lines);
    EXPECT_EQ(Word("first").Top(), 5);
    EXPECT_EQ(Word("last").Top(), MaxCoordinate);
    EXPECT_EQ(Word("after").Top(), MaxCoordinate);
    // The range ends at the bottom of the last words, one word height past the bound.
    EXPECT_EQ(box.VertScrollBar().Range(), MaxCoordinate + Word("last").Height());
    // The later word lies over the earlier one, and the pointer finds it.
    EXPECT_EQ(box.ControlAtPos({Word("last").Left() + 1, MaxCoordinate + 1}), &Word("after"));
}

TEST_F(PageBoundsTest, NegativeLineHeightsStopAtTheUpperBound)
{
    // Here the sum is -2,147,614,720, below the least int.
    std::vector<std::string> lines{"{lineheight=-32768}"};
    lines.insert(lines.end(), 65540, "");
    lines.push_back("far");
    Build(lines);
    EXPECT_EQ(Word("far").Top(), -MaxCoordinate);
}

TEST_F(PageBoundsTest, WrapsNearTheBoundStayAtIt)
{
    box.SetWidth(60);
    std::vector<std::string> lines{"{lineheight=32767}"};
    // These lines add up to 1,074,757,600, still within int, so the bound itself must stop the
    // words and each later wrap.
    lines.insert(lines.end(), 32800, "");
    lines.push_back("aaaa bbbb cccc");
    Build(lines);
    for (const char* word : {"aaaa", "bbbb", "cccc"}) EXPECT_EQ(Word(word).Top(), MaxCoordinate) << word;
}

TEST_F(PageBoundsTest, ABoxOfTheLeastWidthWrapsEveryWord)
{
    box.SetWidth(INT_MIN);
    EXPECT_EQ(box.Width(), 0);
    Build({"one two"});
    // Nothing fits in no width, so even the first word moves down a line, to 21, and the second to
    // 37.
    EXPECT_EQ(Word("one").Top(), 5 + 16);
    EXPECT_EQ(Word("two").Top(), 5 + 2 * 16);
    EXPECT_EQ(Word("two").Left(), 10);
}
}  // namespace
