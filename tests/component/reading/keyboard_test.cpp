// The box from the keyboard: the pointer over what a click acts on, focus by a
// press and by Tab, the scrolling keys, and windows on the page kept in view.
#include <QImage>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/platform/core/native_input.h>
#include <scrivet/platform/qt/focus_frame.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
// Gives the shared fixture a name of its own, so the plain tests group under it and both
// parameterised suites below can derive from it.
class BoxKeyboard : public KeyboardFixture {};

// Sends the move as a native event and reads the cursor back from the Qt widget that holds the
// box, so the shape checked is the one Qt holds for that widget. The point is in client
// coordinates, as CentreOf gives them, and the empty shift state means no button is held during
// the move.
Qt::CursorShape PointerAfterMoveTo(TScrivet& box, TPoint at)
{
    SendNativeMouse(box, TMouseMessage::Move, mbLeft, {}, at.x, at.y);
    return QtWindowPeer::FromPeer(&box.Peer())->Container()->cursor().shape();
}

// The target is a function and not a control because the page does not exist yet when the cases
// are listed: the test calls it after Build. A null result stands for a place where nothing lies.
struct PointerCase {
    const char* name;
    bool clickEnable;
    // Where the pointer goes on the page of words, marker, icon and hidden text.
    std::function<const TControl*(BoxKeyboard&)> over;
    Qt::CursorShape expected;
};

class PointerOver : public BoxKeyboard, public testing::WithParamInterface<PointerCase> {};

TEST_P(PointerOver, IsTheHandOverWhatAClickActsOn)
{
    box->SetShowEntryPoints(true);
    Build({"{entrypoint} words to press", "a bell {sound=bell.wav} and {hidden=secret_text} here"});
    // The hidden words must be shown before the case looks up its target, since one case points at
    // them. Click enable is set after the page is built, so its effect on the pointer must not
    // depend on a new Build.
    box->ToggleHiddenGroup("1");
    box->SetClickEnable(GetParam().clickEnable);
    const TControl* over = GetParam().over(*this);
    // With no target the pointer goes three pixels inside the bottom right corner, which the two
    // short lines of this page do not reach.
    const TPoint at = over ? CentreOf(*over) : TPoint{box->ClientWidth() - 3, box->ClientHeight() - 3};
    EXPECT_EQ(PointerAfterMoveTo(*box, at), GetParam().expected);
}

const TControl* WordNamed(BoxKeyboard& t, const char* caption)
{
    for (int i = 0; i < t.box->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TSILabel*>(t.box->Controls(i)); w && w->Caption() == caption) return w;
    return nullptr;
}

// The first two cases differ only in click enable, which decides whether a plain word gets the
// hand. The hidden text, the marker and the icon run with it off and still expect the hand,
// because they act on a click whatever that switch says.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOver,
    testing::Values(
        PointerCase{"AWord", true, [](BoxKeyboard& t) { return WordNamed(t, "press"); }, Qt::PointingHandCursor},
        PointerCase{"AWordWithoutClickEnable", false, [](BoxKeyboard& t) { return WordNamed(t, "press"); },
                    Qt::ArrowCursor},
        PointerCase{"AShownHiddenText", false, [](BoxKeyboard& t) { return WordNamed(t, "secret text"); },
                    Qt::PointingHandCursor},
        PointerCase{"AMarker", false, [](BoxKeyboard& t) -> const TControl* { return t.First<TSIEntryPoint>(); },
                    Qt::PointingHandCursor},
        PointerCase{"AnIcon", false, [](BoxKeyboard& t) -> const TControl* { return t.First<TSIIcon>(); },
                    Qt::PointingHandCursor},
        PointerCase{"NothingAtAll", true, [](BoxKeyboard&) -> const TControl* { return nullptr; }, Qt::ArrowCursor}),
    [](const testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

// Both moves go to the same box, so the second one has to undo the cursor that the first one set.
TEST_F(BoxKeyboard, TheArrowComesBackWhenThePointerLeavesAWord)
{
    Build({"words"});
    EXPECT_EQ(PointerAfterMoveTo(*box, CentreOf(*Words()[0])), Qt::PointingHandCursor);
    EXPECT_EQ(PointerAfterMoveTo(*box, {box->ClientWidth() - 3, box->ClientHeight() - 3}), Qt::ArrowCursor);
}

TEST_F(BoxKeyboard, APressAnywhereOnTheBoxTakesTheFocusAndTheWordPressStaysAsItWas)
{
    Build({"one two"});
    int clicks = 0;
    box->SetOnWordClick([&](TComponent*, TMouseButton, TShiftState, int, int, const std::string&) { ++clicks; });
    for (TMouseButton b : {mbLeft, mbRight, mbMiddle}) {
        // Each round starts with the focus on the other button; otherwise the focus won by the
        // first press would satisfy the check for the remaining two.
        button->SetFocus();
        ASSERT_TRUE(button->Focused());
        const TPoint at = CentreOf(*Words()[1]);
        box->MouseMessage(TMouseMessage::Press, b, {}, at.x, at.y);
        box->MouseMessage(TMouseMessage::Release, b, {}, at.x, at.y);
        EXPECT_TRUE(box->Focused()) << "button " << b;
    }
    // Three rounds of press and release give two word clicks, so the middle button takes the focus
    // without reaching the handler.
    EXPECT_EQ(clicks, 2) << "left and right raise OnWordClick, the middle button does not";
    button->SetFocus();
    // No release follows: the press alone must move the focus, even where no word lies under it.
    box->MouseMessage(TMouseMessage::Press, mbLeft, {}, box->ClientWidth() - 3, box->ClientHeight() - 3);
    EXPECT_TRUE(box->Focused()) << "a press beside the words";
}

TEST_F(BoxKeyboard, TabReachesTheBoxWhichShowsItsFocusFrame)
{
    Build({"words"});
    button->SetFocus();
    // Taken while the button has the focus, so the two pictures of the same page differ by what
    // the focus draws.
    const QImage before = NativeWidget(*box)->grab().toImage();
    FocusKey(Qt::Key_Tab);
    ASSERT_TRUE(box->Focused());
    const QImage focused = NativeWidget(*box)->grab().toImage();
    EXPECT_NE(focused, before);
    // Two pixels deep on every side, and plain to see against the window.
    const QColor behind = NativeWidget(*box)->palette().color(QPalette::Window);
    const int w = focused.width(), h = focused.height();
    // Samples the middle of each side at the outermost pixel and the one next to it. For a picture
    // 400 by 200 that is (200,0) and (200,1) at the top, (200,199) and (200,198) at the bottom,
    // and likewise at x 0, 1, 399 and 398.
    for (QPoint p : {QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h - 1), QPoint(w / 2, h - 2), QPoint(0, h / 2),
                     QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2)})
        EXPECT_GE(ContrastRatio(focused.pixelColor(p), behind), 3.0) << p.x() << "," << p.y();
    // The same Tab from the same button now has to end elsewhere, with the tab stop as the only
    // difference.
    box->SetTabStop(false);
    button->SetFocus();
    FocusKey(Qt::Key_Tab);
    EXPECT_FALSE(box->Focused()) << "a box that is no tab stop is passed over";
}

