/*
 * Builds pages with {entrypoint} tags and checks the markers they leave in the box: their numbers,
 * places and font, and how the view scrolls from one to the next. A test lays out its lines with
 * Build and then reads the markers back from the box's child list, afresh after each new page. The
 * scrolling tests share a tall page in a small box and compare scroll positions worked out from a
 * marker's top and height. The last two tests make a marker by hand, with no page around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
class EntryPointTest : public PageFixture {
protected:
    // The markers in child order, which the tests take for text order: index 0 is entry number 1.
    std::vector<TSIEntryPoint*> Markers() const
    {
        std::vector<TSIEntryPoint*> markers;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* m = dynamic_cast<TSIEntryPoint*>(box.Controls(i))) markers.push_back(m);
        return markers;
    }

    // Where each word stands, so that two builds of a page can be compared as wholes.
    std::vector<TPoint> WordPlaces() const
    {
        std::vector<TPoint> places;
        for (const TSILabel* w : Words()) places.push_back({w->Left(), w->Top()});
        return places;
    }

    // Three markers far apart, in a box that shows a few lines at a time.
    void BuildTallPage()
    {
        // The size is set before Build, so the page is laid out for this box. Each marker line has
        // 30 filler lines after it, which makes 93 lines with the markers 31 lines apart.
        box.SetBounds(0, 0, 300, 100);
        std::vector<std::string> lines;
        for (const char* marker : {"one", "two", "three"}) {
            lines.push_back(std::string("{entrypoint} ") + marker);
            for (int i = 0; i < 30; ++i) lines.push_back("filler");
        }
        Build(lines);
        box.Show();
        // Lets the events raised by showing the box run before a test reads a position or clicks.
        Application->ProcessMessages();
    }

    int Position() const { return box.VertScrollBar().Position(); }

    void ClickMarker(const TSIEntryPoint& m)
    {
        // A marker's Left and Top are places on the page, while the mouse is sent in the box's
        // view, so the scroll offset comes off. A marker at 500 in a page scrolled by 450 is
        // clicked 50 pixels down, plus half its height.
        const TPoint offset = box.ScrollOffset();
        SendNativeClick(box, mbLeft, m.Left() + 1 - offset.x, m.Top() + m.Height() / 2 - offset.y);
    }
};

TEST_F(EntryPointTest, MarkersAreNumberedInTextOrderAtXOneAndTakeNoRoom)
{
    // A margin well away from 1 shows that the markers' x does not come from the margin.
    box.SetLeftMargin(30);
    // A tag at the start of a line, one between words, and one in capitals with an argument. The
    // argument 9 has no effect: that marker is number 3.
    const std::vector<std::string> lines = {"{entrypoint}first words", "more {entrypoint} text", "{ENTRYPOINT=9}"};
    Build(lines);
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(markers[i]->EntryNumber(), i + 1);
        EXPECT_EQ(markers[i]->Caption(), std::to_string(i + 1));
        EXPECT_EQ(markers[i]->Left(), 1);
        EXPECT_EQ(markers[i]->Top(), box.TopMargin() + i * box.LineHeight());
        EXPECT_TRUE(markers[i]->Transparent());
        EXPECT_FALSE(markers[i]->Visible()) << "ShowEntryPoints is off";
    }
    // The words stand where they would without the markers.
    const auto withMarkers = WordPlaces();
    // The same text with {zz} in each marker's place keeps words and spaces alike, so a difference
    // in the places could only come from the markers.
    Build({"{zz}first words", "more {zz} text", "{zz=9}"});
    EXPECT_EQ(withMarkers, WordPlaces());

    // A count carried over from the first page would give 4 here.
    Build(lines);
    EXPECT_EQ(Markers()[0]->EntryNumber(), 1) << "each pass counts from 1";
}

TEST_F(EntryPointTest, AMarkerShowsInTheBoxFaceInBlack)
{
    box.SetShowEntryPoints(true);
    // Every font tag stands before the marker, which must take none of them. The red word at the
    // end shows that the tags did apply to the text.
    Build({"{fontcolor=red} {fontsize=20} {fontstyle=b} {fontname=Other} {entrypoint} word"});
    ASSERT_EQ(Markers().size(), 1u);
    const TFont& font = Markers()[0]->Font();
    EXPECT_TRUE(Markers()[0]->Visible());
    EXPECT_EQ(font.Color(), clBlack);
    EXPECT_EQ(font.Name(), box.Font().Name());
    EXPECT_EQ(font.Height(), box.Font().Height());
    EXPECT_EQ(font.Style(), box.Font().Style());
    EXPECT_EQ(Word("word").Font().Color(), clRed);
}

// Markers share one black copy of the box's font: a change to the box's font,
// or to one marker's, reaches only what it should.
TEST_F(EntryPointTest, MarkersFollowTheBoxFontFromPageToPage)
{
    box.SetShowEntryPoints(true);
    Build({"{entrypoint} one", "{entrypoint} two"});
    ASSERT_EQ(Markers().size(), 2u);
    TFont changed = Markers()[0]->Font();
    changed.SetHeight(-30);
    Markers()[0]->SetFont(changed);
    EXPECT_EQ(Markers()[1]->Font().Height(), box.Font().Height()) << "a change to one marker's font is its own";
    EXPECT_EQ(Markers()[1]->Font().Color(), clBlack);

    // The first round gives the box a red font and the second a black one. Either way the markers
    // must pick up the new name and height and still be black.
    for (const auto& [name, height, color] : {std::tuple{"Other", -20, clRed}, std::tuple{"Third", -11, clBlack}}) {
        TFont font = box.Font();
        font.SetName(name);
        font.SetHeight(height);
        font.SetColor(color);
        box.SetFont(font);
        Build({"{entrypoint} one", "{entrypoint} two"});
        for (const TSIEntryPoint* marker : Markers()) {
            EXPECT_EQ(marker->Font().Name(), name);
            EXPECT_EQ(marker->Font().Height(), height);
            EXPECT_EQ(marker->Font().Color(), clBlack);
        }
        EXPECT_EQ(box.Font().Color(), color) << "the box keeps its own colour";
    }
}

TEST_F(EntryPointTest, ClickingAMarkerScrollsTheNextOneIntoViewByTheLeastAmount)
{
    box.SetShowEntryPoints(true);
    BuildTallPage();
    box.VertScrollBar().SetMargin(6);
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    const int client = box.ClientHeight();

    ClickMarker(*markers[0]);
    // The least scroll that shows the whole marker with the bar's margin of 6 below it. A marker
    // at 400, 13 high, in a client area of 96 gives 400 + 13 + 6 - 96 = 323.
    EXPECT_EQ(Position(), markers[1]->Top() + markers[1]->Height() + 6 - client) << "below: to the bottom edge";

    box.ScrollToEntryPoint(2);
    EXPECT_EQ(Position(), markers[1]->Top() + markers[1]->Height() + 6 - client) << "in view: no scroll";

    // Going to the third marker first leaves the second above the view, so the way back ends at
    // the top edge: for a marker at 400 that is 394.
    box.ScrollToEntryPoint(3);
    box.ScrollToEntryPoint(2);
    EXPECT_EQ(Position(), markers[1]->Top() - 6) << "above: to the top edge";

    box.ScrollToEntryPoint(3);
    // The third marker is in view now, so the click can reach it.
    const int atThree = Position();
    ClickMarker(*markers[2]);
    EXPECT_EQ(Position(), atThree) << "the last marker has no next one";
    // Entry numbers run from 1 to 3 on this page; a number without a marker leaves the view where
    // it is.
    box.ScrollToEntryPoint(0);
    box.ScrollToEntryPoint(-1);
    box.ScrollToEntryPoint(99);
    EXPECT_EQ(Position(), atThree);
}

TEST_F(EntryPointTest, HiddenMarkersAreStillScrolledTo)
{
    BuildTallPage();
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_FALSE(markers[2]->Visible());
    box.ScrollToEntryPoint(3);
    // No scroll bar margin is set in this test, so the marker's bottom edge meets the bottom of
    // the client area exactly.
    EXPECT_EQ(Position(), markers[2]->Top() + markers[2]->Height() - box.ClientHeight());
    EXPECT_EQ(box.ControlAtPos({2, markers[0]->Top() + 2}), nullptr) << "a hidden marker takes no click";
}

TEST_F(EntryPointTest, ANumberBelowOneIsIgnored)
{
    TSIEntryPoint marker(nullptr);
    EXPECT_EQ(marker.EntryNumber(), 0);
    struct Case {
        int16_t value;
        int16_t number;
        const char* caption;
    };
    // The rows run in order on one marker, so 0 and -3 expect the 12 set by the first row. 32767
    // is the largest value an int16_t holds.
    const Case cases[] = {{12, 12, "12"}, {0, 12, "12"}, {-3, 12, "12"}, {32767, 32767, "32767"}, {1, 1, "1"}};
    for (const Case& c : cases) {
        marker.SetEntryNumber(c.value);
        EXPECT_EQ(marker.EntryNumber(), c.number) << c.value;
        EXPECT_EQ(marker.Caption(), c.caption) << c.value;
    }
}

TEST_F(EntryPointTest, AMarkerOutsideABoxDoesNothingWhenClicked)
{
    TScrollBox plain(nullptr);
    auto* marker = new TSIEntryPoint(&plain);
    marker->InitEntryPoint(&plain, 1, true);
    // Click is called directly, with no mouse event. The check below is reached only if the call
    // returns, and finds the marker still in its parent.
    marker->Click();
    EXPECT_EQ(marker->Parent(), &plain);
}
}  // namespace
