/*
 * Checks the bevels that a page gets from DRAWLINE and from STARTBOX with STOPBOX: where they lie,
 * how they look, and what they do to the text and the clicks around them. Each test builds a page
 * in a box of fixed width, picks the bevels out of the box's controls and compares their
 * rectangles with positions worked out from the line height. The tests rely on the page's lines
 * being equally high.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
class RulesTest : public PageFixture {
protected:
    // The fixture's own set-up comes first, then the box gets its width here. 369 with an indent
    // of 10 gives a column of 369 - 20 - 10 = 339, the source of the 339 and 349 in the expected
    // rectangles.
    void SetUp() override
    {
        PageFixture::SetUp();
        box.SetBounds(0, 0, 369, 200);
    }

    // Bevels come in control order, where a frame has the place of its STOPBOX: a rule inside a
    // block is listed before the frame around it.
    std::vector<TBevel*> Bevels() const
    {
        std::vector<TBevel*> bevels;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* b = dynamic_cast<TBevel*>(box.Controls(i))) bevels.push_back(b);
        return bevels;
    }

    static TRect Bounds(const TBevel& b) { return b.BoundsRect(); }

    // The top of line n, counted from 0, which is also the bottom of the line before it.
    int Line(int n) const { return box.TopMargin() + n * box.LineHeight(); }
};

TEST_F(RulesTest, ARuleEndsAnIndentBeforeTheFrameAndBothAreLoweredBoxes)
{
    Build({"{drawline}", "{startbox}", "inside", "{stopbox}", "after"});
    const auto bevels = Bevels();
    ASSERT_EQ(bevels.size(), 2u);
    EXPECT_EQ(Bounds(*bevels[0]), (TRect{10, Line(0), 339, Line(0) + 4}));
    EXPECT_EQ(Bounds(*bevels[1]), (TRect{10, Line(1), 349, Line(4)})) << "down to the bottom of the STOPBOX line";
    for (const TBevel* b : bevels) {
        EXPECT_EQ(b->Shape(), bsBox);
        EXPECT_EQ(b->Style(), bsLowered);
        EXPECT_TRUE(b->Visible());
    }
    EXPECT_EQ(Word("after").Top(), Line(5)) << "the text goes on below the frame";
    EXPECT_EQ(Word("after").Left(), 10) << "the block is closed";
}

TEST_F(RulesTest, ARuleTakesNoRoomInItsLine)
{
    Build({"before {drawline} after", "next"});
    std::vector<TPoint> withRule;
    for (const TSILabel* w : Words()) withRule.push_back({w->Left(), w->Top()});
    // The same text with another command in place of the rule is the measure: the words of both
    // pages must lie at the same points.
    Build({"before {zz} after", "next"});
    std::vector<TPoint> without;
    for (const TSILabel* w : Words()) without.push_back({w->Left(), w->Top()});
    EXPECT_EQ(withRule, without);
}

TEST_F(RulesTest, LinesInsideABlockStartTwoSpacesIn)
{
    Build({"{startbox}", "word", "two words", "{stopbox} tail", "after"});
    EXPECT_EQ(Word("word").Left(), 10 + 2 * Space());
    EXPECT_EQ(Word("two").Left(), 10 + 2 * Space());
    EXPECT_EQ(Word("tail").Left(), 10 + 3 * Space()) << "the STOPBOX line too, and the space before its brace";
    EXPECT_EQ(Word("tail").Top(), Line(4)) << "STOPBOX has moved the line down";
    EXPECT_EQ(Word("after").Left(), 10);
}

TEST_F(RulesTest, StopBoxWithoutStartBoxFramesFromTheTopOfThePage)
{
    Build({"one", "{stopbox}", "two"});
    ASSERT_EQ(Bevels().size(), 1u);
    // With no block open the frame starts at 0, above the top margin, and not at the first line.
    EXPECT_EQ(Bounds(*Bevels()[0]), (TRect{10, 0, 349, Line(2)}));
    EXPECT_EQ(Word("two").Top(), Line(3));
}

TEST_F(RulesTest, ABlockOpenedAtTheTopEdgeIndentsNothing)
{
    box.SetTopMargin(0);
    Build({"{startbox}", "word", "{stopbox}"});
    EXPECT_EQ(Word("word").Left(), 10) << "a BoxTop of 0 means no block is open";
    ASSERT_EQ(Bevels().size(), 1u);
    // The frame is still drawn, over all three lines; only the indent of the words is lost.
    EXPECT_EQ(Bounds(*Bevels()[0]), (TRect{10, 0, 349, 3 * box.LineHeight()}));
}

TEST_F(RulesTest, AFrameTakesTheIndentOfTheLineThatEndsIt)
{
    Build({"{startbox}", "{leftmargin=30}", "x", "{drawline}", "{stopbox}", "{startbox} {stopbox}"});
    const auto bevels = Bevels();
    ASSERT_EQ(bevels.size(), 3u);
    // The margin of 30 leaves a column of 369 - 60 - 10 = 299. The rule has its right edge there,
    // while the frame is that wide and so ends at 30 + 299 = 329.
    EXPECT_EQ(Bounds(*bevels[0]), (TRect{30, Line(3), 369 - 60 - 10, Line(3) + 4})) << "the rule";
    // The block was opened at an indent of 10, yet its left edge is 30, the indent in force at
    // STOPBOX.
    EXPECT_EQ(Bounds(*bevels[1]), (TRect{30, Line(0), 30 + 369 - 60 - 10, Line(5)}));
    EXPECT_EQ(bevels[2]->Height(), box.LineHeight()) << "opened and closed on one line";
}

TEST_F(RulesTest, WordsInsideAFrameKeepTheirClicks)
{
    std::vector<std::string> clicked;
    box.SetOnWordClick([&](TComponent*, TMouseButton, TShiftState, int, int, const std::string& w) {
        clicked.push_back(w);
    });
    // The frame's rectangle covers both words, so a bevel that took the mouse would swallow these
    // clicks.
    Build({"{startbox}", "framed {drawline} word", "{stopbox}"});
    box.Show();
    for (const char* caption : {"framed", "word"}) {
        const TSILabel& w = Word(caption);
        SendNativeClick(box, mbLeft, w.Left() + 1, w.Top() + 1);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"framed", "word"}));
}
}  // namespace
