// Zoom: the same page laid out at another scale, in larger fonts and longer
// lengths, still wrapped at the box's width and still answering the mouse.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"
#include "tests/platform/native_widget.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;

namespace {
class ZoomTest : public PageFixture {
protected:
    // Gives the first control of the type in control order, or null. Most callers use the result
    // unchecked, so the page must contain one.
    template <class T>
    T* First() const
    {
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* c = dynamic_cast<T*>(box.Controls(i))) return c;
        return nullptr;
    }
    // The first line fits at 100 percent but is long enough to wrap at 200, and the second shows
    // how far that pushes the text down.
    static std::vector<std::string> Text() { return {"Every length grows: the words, the margins, the line heights.", "second line"}; }
};

TEST_F(ZoomTest, AtTwoHundredWordsAreTwiceAsWideAndLengthsExactlyTwice)
{
    Build(Text());
    const TSILabel& word = Word("Every");
    // Copied as numbers before the zoom changes, because the label is looked up afresh afterwards
    // and the old reference should not be used again.
    const int width = word.Width(), left = word.Left(), top = word.Top();
    const int lineStep = Word("second").Top() - Word("Every").Top();
    box.SetZoom(200);
    EXPECT_EQ(box.Zoom(), 200);
    const TSILabel& zoomed = Word("Every");
    // Fonts are hinted at each size, so a word is only about twice as wide.
    EXPECT_NEAR(zoomed.Width(), 2 * width, width / 10.0);
    EXPECT_EQ(zoomed.Left(), 2 * left);
    EXPECT_EQ(zoomed.Top(), 2 * top);
    EXPECT_EQ(zoomed.Font().Height(), 2 * box.Font().Height());
    // The first line wraps now: the second line starts further down than two lines.
    EXPECT_GE(Word("second").Top() - Word("Every").Top(), 2 * lineStep);
    // Wrapping must still follow the real width of the box, which does not grow with the zoom.
    for (const TSILabel* label : Words()) EXPECT_LE(label->Left() + label->Width(), box.Width()) << label->Caption();
    EXPECT_GT(Word("heights.").Top(), Word("Every").Top());
}

TEST_F(ZoomTest, ItemsGrowWithThePage)
{
    using namespace bitmap_files;
    WriteFile(Home() / "pic.bmp", BitmapBytes(Gradient(60, 20)));
    WriteFile(Home() / "wide.bmp", BitmapBytes(Gradient(300, 30)));
    // Completes the bare file names on the page with the test's own folder, where the two bitmaps
    // were just written.
    box.SetFullBMPPathPrompt([&](TComponent*, std::string& name) { name = (Home() / name).string(); });
    box.SetShowEntryPoints(true);
    // Set before the page is built, so this covers a first layout at 200 percent and not a change
    // of an existing one.
    box.SetZoom(200);
    Build({"{entrypoint} a {sound=bell.wav} b {hidden=c}", "{drawline}", "{picture=pic.bmp}", "{picture=wide.bmp}",
           "{starttable=2}", "x|y", "{stoptable}"});
    EXPECT_EQ(First<TSIEntryPoint>()->Left(), 2);
    EXPECT_EQ(First<TSIEntryPoint>()->Font().Height(), 2 * box.Font().Height());
    const TSIIcon* icon = First<TSIIcon>();
    EXPECT_EQ(icon->Width(), 40);
    EXPECT_EQ(icon->Height(), 40);
    EXPECT_EQ(icon->GlyphZoom(), 200);
    EXPECT_EQ(First<TBevel>()->Height(), 8);
    // Collected in control order, which puts pic.bmp first. It is 60 by 20 and fits when doubled,
    // giving 120 by 40.
    std::vector<TImage*> images;
    for (int i = 0; i < box.ControlCount(); ++i)
        if (auto* image = dynamic_cast<TImage*>(box.Controls(i))) images.push_back(image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->Width(), 120);
    EXPECT_EQ(images[0]->Height(), 40);
    // Twice 300 is wider than the column: it is brought to the column's width, keeping its aspect.
    EXPECT_EQ(images[1]->Width(), box.MaxWidth());
    // The picture is 300 by 30, so its height must be a tenth of the column's width, give or take
    // a pixel of rounding.
    EXPECT_NEAR(images[1]->Height(), box.MaxWidth() / 10.0, 1);
    EXPECT_EQ(First<TStringGrid>()->DefaultRowHeight(), 48);
}