// The expected position is a function because the line height and the visible height are known
// only once the box is laid out.
struct ScrollKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The position after the key, given the position before, the line height,
    // the visible height and the furthest position.
    std::function<int(int from, int line, int client, int max)> expected;
};

class ScrollKeys : public BoxKeyboard, public testing::WithParamInterface<ScrollKeyCase> {};

TEST_P(ScrollKeys, ScrollTheFocusedBox)
{
    Build(LongText(200));
    box->SetFocus();
    // The scroll range covers the whole page, so the furthest position is the range less the part
    // that is visible.
    const int max = box->VertScrollBar().Range() - box->ClientHeight();
    // Far enough from the top that a page step up in a box 200 high is not cut short at 0, and 200
    // lines leave room below, so the formulas need no clamping.
    const int from = 400;
    box->VertScrollBar().SetPosition(from);
    Key(*box, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(Position(), GetParam().expected(from, box->LineHeight(), box->ClientHeight(), max));
    EXPECT_EQ(box->HorzScrollBar().Position(), 0);
}

// A page step is one line short of the visible height, so one line stays in sight. With a line of
// 20 and a visible height of 196, from 400 Down gives 420, PageDown 576 and PageUp 224. Left and
// Right must leave the vertical position alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollKeys,
    testing::Values(
        ScrollKeyCase{"Down", Qt::Key_Down, {}, [](int f, int l, int, int) { return f + l; }},
        ScrollKeyCase{"Up", Qt::Key_Up, {}, [](int f, int l, int, int) { return f - l; }},
        ScrollKeyCase{"PageDown", Qt::Key_PageDown, {}, [](int f, int l, int c, int) { return f + c - l; }},
        ScrollKeyCase{"PageUp", Qt::Key_PageUp, {}, [](int f, int l, int c, int) { return f - (c - l); }},
        ScrollKeyCase{"Space", Qt::Key_Space, {}, [](int f, int l, int c, int) { return f + c - l; }},
        ScrollKeyCase{"ShiftSpace", Qt::Key_Space, Qt::ShiftModifier, [](int f, int l, int c, int) { return f - (c - l); }},
        ScrollKeyCase{"Home", Qt::Key_Home, {}, [](int, int, int, int) { return 0; }},
        ScrollKeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, [](int, int, int, int) { return 0; }},
        ScrollKeyCase{"End", Qt::Key_End, {}, [](int, int, int, int m) { return m; }},
        ScrollKeyCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, [](int, int, int, int m) { return m; }},
        ScrollKeyCase{"LeftOnANarrowPage", Qt::Key_Left, {}, [](int f, int, int, int) { return f; }},
        ScrollKeyCase{"RightOnANarrowPage", Qt::Key_Right, {}, [](int f, int, int, int) { return f; }}),
    [](const testing::TestParamInfo<ScrollKeyCase>& info) { return std::string(info.param.name); });

