/*
 * Builds pages whose lines hold a STARTTABLE and STOPTABLE block and checks the grid that comes of
 * it: its cells, fixed parts, widths and height, and where the words around it land. After Build,
 * OnlyGrid or Grids finds the result among the box's controls. A grid has to be fetched again
 * after each Build, because the new page replaces the old one's controls. Widths are computed from
 * measured text rather than written as numbers, so they follow the box's font. The last test also
 * needs a shown and active window, since it follows native windows and focus while the box
 * scrolls.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <scrivet/component/items/table.h>
#include <scrivet/platform/controls/stringgrid.h>
#include "tests/component/page_fixture.h"
#include "tests/platform/native_widget.h"

using namespace scrivet;

namespace {
class TablePageTest : public PageFixture {
protected:
    // Casts each control in turn and skips those that are no grid, such as word labels. The order
    // of the controls is kept, so front() and back() are the first and last table of a page.
    std::vector<TStringGrid*> Grids() const
    {
        std::vector<TStringGrid*> grids;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* grid = dynamic_cast<TStringGrid*>(box.Controls(i))) grids.push_back(grid);
        return grids;
    }

    // Throws instead of using a fatal gtest assertion, which can only return from a void function,
    // while this one must return a reference. GoogleTest reports the exception as a failure of the
    // running test.
    TStringGrid& OnlyGrid() const
    {
        auto grids = Grids();
        if (grids.size() != 1) throw std::runtime_error("expected one grid, found " + std::to_string(grids.size()));
        return *grids[0];
    }

    // Reads one row as a whole, so that a single comparison checks the number of columns along
    // with their texts.
    std::vector<std::string> Row(const TStringGrid& grid, int row) const
    {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cells(col, row));
        return cells;
    }
};

TEST_F(TablePageTest, TheExampleTable)
{
    // Three rows of 26 pixels give the height of 78. The grid starts at 10, 5, and its right edge
    // adds one pixel after each of the two columns and one more at the end.
    Build({"{starttable=2}", "Name|Age", "Ann|7", "Bob|12", "{stoptable}", "below"});
    TStringGrid& grid = OnlyGrid();
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Height(), 78);
    EXPECT_EQ(grid.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}));
    // The four options above are the four lowest bits, 1 + 2 + 4 + 8, so this also pins their
    // places in the set.
    EXPECT_EQ(grid.Options().Bits(), 15u);
    const int first = std::max({W("Name"), W("Ann"), W("Bob")}) + 10;
    const int second = std::max({W("Age"), W("7"), W("12")}) + 10;
    EXPECT_EQ(grid.ColWidths(0), first);
    EXPECT_EQ(grid.ColWidths(1), second);
    EXPECT_EQ(grid.BoundsRect(), (TRect{10, 5, 10 + first + 1 + second + 1 + 1, 5 + 78}));
    EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"Bob", "12"}));
    // The pass goes on below the table, one line further for STOPTABLE's own line.
    EXPECT_EQ(Word("below").Top(), 5 + 78 + box.LineHeight());
    EXPECT_EQ(Words().size(), 1u);
}

TEST_F(TablePageTest, FieldsAreTrimmedAndFitTheColumnCount)
{
    // Blanks go from the ends of a field but stay inside it, as in "a b". Two bars in a row make
    // an empty cell, fields past the third are dropped, and a short row is filled up with empty
    // cells.
    Build({"{starttable=3}", "  a b  |  c|d  ", "x||z", "1|2|3|4|5", "only", "{stoptable}"});
    TStringGrid& grid = OnlyGrid();
    EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"a b", "c", "d"}));
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"x", "", "z"}));
    EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Row(grid, 3), (std::vector<std::string>{"only", "", ""}));
}

TEST_F(TablePageTest, ColumnCountsAtTheEdges)
{
    struct Case {
        const char* argument;
        int cols;
        int fixedCols;
        const char* firstCell;
        int firstWidth;  // -1: the widest text plus 10
    };
    // A count that is 0, negative, empty or no number still gives one column, but its cell stays
    // empty and its width is the bare 10. With "1" the cell takes the first field, "a". "$2" is
    // read as hexadecimal and gives two columns, the first of them fixed.
    for (const Case& c : {Case{"1", 1, 0, "a", -1}, Case{"0", 1, 0, "", 10}, Case{"-3", 1, 0, "", 10},
                          Case{"", 1, 0, "", 10}, Case{"x", 1, 0, "", 10}, Case{"$2", 2, 1, "a", -1}}) {
        Build({std::string("{starttable=") + c.argument + "}", "a|b", "c|d", "{stoptable}"});
        TStringGrid& grid = OnlyGrid();
        EXPECT_EQ(grid.ColCount(), c.cols) << c.argument;
        EXPECT_EQ(grid.FixedCols(), c.fixedCols) << c.argument;
        EXPECT_EQ(grid.Cells(0, 0), c.firstCell) << c.argument;
        EXPECT_EQ(grid.ColWidths(0), c.firstWidth < 0 ? std::max(W("a"), W("c")) + 10 : c.firstWidth) << c.argument;
    }
}

TEST_F(TablePageTest, ATableWithoutRows)
{
    // The grid keeps one row here although no line supplied any, so RowCount alone does not tell
    // an empty table; the height of 0 does. Each empty column is 10 wide plus its line, which
    // makes 3 * 11 + 1 = 34.
    Build({"{starttable=3}", "{stoptable} after"});
    TStringGrid& grid = OnlyGrid();
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Height(), 0);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.ColWidths(col), 10);
    EXPECT_EQ(grid.Width(), 3 * 11 + 1);
    // The result is 0, so the words after STOPTABLE start at the table's top.
    EXPECT_EQ(Word("after").Top(), 5);
}

TEST_F(TablePageTest, TheOptionWordsInAnyCase)
{
    struct Case {
        const char* option;
        int fixedRows;
        int fixedCols;
    };
    // The word names the part that is not fixed: "fixedrow" leaves 0 fixed rows and 1 fixed
    // column. Case and inner spaces do not matter, but the whole word must match, so "FIXEDROWS"
    // and "columns" leave both parts fixed like an empty option.
    for (const Case& c : {Case{"fixedrow", 0, 1}, Case{"FixedColumn", 1, 0}, Case{"NoFixed", 0, 0},
                          Case{"fixed row", 0, 1}, Case{"FIXEDROWS", 1, 1}, Case{"", 1, 1}, Case{"columns", 1, 1}}) {
        Build({std::string("{starttable=3|") + c.option + "}", "a|b|c", "d|e|f", "{stoptable}"});
        TStringGrid& grid = OnlyGrid();
        EXPECT_EQ(grid.FixedRows(), c.fixedRows) << c.option;
        EXPECT_EQ(grid.FixedCols(), c.fixedCols) << c.option;
        // Every table opens at its first ordinary column and row, with its first cell at the top left.
        EXPECT_EQ(grid.LeftCol(), c.fixedCols) << c.option;
        EXPECT_EQ(grid.TopRow(), c.fixedRows) << c.option;
        EXPECT_EQ(grid.CellRect(0, 0).left, 0) << c.option;
    }
}

TEST_F(TablePageTest, ASingleRowHasNoFixedRow)
{
    // The fixed row needs a second row below it, while the fixed column depends only on there
    // being two columns.
    Build({"{starttable=2}", "a|b", "{stoptable}"});
    EXPECT_EQ(OnlyGrid().FixedRows(), 0);
    EXPECT_EQ(OnlyGrid().FixedCols(), 1);
}

TEST_F(TablePageTest, TheWidthRuleAtBelowAndAboveMaxWidth)
{
    // Two columns take their widest text + 10 + 1 each, plus 1; MaxWidth is the
    // box's width less 2 * 10 less 10.
    const int sum = W("Wide text") + 11 + W("w") + 11 + 1;
    struct Case {
        int maxWidth;
        int width;
        int height;
    };
    // A table narrower than MaxWidth stays at 26 high. At exactly MaxWidth it already gets the 15
    // extra pixels though its width is unchanged, and one pixel further down the width is cut to
    // MaxWidth as well.
    for (const Case& c : {Case{sum + 1, sum, 26}, Case{sum, sum, 26 + 15}, Case{sum - 1, sum - 1, 26 + 15}}) {
        // The 30 undoes the margins taken off above, 2 * 10 + 10, so MaxWidth comes out as the
        // case's own number.
        box.SetWidth(c.maxWidth + 30);
        Build({"{starttable=2}", "Wide text|w", "{stoptable}"});
        EXPECT_EQ(OnlyGrid().Width(), c.width) << c.maxWidth;
        EXPECT_EQ(OnlyGrid().Height(), c.height) << c.maxWidth;
    }
}

TEST_F(TablePageTest, RowsComeOnlyFromLinesNotStartingWithABrace)
{
    // Words behind STARTTABLE on its own line go to the page. A line whose first character after
    // blanks is a brace runs as markup, so the colour command works inside the table, whereas "x
    // {stoptable}" is a row and closes nothing. The second STOPTABLE has no open table and places
    // no grid.
    Build({"{starttable=2} words here", "  a|b", "", "x {stoptable}", "  {fontcolor=red} shown", "{stoptable}",
           "{stoptable}"});
    TStringGrid& grid = OnlyGrid();
    // The row keeps what the pass made of the line; the empty line is a row too.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"x  {stoptable}", ""}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"words", "here", "shown"}));
    EXPECT_EQ(Word("shown").Font().Color(), clRed);
}

TEST_F(TablePageTest, ATableLeftOpenIsNotPlaced)
{
    // Of three STARTTABLEs only the middle one gives a grid. The last is never closed, so neither
    // a grid nor the words "left|open" appear.
    Build({"{starttable=2}", "a|b", "{starttable=1}", "c", "{stoptable}", "{starttable=2}", "left|open"});
    TStringGrid& grid = OnlyGrid();
    // The second STARTTABLE threw the first rows away.
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), "c");
    EXPECT_TRUE(Words().empty());
}

TEST_F(TablePageTest, TheGridTakesTheTextFont)
{
    Build({"{fontstyle=b}{starttable=1}", "Bold", "{stoptable}"});
    TStringGrid& grid = OnlyGrid();
    EXPECT_TRUE(grid.Font().Style().Contains(fsBold));
    // The column is measured in the grid's own bold font; the box's font would give another width.
    EXPECT_EQ(grid.ColWidths(0), TextWidth(grid.Font(), "Bold") + 10);
}
}  // namespace

namespace {
TEST_F(TablePageTest, ATableTallerThanSixteenBitsMovesThePageDownByItsWholeHeight)
{
    // 2,000 rows of 26 pixels: 52,000, which 16 bits fold to -13,536.
    std::vector<std::string> lines{"{starttable=2}"};
    for (int r = 0; r < 2000; ++r) lines.push_back("a|b");
    lines.insert(lines.end(), {"{stoptable}", "after"});
    Build(lines);
    const TStringGrid& grid = OnlyGrid();
    EXPECT_EQ(grid.Height(), 52000);
    // The STOPTABLE line then ends one line lower.
    EXPECT_EQ(Word("after").Top(), grid.Top() + 52000 + box.LineHeight());
}

TEST_F(TablePageTest, TablesOfTheMostColumnsCostTimeInTheirColumnsOnly)
{
    // Each column's width once cost a walk over all of them: these tables took
    // minutes.
    constexpr int Tables = 600;
    std::vector<std::string> lines;
    for (int t = 0; t < Tables; ++t) lines.insert(lines.end(), {"{starttable=32767}", "wide", "{stoptable}"});
    Build(lines);
    const auto grids = Grids();
    ASSERT_EQ(grids.size(), static_cast<std::size_t>(Tables));
    const TStringGrid& last = *grids.back();
    EXPECT_EQ(last.ColCount(), 32767);
    EXPECT_EQ(last.ColWidths(0), W("wide") + 10);
    EXPECT_EQ(last.ColWidths(32766), 10);
    // So many columns go far past MaxWidth, so the width is cut to it and the height gets its 15
    // extra pixels.
    EXPECT_EQ(last.Width(), box.Width() - 2 * box.FIndent - 10);
    EXPECT_EQ(last.Height(), 26 + 15);
    // Each table, then the end of the STOPTABLE line.
    EXPECT_EQ(last.Top(), grids.front()->Top() + (Tables - 1) * (26 + 15 + box.LineHeight()));
}
TEST_F(TablePageTest, OnlyTheTablesNearTheViewHaveWindowsAndTheFocusedOneKeepsItsOwn)
{
    std::vector<std::string> lines;
    for (int t = 0; t < 200; ++t) lines.insert(lines.end(), {"{starttable=1}", std::to_string(t), "{stoptable}"});
    box.Show();
    Build(lines);
    const auto grids = Grids();
    ASSERT_EQ(grids.size(), 200u);
    // Counts the grids that have a native window at the moment of the call; HandleAllocated adds 1
    // or 0.
    const auto windows = [&grids] {
        int made = 0;
        for (const TStringGrid* grid : grids) made += grid->HandleAllocated();
        return made;
    };
    EXPECT_TRUE(grids.front()->HandleAllocated());
    EXPECT_FALSE(grids.back()->HandleAllocated());
    EXPECT_LT(windows(), 40);

    QWidget* window = NativeWidget(box);
    // The window must be active before a control in it can hold the focus, and activation arrives
    // later through the event loop, hence the wait.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    grids.front()->SetFocus();
    ASSERT_TRUE(grids.front()->Focused());
    // Top is a place on the page, while a native window sits relative to the view, so the scroll
    // position is taken off in the check below.
    box.VertScrollBar().SetPosition(grids.back()->Top());
    ASSERT_TRUE(grids.back()->HandleAllocated());
    EXPECT_EQ(NativeWidget(*grids.back())->geometry().top(), grids.back()->Top() - box.VertScrollBar().Position());
    EXPECT_EQ(grids.back()->Cells(0, 0), "199");
    // The second grid stands right beside the first and has no window now, so it is the focus that
    // keeps the first one's window, not its place.
    EXPECT_FALSE(grids[1]->HandleAllocated());
    EXPECT_FALSE(grids[100]->HandleAllocated());
    EXPECT_TRUE(grids.front()->Focused());
    EXPECT_LT(windows(), 40);
}
}  // namespace
