// Where the sheets of a printed page start: never inside a line.
#include <gtest/gtest.h>

#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
class PageBreaksTest : public PageFixture {};

TEST_F(PageBreaksTest, EachSheetStartsAtALineAndNoChildCrossesASheetsBottom)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(i % 7 == 3 ? "{fontsize=20}{lineheight=30} a taller line{fontsize=normal}{lineheight=normal}"
                                   : "words of line " + std::to_string(i));
    Build(lines);
    for (int sheet : {100, 137, 250}) {
        SCOPED_TRACE(sheet);
        const std::vector<int> tops = box.PageBreaks(sheet);
        ASSERT_GE(tops.size(), 2u);
        EXPECT_EQ(tops.front(), 0);
        // Breaks must rise strictly and lie at most one sheet apart, or a sheet would be empty or
        // lose lines between it and the next.
        for (std::size_t i = 1; i < tops.size(); ++i) {
            EXPECT_GT(tops[i], tops[i - 1]);
            EXPECT_LE(tops[i] - tops[i - 1], sheet);
        }
        EXPECT_GT(tops.back() + sheet, box.ChildExtent().bottom) << "the last sheet reaches the page's end";
        for (int c = 0; c < box.ControlCount(); ++c) {
            const TControl* child = box.Controls(c);
            // A child at 90 with a height of 20 would be cut by a break at 100, but not by one at
            // 90 or 110.
            for (int top : tops)
                EXPECT_FALSE(child->Top() < top && child->Top() + child->Height() > top)
                    << "a child at " << child->Top() << " cut at " << top;
        }
    }
    EXPECT_EQ(box.PageBreaks(100000), std::vector<int>{0}) << "one sheet holds it all";
}
}  // namespace
