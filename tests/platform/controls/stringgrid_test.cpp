/*
 * Exercises the string grid through its properties, through key, wheel and mouse input, and
 * through its native scroll bars. The fixture holds a grid in a visible scroll box, starting with
 * 5 x 5 cells of which the first column and row are fixed. Tests change sizes, options or the
 * current cell, then read back cell rectangles, the selection, the scroll position or drawn
 * pixels. Much of the arithmetic rests on the default cell of 64 x 24, a line of one pixel after
 * it, a border of one pixel and a scroll bar of 15.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/platform/native_widget.h"

using namespace scrivet;

namespace {
class StringGridTest : public testing::Test {
protected:
    TScrollBox box{nullptr};
    TStringGrid* grid = nullptr;

    void SetUp() override
    {
        box.SetBounds(0, 0, 400, 300);
        // The box is already showing when the grid is created, so the grid joins a live window.
        box.Show();
        grid = new TStringGrid(&box);
        grid->SetParent(&box);
    }

    void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        // Delivered straight to the grid's widget before the call returns, so the grid needs no
        // focus and the result can be checked on the next line.
        QApplication::sendEvent(NativeWidget(*grid), &press);
    }

    // The middle of a cell in client coordinates.
    TPoint Middle(int col, int row) const
    {
        // The cell must be in view: CellRect gives an empty rectangle for one that is scrolled
        // away.
        TRect r = grid->CellRect(col, row);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(StringGridTest, Defaults)
{
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    EXPECT_EQ(grid->DefaultColWidth(), 64);
    EXPECT_EQ(grid->GridLineWidth(), 1);
    EXPECT_EQ(grid->FixedColor(), clBtnFace);
    EXPECT_EQ(grid->BorderStyle(), bsSingle);
    EXPECT_EQ(grid->ScrollBars(), ssBoth);
    EXPECT_TRUE(grid->Options().Contains(goRangeSelect));
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(StringGridTest, CountsKeepTheFixedCountsBelowThem)
{
    struct Case {
        int count;
        int fixedBefore;
        int countAfter;
        int fixedAfter;
    };
    // A count below 1 becomes 1, and the fixed count drops to at most the count less one, so a
    // scrolled cell always remains. For example, {2, 2, 2, 1} cuts five columns with two fixed
    // down to two, which leaves room for one fixed.
    for (const Case& c : {Case{3, 1, 3, 1}, Case{1, 1, 1, 0}, Case{0, 1, 1, 0}, Case{-5, 1, 1, 0}, Case{2, 2, 2, 1},
                          Case{3, 2, 3, 2}, Case{2, 0, 2, 0}}) {
        // The counts go back to 5 before the fixed counts are set. After a case that ended with a
        // count of 1, asking for one fixed column would throw.
        grid->SetColCount(5);
        grid->SetRowCount(5);
        grid->SetFixedCols(c.fixedBefore);
        grid->SetFixedRows(c.fixedBefore);
        grid->SetColCount(c.count);
        grid->SetRowCount(c.count);
        EXPECT_EQ(grid->ColCount(), c.countAfter) << c.count;
        EXPECT_EQ(grid->FixedCols(), c.fixedAfter) << c.count;
        EXPECT_EQ(grid->RowCount(), c.countAfter) << c.count;
        EXPECT_EQ(grid->FixedRows(), c.fixedAfter) << c.count;
        // The current cell must stay among the scrolled cells even when its old column is gone.
        EXPECT_GE(grid->Col(), grid->FixedCols());
        EXPECT_LT(grid->Col(), grid->ColCount());
    }
    // Fixed rows must be fewer than the rows, so a number equal to the row count is the smallest
    // that is refused.
    EXPECT_THROW(grid->SetFixedRows(grid->RowCount()), EInvalidGridOperation);
    EXPECT_THROW(grid->SetFixedCols(-1), EInvalidGridOperation);
}

TEST_F(StringGridTest, ANewFixedCountStartsAtTheFirstScrolledCell)
{
    struct Case {
        int fixedCols;
        int fixedRows;
    };
    for (const Case& c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{2, 3}}) {
        grid->SetColCount(12);
        grid->SetRowCount(12);
        // Twelve columns of 65 pixels need far more than 200, so moving to cell 9 really scrolls.
        grid->SetBounds(0, 0, 200, 100);
        grid->SetCol(9);  // scrolled well away from the start
        grid->SetRow(9);
        // In the case {0, 1} the fixed columns go from 0 to 0, yet the column position must return
        // to the start too. The reset therefore cannot depend on that axis's own count changing.
        grid->SetFixedCols(c.fixedCols);
        grid->SetFixedRows(c.fixedRows);
        EXPECT_EQ(grid->LeftCol(), c.fixedCols) << c.fixedCols << "," << c.fixedRows;
        EXPECT_EQ(grid->TopRow(), c.fixedRows) << c.fixedCols << "," << c.fixedRows;
        EXPECT_EQ(grid->Col(), c.fixedCols);
        EXPECT_EQ(grid->Row(), c.fixedRows);
        EXPECT_EQ(grid->Selection(), (TGridRect{c.fixedCols, c.fixedRows, c.fixedCols, c.fixedRows}));
        // The first column and row show at the grid's top left.
        EXPECT_EQ(grid->CellRect(0, 0).left, 0);
        EXPECT_EQ(grid->CellRect(0, 0).top, 0);
        // Mapping a point back to a cell must agree with CellRect after the reset.
        EXPECT_EQ(grid->MouseCoord(2, 2), (TGridCoord{0, 0}));
    }
}

TEST_F(StringGridTest, TheHorizontalThumbFollowsTheScrolledColumns)
{
    grid->SetColCount(12);
    grid->SetRowCount(3);
    grid->SetBounds(0, 0, 200, 100);
    QScrollBar* bar = nullptr;
    // The widget has a bar for each direction among its children, so the horizontal one is picked
    // by orientation.
    for (QScrollBar* b : NativeWidget(*grid)->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Horizontal) bar = b;
    ASSERT_TRUE(bar && bar->isVisibleTo(NativeWidget(*grid)));
    // The bar counts scrolled columns only: its 0 stands for LeftCol equal to FixedCols, hence the
    // subtraction here and in the loop.
    EXPECT_EQ(bar->maximum(), grid->MaxLeftCol() - grid->FixedCols());
    QImage before = bar->grab().toImage();
    for (int step = 0; step < 4; ++step) {
        Key(Qt::Key_End);
        Key(Qt::Key_Home);
        // Home returns to column 1, then 3 * step + 1 presses follow, so the four steps end on
        // columns 2, 5, 8 and 11, the last one.
        for (int i = 0; i <= step * 3; ++i) Key(Qt::Key_Right);
        EXPECT_EQ(bar->value(), grid->LeftCol() - grid->FixedCols()) << step;
        // The slider position can differ from the value while a bar does not track, so the thumb
        // is checked separately, and by its pixels below.
        EXPECT_EQ(bar->sliderPosition(), bar->value()) << step;
        const QImage now = bar->grab().toImage();
        // Step 0 has no earlier step to compare with; its picture becomes the reference for step
        // 1.
        if (step > 0) {
            EXPECT_NE(now, before) << "the thumb did not move at step " << step;
        }
        before = now;
    }
    // Dragging the thumb scrolls the grid.
    bar->setValue(bar->maximum());
    EXPECT_EQ(grid->LeftCol(), grid->MaxLeftCol());
}

TEST_F(StringGridTest, CellsKeepTheirTextsAcrossCountChangesAndStayInside)
{
    grid->SetCells(1, 1, "kept");
    grid->SetCells(4, 4, "dropped");
    // Cell (4, 4) falls outside 3 x 3 and loses its text, so growing to 6 x 6 brings back an empty
    // cell, while (1, 1) stays inside throughout.
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetColCount(6);
    grid->SetRowCount(6);
    EXPECT_EQ(grid->Cells(1, 1), "kept");
    EXPECT_EQ(grid->Cells(4, 4), "");
    // Valid indexes now run from 0 to 5, so column 6 is the first one refused.
    EXPECT_THROW(grid->Cells(6, 0), EInvalidGridOperation);
    EXPECT_THROW(grid->SetCells(0, -1, "x"), EInvalidGridOperation);
    EXPECT_THROW(grid->SetColWidths(6, 10), EInvalidGridOperation);
}

TEST_F(StringGridTest, CellsSitAfterTheLinesOfTheCellsBeforeThem)
{
    grid->SetColWidths(0, 30);
    grid->SetGridLineWidth(2);
    EXPECT_EQ(grid->CellRect(0, 0), (TRect{0, 0, 30, 24}));
    // Column 1 starts after 30 pixels and a line of 2, at 32; row 2 starts after two rows of 24 +
    // 2, at 52.
    EXPECT_EQ(grid->CellRect(1, 2), (TRect{32, 52, 32 + 64, 52 + 24}));
    EXPECT_EQ(grid->MouseCoord(31, 5), (TGridCoord{0, 0}));  // the line belongs to the cell before it
    EXPECT_EQ(grid->MouseCoord(32, 26), (TGridCoord{1, 1}));
    // Beyond the last column both parts are -1, although y = 5 lies within row 0.
    EXPECT_EQ(grid->MouseCoord(5000, 5), (TGridCoord{-1, -1}));
}

TEST_F(StringGridTest, AClickSelectsAScrolledCellButNotAFixedOne)
{
    TPoint p = Middle(3, 2);
    SendNativeClick(*grid, mbLeft, p.x, p.y);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 2);
    // Row 3 differs from the current row 2, so this also shows that a click in the fixed column
    // does not move the row alone.
    p = Middle(0, 3);
    SendNativeClick(*grid, mbLeft, p.x, p.y);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(StringGridTest, TheKeyboardMovesTheCurrentCellWithinTheScrolledCells)
{
    // Large enough for all the cells, so scrolling plays no part in the moves.
    grid->SetBounds(0, 0, 2000, 2000);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{2, 2}));
    Key(Qt::Key_End);
    EXPECT_EQ(grid->Col(), 4);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 4);
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    // The first Up goes from row 2 to row 1; the second has only the fixed row above it and must
    // do nothing.
    Key(Qt::Key_Up);
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{1, 1}));
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{4, 4}));
    // Range selection is on by default: Shift stretches the block from the anchor.
    Key(Qt::Key_Up, Qt::ShiftModifier);
    // The anchor stays at (4, 4) while the current cell moves to (3, 3). The rectangle is kept in
    // order, left and top first, although the block grew backwards.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 3, 4, 4}));
    // This set leaves out goRangeSelect, so Shift+Up acts as a plain Up: the current cell goes
    // from (3, 3) to (3, 2) and the block shrinks to it.
    grid->SetOptions({goVertLine});
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 2, 3, 2}));
}

TEST_F(StringGridTest, ScrollBarsShowOnlyWhereTheCellsDoNotFit)
{
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetColWidths(0, 50);
    grid->SetColWidths(1, 50);
    grid->SetColWidths(2, 50);
    // 3 * 50 + 2 lines inside a border of one pixel a side.
    grid->SetBounds(0, 0, 154, 3 * 24 + 2 + 2);
    EXPECT_EQ(grid->ClientWidth(), 152);
    EXPECT_EQ(grid->ClientHeight(), 74);
    // One pixel too few brings in the horizontal bar, which takes 15 from the height. The rows
    // then no longer fit, so the vertical bar appears as well and takes 15 from the width.
    grid->SetWidth(153);
    EXPECT_EQ(grid->ClientHeight(), 74 - 15);
    EXPECT_EQ(grid->ClientWidth(), 151 - 15);
}

TEST_F(StringGridTest, KeepingTheCurrentCellInViewScrollsByWholeRowsAndFixedRowsStay)
{
    grid->SetRowCount(20);
    grid->SetBounds(0, 0, 400, 2 + 5 * 25);  // the fixed row and four more show whole
    EXPECT_EQ(grid->VisibleRowCount(), 4);
    grid->SetRow(10);
    // Four scrolled rows fit, so showing row 10 as the last of them puts row 7 on top.
    EXPECT_EQ(grid->TopRow(), 7);
    EXPECT_EQ(grid->CellRect(1, 0).top, 0);
    EXPECT_EQ(grid->CellRect(1, 10).top, 4 * 25);
    // Row 3 is now scrolled away behind the fixed row, so it has no rectangle.
    EXPECT_EQ(grid->CellRect(1, 3), TRect{});
    grid->SetRow(2);
    // Going back up scrolls just until row 2 is the first row below the fixed one.
    EXPECT_EQ(grid->TopRow(), 2);
    grid->SetTopRow(100);
    // 100 is held to the last position that still fills the view: 20 rows less the 4 visible.
    EXPECT_EQ(grid->TopRow(), 16);
}

TEST_F(StringGridTest, TheWheelScrollsTheGridThenLeavesItToThePage)
{
    grid->SetRowCount(30);
    grid->SetBounds(0, 0, 200, 100);
    auto wheel = [&](int notches) {
        // One notch is 120 units, and a negative delta turns the wheel towards the user, so
        // positive notches scroll down.
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(NativeWidget(*grid), &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(wheel(1));
    // The top row starts at 1, below the fixed row, and one notch moves it by the system's number
    // of lines.
    EXPECT_EQ(grid->TopRow(), 1 + QApplication::wheelScrollLines());
    grid->SetTopRow(grid->MaxTopRow());
    // At the end the event is left unaccepted, and so goes on to the page.
    EXPECT_FALSE(wheel(1));
    EXPECT_TRUE(wheel(-1));
}

}  // namespace

namespace {
TEST_F(StringGridTest, AnUpdateTellsTheWindowOnceAtItsEnd)
{
    grid->SetBounds(0, 0, 154, 3 * 24 + 2 + 2);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    for (int col = 0; col < 3; ++col) grid->SetColWidths(col, 50);
    EXPECT_EQ(grid->ClientHeight(), 74);
    grid->BeginUpdate();
    grid->BeginUpdate();
    // Three columns of 50 and two lines fill the 152 pixels exactly, so one more pixel calls for
    // the horizontal bar.
    grid->SetColWidths(2, 51);
    EXPECT_EQ(grid->ClientHeight(), 74) << "no bar while the update lasts";
    grid->EndUpdate();
    EXPECT_EQ(grid->ClientHeight(), 74) << "nor before the outermost update ends";
    grid->EndUpdate();
    EXPECT_EQ(grid->ClientHeight(), 74 - 15);
    // One call more than BeginUpdate. It must not upset the nesting, or the width change below
    // would not reach the window at once.
    grid->EndUpdate();
    grid->SetColWidths(2, 50);
    EXPECT_EQ(grid->ClientHeight(), 74) << "an unmatched EndUpdate leaves the grid telling its window";
}
// A picture of the grid's client area as it is drawn now.
QImage Drawn(TStringGrid& grid)
{
    return NativeWidget(grid)->grab().toImage();
}

TEST_F(StringGridTest, TheCurrentCellIsDrawnSelectedOnlyWithDrawFocusSelected)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    grid->SetOptions(grid->Options() + goRangeSelect);
    NativeWidget(box)->activateWindow();
    // Keyboard focus needs an active window, so the test waits for it before asking for focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(NativeWidget(box)));
    grid->SetFocus();
    ASSERT_TRUE(grid->Focused());
    Key(Qt::Key_Right, Qt::ShiftModifier);  // the selection: cells 1 and 2 of row 1; current 2
    ASSERT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 1}));
    auto colourAt = [&](int col, bool withOption) {
        TGridOptions options = grid->Options();
        if (withOption) options.Include(goDrawFocusSelected);
        else options.Exclude(goDrawFocusSelected);
        grid->SetOptions(options);
        grid->SetCol(2);  // SetOptions makes the selection the current cell: extend it again
        // From column 2 as the anchor, the current cell goes to 1, back to 2 and on to 3, which
        // leaves columns 2 to 3 selected with 3 current.
        Key(Qt::Key_Left, Qt::ShiftModifier);
        Key(Qt::Key_Right, Qt::ShiftModifier);
        Key(Qt::Key_Right, Qt::ShiftModifier);
        const TRect r = grid->CellRect(col, 1);
        // The picture includes the border while CellRect counts from inside it, hence the 1; the 3
        // steps clear of the cell's edge.
        return QColor(Drawn(*grid).pixel(1 + r.left + 3, 1 + r.top + 3));
    };
    // Current cell 3, selection 2..3 after the keys above.
    EXPECT_EQ(colourAt(2, false), highlight);
    EXPECT_NE(colourAt(3, false), highlight);
    EXPECT_EQ(colourAt(3, true), highlight);
    EXPECT_EQ(colourAt(2, true), highlight);
}

TEST_F(StringGridTest, DraggingAFixedLineSizesWithRowAndColSizing)
{
    grid->SetBounds(0, 0, 390, 200);
    const int colEdge = grid->CellRect(1, 0).right;  // the line after column 1, in the fixed row
    const int rowEdge = grid->CellRect(0, 1).bottom;  // the line after row 1, in the fixed column
    auto drag = [&](int x, int y, int dx, int dy) {
        // These messages go directly to the grid in client coordinates, without passing through
        // its native widget.
        grid->MouseMessage(TMouseMessage::Press, mbLeft, {ssLeft}, x, y);
        grid->MouseMessage(TMouseMessage::Move, mbLeft, {ssLeft}, x + dx, y + dy);
        grid->MouseMessage(TMouseMessage::Release, mbLeft, {}, x + dx, y + dy);
    };
    drag(colEdge, 10, 20, 0);
    drag(20, rowEdge, 0, 10);
    EXPECT_EQ(grid->ColWidths(1), 64) << "without goColSizing the line stays";
    EXPECT_EQ(grid->RowHeights(1), 24);

    grid->SetOptions(grid->Options() + goColSizing + goRowSizing);
    // The handle is wider than the line itself: a pixel past the edge works here, and a pixel
    // before it works for the row below.
    grid->MouseMessage(TMouseMessage::Move, mbLeft, {}, colEdge + 1, 10);
    EXPECT_EQ(grid->Cursor(), crSizeWE);
    grid->MouseMessage(TMouseMessage::Move, mbLeft, {}, 20, rowEdge);
    EXPECT_EQ(grid->Cursor(), crSizeNS);
    // y = 40 is below the fixed row, where column lines cannot be taken hold of.
    grid->MouseMessage(TMouseMessage::Move, mbLeft, {}, colEdge + 20, 40);
    EXPECT_EQ(grid->Cursor(), crDefault);

    // The width grows by the distance moved, not up to the mouse position: starting a pixel off
    // the edge still gives 84, not 85.
    drag(colEdge + 1, 10, 20, 0);
    EXPECT_EQ(grid->ColWidths(1), 64 + 20);
    EXPECT_EQ(grid->ColWidths(2), 64);
    drag(20, rowEdge - 1, 0, 10);
    EXPECT_EQ(grid->RowHeights(1), 24 + 10);
    // The edge is read again because column 1 is now 84 wide; moving 200 to the left would make it
    // negative, so it stops at 0.
    drag(grid->CellRect(1, 0).right, 10, -200, 0);  // never below nothing
    EXPECT_EQ(grid->ColWidths(1), 0);
    // A line between scrolled cells is no handle: the press selects the cell.
    drag(grid->CellRect(3, 2).right, grid->CellRect(3, 2).top + 5, 30, 0);
    EXPECT_EQ(grid->ColWidths(3), 64);
}

TEST_F(StringGridTest, TabStepsThroughTheCellsWithGoTabs)
{
    grid->SetColCount(3);
    grid->SetRowCount(3);  // scrolled cells: columns 1-2 of rows 1-2
    auto tab = [&](bool back) {
        TShiftState shift;
        if (back) shift.Include(ssShift);
        // The result tells whether the grid used the key; false leaves Tab to move the focus.
        return grid->KeyMessage(VK_TAB, shift);
    };
    EXPECT_FALSE(tab(false)) << "without goTabs Tab is left to the focus chain";
    EXPECT_EQ(grid->Col(), 1);

    grid->SetOptions(grid->Options() + goTabs);
    // Tab goes along the row, then to the first scrolled column of the next row, and skips the
    // fixed cells.
    const std::vector<TGridCoord> forward = {{2, 1}, {1, 2}, {2, 2}};
    for (const TGridCoord& cell : forward) {
        EXPECT_TRUE(tab(false));
        EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), cell);
    }
    EXPECT_FALSE(tab(false)) << "after the last cell focus moves on";
    EXPECT_TRUE(tab(true));
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{1, 2}));
    EXPECT_TRUE(tab(true));
    EXPECT_TRUE(tab(true));
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{1, 1}));
    EXPECT_FALSE(tab(true)) << "before the first cell focus moves back";
    // Shift was held and range selection is on by default, yet Shift+Tab moves the single cell
    // instead of stretching a block.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));

    // A real Tab key on the grid's window reaches it first.
    grid->SetFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(StringGridTest, TheCellsFollowADraggedThumbAtOnceOnlyWithThumbTracking)
{
    grid->SetColCount(12);
    grid->SetBounds(0, 0, 200, 100);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : NativeWidget(*grid)->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Horizontal) bar = b;
    ASSERT_TRUE(bar);
    // Without tracking, the bar keeps its value while the thumb is held and takes the thumb's
    // position when it is let go.
    EXPECT_FALSE(bar->hasTracking());
    bar->setSliderDown(true);
    bar->setSliderPosition(4);
    EXPECT_EQ(grid->LeftCol(), 1) << "the cells wait for the thumb to be let go";
    bar->setSliderDown(false);
    // The grid started at column 1, the first scrolled one, so a thumb position of 4 means column
    // 5.
    EXPECT_EQ(grid->LeftCol(), 1 + 4);

    grid->SetOptions(grid->Options() + goThumbTracking);
    // The option must reach the bar that already exists, not just one made later.
    EXPECT_TRUE(bar->hasTracking());
    bar->setSliderDown(true);
    bar->setSliderPosition(2);
    EXPECT_EQ(grid->LeftCol(), 1 + 2);
    bar->setSliderDown(false);
}

}  // namespace
