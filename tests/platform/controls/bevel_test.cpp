/*
 * Places bevels in a scroll box, takes a picture of the box and compares the lightness of chosen
 * pixels. The checks are relative, edge against face or edge against opposite edge, so they don't
 * depend on exact colours. The last test leaves drawing aside and checks that a bevel lets the
 * mouse through to the control it covers.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/support/app_fixture.h"
#include "tests/support/snapshot.h"

using namespace scrivet;

namespace {
class BevelTest : public AppFixture {
protected:
    TScrollBox box{nullptr};

    void SetUp() override
    {
        AppFixture::SetUp();
        box.SetBounds(0, 0, 200, 100);
        box.Show();
    }

    // The rectangle is in the box's client coordinates, with right and bottom exclusive: {10, 10,
    // 60, 14} gives a bevel 50 wide and 4 high, covering rows 10 to 13.
    TBevel* Place(TBevelShape shape, TBevelStyle style, TRect r)
    {
        auto* bevel = new TBevel(&box);
        bevel->SetParent(&box);
        bevel->SetShape(shape);
        bevel->SetStyle(style);
        bevel->SetBounds(r.left, r.top, r.Width(), r.Height());
        return bevel;
    }

    // The lightness of the box's client pixel at (x, y).
    std::vector<int> At(const QImage& shot, const std::vector<TPoint>& points) const
    {
        std::vector<int> lightness;
        // The picture includes the box's frame, so a client point lies further in by the frame's
        // width on both axes.
        const int frame = FrameWidth(const_cast<TScrollBox&>(box));
        for (TPoint p : points) lightness.push_back(Lightness(shot, frame + p.x, frame + p.y));
        return lightness;
    }
};

TEST(Bevel, ANewBevelIsALoweredBox)
{
    TBevel bevel(nullptr);
    EXPECT_EQ(bevel.Shape(), bsBox);
    EXPECT_EQ(bevel.Style(), bsLowered);
}

TEST_F(BevelTest, LoweredIsDarkUpperLeftAndLightLowerRightRaisedTheOtherWay)
{
    Place(bsBox, bsLowered, {10, 10, 60, 14});   // a rule, 4 pixels high
    Place(bsBox, bsRaised, {10, 30, 60, 60});
    const QImage shot = Snapshot(box, ArtefactPath("bevels.png"));
    // In order: top, bottom, left and right edge, then the face between them as the reference. The
    // right edge is at x = 59 because 60 is exclusive.
    const auto rule = At(shot, {{30, 10}, {30, 13}, {10, 12}, {59, 12}, {30, 11}});
    EXPECT_LT(rule[0], rule[4]) << "top edge darker than the face";
    EXPECT_GT(rule[1], rule[4]) << "bottom edge lighter than the face";
    EXPECT_LT(rule[2], rule[3]) << "left edge darker than the right one";
    const auto raised = At(shot, {{30, 30}, {30, 59}, {10, 45}, {59, 45}});
    EXPECT_GT(raised[0], raised[1]);
    EXPECT_GT(raised[2], raised[3]);
}

TEST_F(BevelTest, LinesAndFramesAreGroovesOfTwoPixels)
{
    // The dark and light points are neighbours across the groove. For the bottom line they are
    // rows 58 and 59, the last two above the exclusive bottom of 60.
    struct Case {
        TBevelShape shape;
        TPoint dark;
        TPoint light;
    };
    // Each in a 40 x 20 bevel at (100, 40).
    const Case cases[] = {
        {bsTopLine, {120, 40}, {120, 41}},    {bsBottomLine, {120, 58}, {120, 59}},
        {bsLeftLine, {100, 50}, {101, 50}},   {bsRightLine, {138, 50}, {139, 50}},
        {bsFrame, {120, 40}, {120, 41}},
    };
    for (const Case& c : cases) {
        TBevel* bevel = Place(c.shape, bsLowered, {100, 40, 140, 60});
        const QImage shot = Snapshot(box, ArtefactPath("bevel_line.png"));
        // The third point is the bevel's centre, 10 pixels or more from its edges, so it shows the
        // plain face for every shape.
        const auto seen = At(shot, {c.dark, c.light, {120, 50}});
        EXPECT_LT(seen[0], seen[2]) << "shape " << int(c.shape);
        EXPECT_GT(seen[1], seen[2]) << "shape " << int(c.shape);
        // The same bevel as a spacer must give both groove pixels the face's lightness again,
        // which shows that the groove came from the bevel.
        bevel->SetShape(bsSpacer);
        const auto spacer = At(Snapshot(box, ArtefactPath("bevel_spacer.png")), {c.dark, c.light});
        EXPECT_EQ(spacer[0], seen[2]) << "a spacer draws nothing";
        EXPECT_EQ(spacer[1], seen[2]);
        delete bevel;
    }
}

// A frame round a block of text must not take the clicks of what it frames.
TEST_F(BevelTest, TheMouseGoesToWhatLiesBeneath)
{
    // Counts clicks by overriding Click, so no handler is needed.
    struct Probe : TGraphicControl {
        using TGraphicControl::TGraphicControl;
        void Click() override { ++clicks; }
        int clicks = 0;
    };
    auto* beneath = new Probe(&box);
    beneath->SetParent(&box);
    beneath->SetBounds(20, 20, 30, 10);
    Place(bsBox, bsLowered, {10, 10, 100, 50});
    // (25, 25) lies inside both the probe and the bevel placed after it; (10, 10) lies inside the
    // bevel alone, so nothing is found there.
    EXPECT_EQ(box.ControlAtPos({25, 25}), beneath);
    EXPECT_EQ(box.ControlAtPos({10, 10}), nullptr) << "not even its edge";
    SendNativeClick(box, mbLeft, 25, 25);
    EXPECT_EQ(beneath->clicks, 1);
}
}  // namespace
