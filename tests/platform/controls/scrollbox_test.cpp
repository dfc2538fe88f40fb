/*
 * Tests a scroll box whose ranges come from its visible children: the far edge of the outermost
 * child on an axis is the range, and the position runs from 0 to the range less the client size.
 * Place puts labels of a known size in the box, after which the tests move, hide or delete them,
 * scroll, and read the bars. Scrolling is done from code, by ScrollInView and by wheel events sent
 * to the native window. Expected positions are reckoned from the client size at run time, since
 * the frame and bars take a share that differs between platforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/native_input.h>

using namespace scrivet;

namespace {
class ScrollBoxTest : public testing::Test {
protected:
    // Has no parent, so Show makes it a window of its own. The labels are made with it as owner,
    // and a test may still delete one early.
    TScrollBox box{nullptr};

    void SetUp() override
    {
        box.SetBounds(0, 0, 200, 100);
        box.Show();
    }

    TLabel* Place(int left, int top, int width, int height)
    {
        auto* label = new TLabel(&box);
        // Switched off first, or the label would fit itself to its empty caption and lose the size
        // given below.
        label->SetAutoSize(false);
        label->SetParent(&box);
        label->SetBounds(left, top, width, height);
        return label;
    }
};

TEST_F(ScrollBoxTest, TheRangeFollowsTheVisibleChildren)
{
    EXPECT_EQ(box.VertScrollBar().Range(), 0);
    EXPECT_FALSE(box.VertScrollBar().IsScrollBarVisible());
    TLabel* far = Place(10, 500, 20, 30);
    // Top 500 and height 30 put the bottom edge at 530. Across, 10 + 20 = 30 fits easily in a box
    // 200 wide, so that bar stays hidden.
    EXPECT_EQ(box.VertScrollBar().Range(), 530);
    EXPECT_EQ(box.HorzScrollBar().Range(), 30);
    EXPECT_TRUE(box.VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(box.HorzScrollBar().IsScrollBarVisible());
    far->SetVisible(false);
    EXPECT_EQ(box.VertScrollBar().Range(), 0);
}

// The extent is kept as children come and change; after every step it must
// equal a fresh walk over the visible children.
TEST_F(ScrollBoxTest, TheKeptExtentMatchesAWalkAfterEveryChange)
{
    // Looks at far edges only, and skips hidden children as the box does.
    auto walked = [&] {
        TRect e;
        for (int i = 0; i < box.ControlCount(); ++i) {
            const TControl* c = box.Controls(i);
            if (!c->Visible()) continue;
            e.right = std::max(e.right, c->Left() + c->Width());
            e.bottom = std::max(e.bottom, c->Top() + c->Height());
        }
        return e;
    };
    TLabel* a = Place(10, 500, 20, 30);
    TLabel* b = Place(300, 40, 50, 10);
    TLabel* c = Place(5, 5, 10, 10);
    auto* sized = new TLabel(&box);  // sizes itself to its caption when read
    sized->SetCaption("a caption that sizes the label");
    // Joins the box without a set size, so its extent is known only once its caption has been
    // measured.
    sized->SetParent(&box);
    TScrollBox other{nullptr};
    // The hard steps are those where the outermost child draws back and the next one must be
    // found: moving a up takes its bottom from 530 to 130. After a step that deletes a child, no
    // later one may use its pointer.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"placed", [] {}},
        {"the bottom child moves up", [&] { a->SetTop(100); }},
        {"the right child narrows", [&] { b->SetWidth(5); }},
        {"the right child grows", [&] { b->SetWidth(400); }},
        {"the bottom child hides", [&] { a->SetVisible(false); }},
        {"it shows again", [&] { a->SetVisible(true); }},
        {"an inner child goes", [&] { delete c; }},
        {"the caption grows", [&] { sized->SetCaption(std::string(80, 'w')); }},
        {"the caption shrinks", [&] { sized->SetCaption("w"); }},
        {"the right child moves to another box", [&] { b->SetParent(&other); }},
        {"the bottom child goes", [&] { delete a; }},
    };
    for (const auto& [what, step] : steps) {
        step();
        const TRect expected = walked();
        EXPECT_EQ(box.HorzScrollBar().Range(), expected.right) << what;
        EXPECT_EQ(box.VertScrollBar().Range(), expected.bottom) << what;
    }
    // The other box is a local and goes before the fixture's, so the label is moved back first and
    // is not left with a parent that is gone.
    b->SetParent(&box);
}

TEST_F(ScrollBoxTest, BorderStyleGivesOrTakesTheFrame)
{
    const int framed = box.ClientWidth();
    // The frame is part of the width but not of the client area.
    EXPECT_LT(framed, box.Width());
    box.SetBorderStyle(bsNone);
    EXPECT_EQ(box.ClientWidth(), box.Width());
    EXPECT_EQ(box.ClientHeight(), box.Height());
    // Nothing but the box's face at its corner, where the frame was.
    box.SetColor(clWhite);
    const std::string shot = testing::TempDir() + "borderless.png";
    ASSERT_TRUE(box.SaveScreenshot(shot));
    const QImage borderless(QString::fromStdString(shot));
    EXPECT_EQ(borderless.pixel(0, 0), qRgb(255, 255, 255));
    // The opposite corner too, so a frame left on the right or the bottom would be seen as well.
    EXPECT_EQ(borderless.pixel(box.Width() - 1, box.Height() - 1), qRgb(255, 255, 255));

    box.SetBorderStyle(bsSingle);
    // The frame must come back with exactly the thickness it had before.
    EXPECT_EQ(box.ClientWidth(), framed);
    ASSERT_TRUE(box.SaveScreenshot(shot));
    EXPECT_NE(QImage(QString::fromStdString(shot)).pixel(0, 0), qRgb(255, 255, 255));

    // A box made borderless before it has a window gets none either.
    TScrollBox fresh(nullptr);
    fresh.SetBounds(0, 0, 120, 60);
    fresh.SetBorderStyle(bsNone);
    fresh.Show();
    EXPECT_EQ(fresh.ClientWidth(), 120);
}

TEST_F(ScrollBoxTest, ThePositionStaysWithinTheRange)
{
    Place(0, 0, 10, 1000);
    int client = box.ClientHeight();
    box.VertScrollBar().SetPosition(-5);
    EXPECT_EQ(box.VertScrollBar().Position(), 0);
    box.VertScrollBar().SetPosition(5000);
    // Scrolled to the end, the last row of the content lies on the bottom edge of the client area,
    // so the position stops one client height short of the range.
    EXPECT_EQ(box.VertScrollBar().Position(), 1000 - client);
}

TEST_F(ScrollBoxTest, ThePositionIsKeptInRangeStraightAfterItIsSet)
{
    // No size is asked for first, so the native bar still has the range of an
    // empty box: only the box itself can get the new range right.
    Place(0, 0, 10, 1000);
    box.VertScrollBar().SetPosition(100000);
    const int atEnd = box.VertScrollBar().Position();
    EXPECT_EQ(atEnd, 1000 - box.ClientHeight());
    Place(0, 0, 10, 3000);
    // A check that added the client height to the position would overflow here, so the bound has
    // to be reckoned from the range.
    box.VertScrollBar().SetPosition(INT_MAX);
    EXPECT_EQ(box.VertScrollBar().Position(), 3000 - box.ClientHeight());
    box.VertScrollBar().SetPosition(INT_MIN);
    EXPECT_EQ(box.VertScrollBar().Position(), 0);
}

TEST_F(ScrollBoxTest, ChildrenKeepTheirCoordinatesWhenTheBoxScrolls)
{
    TLabel* label = Place(10, 300, 20, 10);
    Place(0, 0, 10, 1000);
    // The label at 300 now shows at 50. The point asked for below is still given in the children's
    // coordinates, where the label covers 10 to 30 across and 300 to 310 down.
    box.VertScrollBar().SetPosition(250);
    EXPECT_EQ(label->Top(), 300);
    // Hit-testing follows the scroll: the label shows 50 pixels below the top.
    EXPECT_EQ(box.ControlAtPos({15, 305}), label);
}

TEST_F(ScrollBoxTest, ScrollInViewMovesByTheLeastAmount)
{
    // Long enough that no expected position is cut off by the end of the range.
    Place(0, 0, 10, 2000);
    const int client = box.ClientHeight();
    struct Case {
        int startPosition;
        int top;
        int height;
        int margin;
        int expectedPosition;
    };
    // The margin is added on both sides: with 4, the rectangle from 500 to 520 becomes 496 to 524,
    // and the bottom decides when scrolling down. With 6 its top is 494, which decides when
    // scrolling up.
    const Case cases[] = {
        {0, 500, 20, 0, 520 - client},        // below: its bottom reaches the bottom edge
        {0, 500, 20, 4, 524 - client},        // the margin widens the rectangle
        {600, 500, 20, 0, 500},               // above: its top reaches the top edge
        {600, 500, 20, 6, 494},               // above, with the margin
        {480, 500, 20, 0, 480},               // already inside: no scrolling
        {0, 500, client + 50, 0, 500},        // taller than the client area: top edge
    };
    for (const auto& c : cases) {
        TLabel* target = Place(0, c.top, 10, c.height);
        box.VertScrollBar().SetMargin(c.margin);
        // Set anew for each case, so a case does not depend on where the one before ended.
        box.VertScrollBar().SetPosition(c.startPosition);
        box.ScrollInView(target);
        EXPECT_EQ(box.VertScrollBar().Position(), c.expectedPosition)
            << "start " << c.startPosition << " top " << c.top << " margin " << c.margin;
        // Removed so that targets do not pile up. The range stays at 2000 because of the long
        // child.
        delete target;
    }
}

TEST_F(ScrollBoxTest, ScrollInViewWorksOnHiddenControlsAndSideways)
{
    // A hidden child adds nothing to the range, so this wide one provides the room to scroll to
    // the hidden target.
    Place(0, 0, 1000, 10);
    TLabel* target = Place(700, 0, 40, 10);
    target->SetVisible(false);
    box.ScrollInView(target);
    // The target's right edge, 700 + 40, is brought to the right edge of the client area.
    EXPECT_EQ(box.HorzScrollBar().Position(), 740 - box.ClientWidth());
}

TEST_F(ScrollBoxTest, TheWheelScrolls)
{
    Place(0, 0, 10, 2000);
    // Handles waiting events first, so that the box has taken in the new child before the wheel
    // turns.
    Application->ProcessMessages();
    SendNativeWheel(box, 1, 50, 50);
    int after = box.VertScrollBar().Position();
    // How far one turn goes is left to the platform, so only the direction is checked: 1 scrolls
    // down and -1 back up.
    EXPECT_GT(after, 0);
    SendNativeWheel(box, -1, 50, 50);
    EXPECT_LT(box.VertScrollBar().Position(), after);
}

TEST_F(ScrollBoxTest, OnScrollTellsOfEveryNewPositionByTheProgramOrTheWheel)
{
    Place(0, 0, 10, 2000);
    Application->ProcessMessages();
    std::vector<int> seen;
    box.SetOnScroll([&](TComponent* sender) {
        EXPECT_EQ(sender, &box);
        // Reads the position inside the handler, so the new one must be in place before the event
        // is raised.
        seen.push_back(box.VertScrollBar().Position());
    });
    box.VertScrollBar().SetPosition(300);
    box.VertScrollBar().SetPosition(300);
    SendNativeWheel(box, -1, 50, 50);
    // Stops the test on a wrong count, because the two lines below index into the list. The two
    // entries are the first SetPosition and the wheel.
    ASSERT_EQ(seen.size(), 2u) << "the same position again says nothing";
    EXPECT_EQ(seen[0], 300);
    EXPECT_LT(seen[1], 300);
}
}  // namespace