TEST_F(BoxKeyboard, KeysStopAtTheEndsOfThePage)
{
    Build(LongText(200));
    box->SetFocus();
    // The new page stands at its top, so neither key has anywhere to go and the position must not
    // turn negative.
    Key(*box, Qt::Key_Up);
    Key(*box, Qt::Key_PageUp);
    EXPECT_EQ(Position(), 0);
    Key(*box, Qt::Key_End);
    const int end = Position();
    EXPECT_EQ(end, box->VertScrollBar().Range() - box->ClientHeight());
    Key(*box, Qt::Key_PageDown);
    Key(*box, Qt::Key_Down);
    EXPECT_EQ(Position(), end);
}

TEST_F(BoxKeyboard, LeftAndRightScrollAPageWiderThanTheBox)
{
    // One word wider than the box.
    Build({std::string(120, 'w')});
    box->SetFocus();
    // Without a horizontal range Right could not move at all, so this guards the checks below. The
    // sideways step is one line height, the same as Down uses.
    ASSERT_TRUE(box->HorzScrollBar().IsScrollBarVisible());
    Key(*box, Qt::Key_Right);
    EXPECT_EQ(box->HorzScrollBar().Position(), box->LineHeight());
    Key(*box, Qt::Key_Left);
    EXPECT_EQ(box->HorzScrollBar().Position(), 0);
}

TEST_F(BoxKeyboard, ATableThatTakesTheFocusIsScrolledIntoView)
{
    std::vector<std::string> page = LongText(60);
    for (const char* line : {"{starttable=2}", "Name|Age", "Ann|7", "{stoptable}"}) page.emplace_back(line);
    Build(page);
    auto* grid = First<TStringGrid>();
    ASSERT_NE(grid, nullptr);
    // The table has to start below the first view, or taking the focus would need no scrolling and
    // the test would prove nothing.
    ASSERT_GT(grid->Top(), box->ClientHeight());
    grid->SetFocus();
    ASSERT_TRUE(grid->Focused());
    // Table and view are compared in page coordinates: at position 1100 with a visible height of
    // 196, the whole table must lie between 1100 and 1296.
    EXPECT_GE(grid->Top(), Position());
    EXPECT_LE(grid->Top() + grid->Height(), Position() + box->ClientHeight());
}

TEST_F(BoxKeyboard, ATablesCurrentCellMovedByTheKeysStaysInView)
{
    std::vector<std::string> page = {"{starttable=2}", "Name|Row"};
    for (int i = 1; i < 60; ++i) page.push_back("n" + std::to_string(i) + "|" + std::to_string(i));
    page.emplace_back("{stoptable}");
    Build(page);
    auto* grid = First<TStringGrid>();
    ASSERT_NE(grid, nullptr);
    // A table taller than the box cannot be shown whole, so the view has to follow the current
    // cell and not the table.
    ASSERT_GT(grid->Height(), box->ClientHeight());
    grid->SetFocus();
    for (int i = 0; i < 40; ++i) Key(*grid, Qt::Key_Down);
    // Row 0 is the heading and the cell starts in row 1, so forty presses of Down end in row 41.
    ASSERT_EQ(grid->Row(), 41);
    // The cell on the page: inside the grid's one-pixel border.
    auto cellOnPage = [&] {
        // Reads the current row at each call, so the same lambda serves after Ctrl+Home too. For a
        // grid at 4 and a cell whose top is 820 the result is 4 + 1 + 820 = 825. Left and right
        // stay 0 because only the height is compared.
        const TRect cell = grid->CellRect(grid->Col(), grid->Row());
        return TRect{0, grid->Top() + 1 + cell.top, 0, grid->Top() + 1 + cell.bottom};
    };
    EXPECT_GE(cellOnPage().top, Position());
    EXPECT_LE(cellOnPage().bottom, Position() + box->ClientHeight());
    // Back to the table's first row brings the page back with it.
    Key(*grid, Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(grid->Row(), 1);
    EXPECT_GE(cellOnPage().top, Position());
    EXPECT_LE(cellOnPage().bottom, Position() + box->ClientHeight());
}

TEST_F(BoxKeyboard, KeysTheFocusedTableDoesNotUseReachTheBox)
{
    std::vector<std::string> page = {"{starttable=2}", "Name|Age", "Ann|7", "Bob|9", "{stoptable}"};
    for (const std::string& line : LongText(100)) page.push_back(line);
    Build(page);
    auto* grid = First<TStringGrid>();
    grid->SetFocus();
    // The key goes to the grid, which has no use for it, and the box scrolls by its page step from
    // position 0. The hundred lines after the table give it the room to do so.
    Key(*grid, Qt::Key_Space);
    EXPECT_EQ(Position(), box->ClientHeight() - box->LineHeight());
    Key(*grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2) << "Down moves the table's cell";
}
}  // namespace