TEST_F(ZoomTest, AClickStillFindsTheRightWord)
{
    std::string clicked;
    box.SetOnWordClick([&](TComponent*, TMouseButton, TShiftState, int, int, const std::string& w) { clicked = w; });
    box.SetClickEnable(true);
    box.SetZoom(150);
    Build(Text());
    box.Show();
    const TSILabel& target = Word("margins,");
    // The point comes from the zoomed label, so the click succeeds only if words are found at
    // their zoomed positions.
    SendNativeClick(box, mbLeft, target.Left() + target.Width() / 2, target.Top() + target.Height() / 2);
    EXPECT_EQ(clicked, "margins,");
}

// The range is 25 to 400 percent, and values beyond either end are brought to that end and not
// ignored.
TEST_F(ZoomTest, ValuesOutsideTheRangeClampAndAChangeKeepsTheTopWord)
{
    box.SetZoom(1000);
    EXPECT_EQ(box.Zoom(), 400);
    box.SetZoom(0);
    EXPECT_EQ(box.Zoom(), 25);
    // Back to the plain scale, so the long page is first built and scrolled at 100 percent.
    box.SetZoom(100);

    std::vector<std::string> lines;
    // Long enough to leave plenty of page below line80, so the end of the scroll range does not
    // interfere at the smaller zoom.
    for (int i = 0; i < 200; ++i) lines.push_back("line" + std::to_string(i) + " of a long page");
    Build(lines);
    box.Show();
    box.UpdateLayout();
    box.VertScrollBar().SetPosition(Word("line80").Top());
    for (int zoom : {150, 60, 300}) {
        // The page is not scrolled back between rounds, so each change starts where the last one
        // ended and any drift would add up.
        box.SetZoom(zoom);
        EXPECT_EQ(box.VertScrollBar().Position(), Word("line80").Top()) << zoom;
    }
}

TEST_F(ZoomTest, CtrlKeysAndTheWheelChangeItWhileTheBoxHasTheFocus)
{
    Build(Text());
    box.Show();
    QWidget* window = NativeWidget(box);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    box.SetFocus();
    ASSERT_TRUE(box.Focused());
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 110);
    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 120);
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 110);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 100);

    QWidget* viewport = NativeWidget<QAbstractScrollArea>(box)->viewport();
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 110);
    // Half notches wait for the other half.
    wheel(-60, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 110);
    wheel(-60, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(box.Zoom(), 90);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(box.Zoom(), 90);
}
TEST_F(ZoomTest, AZoomedLengthRoundsToTheNearestPixel)
{
    struct Case {
        int length, zoom, zoomed;
    };
    for (const Case& c : {Case{16, 110, 18}, Case{7, 110, 8}, Case{13, 90, 12}, Case{16, 90, 14}, Case{100, 33, 33}}) {
        box.SetZoom(c.zoom);
        EXPECT_EQ(box.Zoomed(c.length), c.zoomed) << c.length << " at " << c.zoom;
    }
    box.SetZoom(110);
    box.SetLineHeight(16);
    Build({"first", "second"});
    EXPECT_EQ(Word("second").Top() - Word("first").Top(), 18);
}

TEST_F(ZoomTest, CtrlAndTheWheelOverABoxWithoutTheFocusScrollItAndLeaveTheZoom)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back("line" + std::to_string(i));
    Build(lines);
    box.Show();
    box.UpdateLayout();
    ASSERT_FALSE(box.Focused());
    QWidget* viewport = NativeWidget<QAbstractScrollArea>(box)->viewport();
    QWheelEvent event(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    EXPECT_EQ(box.Zoom(), 100);
    EXPECT_GT(box.VertScrollBar().Position(), 0) << "the wheel scrolled instead";
}
}  // namespace
