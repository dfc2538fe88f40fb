#include <scrivet/platform/controls/stringgrid.h>

#include <algorithm>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/graphics/canvas.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// Space between a cell's left edge and its text.
constexpr int TextInset = 5;
// How far from a line a press still takes hold of it for sizing.
constexpr int SizingReach = 2;

// The shown cell of an axis whose far edge (the line after it) lies within
// reach of pos; -1 when none does.
int EdgeNear(const TGridAxis& axis, int pos)
{
    // When several edges are in reach, the one visited last wins. A column from 0 to 64 with a
    // line of 1 is taken hold of from 62 to 66.
    int found = -1;
    // The range reaches back by the line as well, so a cell that ended just before pos is still
    // visited.
    axis.ForEachShown(pos - SizingReach - axis.line, pos + SizingReach + 1, [&](int i, int start) {
        const int edge = start + axis.Size(i);
        if (pos >= edge - SizingReach && pos < edge + axis.line + SizingReach) found = i;
    });
    return found;
}

// Pixels taken by the fixed cells, each with the line after it: one fixed column of 64 and a line
// of 1 give 65.
int FixedExtent(const TGridAxis& axis)
{
    int extent = 0;
    for (int i = 0; i < axis.fixed; ++i) extent += axis.Size(i) + axis.line;
    return extent;
}
}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) { SetUp(); }

TStringGrid::TStringGrid(TComponent* owner, TListedOnJoin listed) : TWinControl(owner, listed) { SetUp(); }

void TStringGrid::SetUp()
{
    cols_.fixed = rows_.fixed = 1;
    cols_.first = rows_.first = 1;
    ResizeCells(5, 5);
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 320, 120);
}

std::unique_ptr<TWindowPeer> TStringGrid::CreatePeer()
{
    auto peer = CreateStringGridPeer(*this);
    gridPeer_ = peer.get();
    return peer;
}

TStringGridPeer& TStringGrid::GridPeer()
{
    Peer();
    return *gridPeer_;
}

void TStringGrid::Changed()
{
    // During an update only the fact of a change is kept, for EndUpdate to report once. Without a
    // native window there is nothing to tell, and none is created for it.
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (HandleAllocated()) gridPeer_->GridChanged();
}

void TStringGrid::Repaint()
{
    // A held back repaint shares the flag with Changed, so EndUpdate reports it as a full change.
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (HandleAllocated()) gridPeer_->InvalidateAll();
}

void TStringGrid::EndUpdate()
{
    // A call without an open update does nothing. With two updates nested, the first call leaves a
    // depth of 1 and returns, and the second reaches 0 and reports if anything changed.
    if (updating_ == 0 || --updating_ > 0 || !changedWhileUpdating_) return;
    changedWhileUpdating_ = false;
    Changed();
}

void TStringGrid::FontChanged()
{
    TWinControl::FontChanged();
    // Cell sizes do not follow the font here, so a repaint is enough.
    Repaint();
}

void TStringGrid::ResizeCells(int cols, int rows)
{
    // A key holds the column in its low 32 bits and the row above them. Texts outside the new size
    // are erased, so they do not come back when the grid grows again.
    std::erase_if(cells_, [&](const auto& cell) {
        return static_cast<int>(cell.first & 0xFFFFFFFF) >= cols || static_cast<int>(cell.first >> 32) >= rows;
    });
    cols_.SetCount(cols, defaultColWidth_);
    rows_.SetCount(rows, defaultRowHeight_);
    // Comes after the new counts are set, because it clamps to the new last cell.
    KeepCurrentInGrid();
    Changed();
}

void TStringGrid::SetColCount(int count)
{
    count = std::max(count, 1);
    // Leaves at least one ordinary column: going down to 2 columns with 2 fixed leaves 1 fixed,
    // and going down to 1 leaves none. It must happen before ResizeCells, whose clamps need the
    // fixed count below the column count.
    if (count <= cols_.fixed) StartAfterFixed(cols_, current_.X, anchor_.X, count - 1);
    ResizeCells(count, RowCount());
}

void TStringGrid::SetRowCount(int count)
{
    count = std::max(count, 1);
    if (count <= rows_.fixed) StartAfterFixed(rows_, current_.Y, anchor_.Y, count - 1);
    ResizeCells(ColCount(), count);
}

void TStringGrid::StartAfterFixed(TGridAxis& axis, int& current, int& anchor, int fixed)
{
    // A new fixed count starts that direction again at its first scrolled cell,
    // both the view and the current cell: a grid whose first column becomes
    // ordinary opens showing it.
    axis.fixed = fixed;
    axis.first = current = anchor = fixed;
}

void TStringGrid::SetFixedCols(int count)
{
    // Tested before anything changes, so a refused count leaves the grid as it was. A count of 0
    // is valid and leaves no fixed columns.
    if (count < 0 || count >= ColCount()) throw EInvalidGridOperation("Fixed column count must be less than column count");
    StartAfterFixed(cols_, current_.X, anchor_.X, count);
    KeepCurrentInGrid();
    Changed();
}

void TStringGrid::SetFixedRows(int count)
{
    if (count < 0 || count >= RowCount()) throw EInvalidGridOperation("Fixed row count must be less than row count");
    StartAfterFixed(rows_, current_.Y, anchor_.Y, count);
    KeepCurrentInGrid();
    Changed();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    cols_.SetAllSizes(width);
    Changed();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    rows_.SetAllSizes(height);
    Changed();
}

void TStringGrid::SetGridLineWidth(int width)
{
    cols_.line = rows_.line = std::max(width, 0);
    Changed();
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    // The selection shrinks to the current cell or its row, so a range does not outlive the
    // options it was made under.
    anchor_ = current_;
    // The bars follow goThumbTracking.
    Changed();
}

void TStringGrid::SetFixedColor(TColor color)
{
    fixedColor_ = color;
    Repaint();
}

void TStringGrid::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    Changed();
}

void TStringGrid::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    Changed();
}

void TStringGrid::CheckCell(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
}

const std::string& TStringGrid::Cells(int ACol, int ARow) const
{
    // Static because a reference to it is returned for cells without text and has to outlive the
    // call.
    static const std::string empty;
    CheckCell(ACol, ARow);
    auto it = cells_.find(Key(ACol, ARow));
    return it == cells_.end() ? empty : it->second;
}

void TStringGrid::SetCells(int ACol, int ARow, std::string_view text)
{
    CheckCell(ACol, ARow);
    if (text.empty())
        cells_.erase(Key(ACol, ARow));
    else
        cells_[Key(ACol, ARow)].assign(text);
    Repaint();
}

int TStringGrid::ColWidths(int ACol) const
{
    // Row 0 exists in every grid, as the setters keep at least one row, so this tests the column
    // alone.
    CheckCell(ACol, 0);
    return cols_.Size(ACol);
}

void TStringGrid::SetColWidths(int ACol, int width)
{
    CheckCell(ACol, 0);
    cols_.SetSize(ACol, std::max(width, 0));
    Changed();
}

void TStringGrid::SetColWidthRange(int ACol, int count, int width)
{
    if (count <= 0) return;
    CheckCell(ACol, 0);
    // Both ends are tested before any width changes. For column 2 and a count of 3, the last one
    // tested is 4, and 5 is passed on as the end.
    CheckCell(ACol + count - 1, 0);
    cols_.SetSizes(ACol, ACol + count, std::max(width, 0));
    Changed();
}

void TStringGrid::SetEachColWidth(std::span<const int> widths)
{
    if (std::ranges::any_of(widths, [](int width) { return width < 0; })) {
        std::vector<int> kept(widths.begin(), widths.end());
        for (int& width : kept) width = std::max(width, 0);
        cols_.SetEachSize(kept);
    } else {
        cols_.SetEachSize(widths);
    }
    Changed();
}

int TStringGrid::RowHeights(int ARow) const
{
    CheckCell(0, ARow);
    return rows_.Size(ARow);
}

void TStringGrid::SetRowHeights(int ARow, int height)
{
    CheckCell(0, ARow);
    rows_.SetSize(ARow, std::max(height, 0));
    Changed();
}

void TStringGrid::KeepCurrentInGrid()
{
    // std::clamp needs a lower bound no greater than the upper one, which holds while the fixed
    // count is below the cell count. With 1 fixed of 3 cells, an index of 4 becomes 2.
    auto keep = [](int& v, const TGridAxis& axis) { v = std::clamp(v, axis.fixed, axis.Count() - 1); };
    keep(current_.X, cols_);
    keep(current_.Y, rows_);
    keep(anchor_.X, cols_);
    keep(anchor_.Y, rows_);
    // This only keeps the first scrolled cell inside the grid; the tighter limit from the client
    // size is applied by KeepScrollInRange.
    keep(cols_.first, cols_);
    keep(rows_.first, rows_);
}

TGridRect TStringGrid::Selection() const
{
    // Whole rows run from the first scrolled column to the last, whatever columns the anchor and
    // the current cell are in.
    if (options_.Contains(goRowSelect))
        return {cols_.fixed, std::min(anchor_.Y, current_.Y), ColCount() - 1, std::max(anchor_.Y, current_.Y)};
    // The anchor may lie on any side of the current cell: an anchor at column 4, row 2 and a
    // current cell at column 1, row 3 select columns 1 to 4 and rows 2 to 3.
    return {std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y), std::max(anchor_.X, current_.X),
            std::max(anchor_.Y, current_.Y)};
}

bool TStringGrid::IsSelected(int col, int row) const
{
    const TGridRect s = Selection();
    return col >= s.Left && col <= s.Right && row >= s.Top && row <= s.Bottom;
}

void TStringGrid::MoveCurrent(TGridCoord cell, bool extend)
{
    // Callers may pass a cell outside the grid; KeyDown counts on this when an arrow key steps
    // over an edge.
    cell.X = std::clamp(cell.X, cols_.fixed, ColCount() - 1);
    cell.Y = std::clamp(cell.Y, rows_.fixed, RowCount() - 1);
    current_ = cell;
    // Unless a range is being extended, the anchor moves along, and the old selection is dropped.
    if (!extend || !options_.Contains(goRangeSelect)) anchor_ = cell;
    cols_.first = cols_.FirstShowing(cell.X, ClientWidth());
    rows_.first = rows_.FirstShowing(cell.Y, ClientHeight());
    Changed();
    // A reader follows the current cell while the grid has the focus.
    if (Focused()) NotifyAccessible(TAccessibleEvent::Focus);
}

void TStringGrid::SetLeftCol(int col)
{
    cols_.first = std::clamp(col, cols_.fixed, MaxLeftCol());
    Changed();
}

void TStringGrid::SetTopRow(int row)
{
    rows_.first = std::clamp(row, rows_.fixed, MaxTopRow());
    Changed();
}

int TStringGrid::MaxLeftCol() { return cols_.MaxFirst(ClientWidth()); }
int TStringGrid::MaxTopRow() { return rows_.MaxFirst(ClientHeight()); }

void TStringGrid::KeepScrollInRange()
{
    // These limits depend on the client size and the cell sizes, so a position that was valid can
    // lie past them after either changes.
    cols_.first = std::clamp(cols_.first, cols_.fixed, MaxLeftCol());
    rows_.first = std::clamp(rows_.first, rows_.fixed, MaxTopRow());
}

// Fixed columns are not counted: a first column of 3 and a last whole one of 7 give 5.
int TStringGrid::VisibleColCount() { return cols_.LastWhole(ClientWidth()) - cols_.first + 1; }
int TStringGrid::VisibleRowCount() { return rows_.LastWhole(ClientHeight()) - rows_.first + 1; }

TGridCoord TStringGrid::MouseCoord(int X, int Y) const
{
    TGridCoord cell{cols_.At(X), rows_.At(Y)};
    // A miss in one direction makes both -1, so a caller does not get half a cell.
    if (cell.X < 0 || cell.Y < 0) return {-1, -1};
    return cell;
}

TRect TStringGrid::CellRect(int ACol, int ARow) const
{
    CheckCell(ACol, ARow);
    const int x = cols_.Start(ACol);
    const int y = rows_.Start(ARow);
    if (x < 0 || y < 0) return {};
    return {x, y, x + cols_.Size(ACol), y + rows_.Size(ARow)};
}

TStringGrid::TSizingLine TStringGrid::SizingLineAt(int x, int y) const
{
    // A column's line is taken in the fixed rows, a row's in the fixed columns.
    if (options_.Contains(goColSizing) && y >= 0 && y < FixedExtent(rows_)) {
        // Columns are tried first, so in the corner where both fixed areas meet a column's line
        // wins over a row's.
        if (int col = EdgeNear(cols_, x); col >= 0) return {true, col};
    }
    if (options_.Contains(goRowSizing) && x >= 0 && x < FixedExtent(cols_)) {
        if (int row = EdgeNear(rows_, y); row >= 0) return {false, row};
    }
    return {};
}

void TStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button != mbLeft) return;
    // Sizing is tried before selecting, because the reach around a line also covers the edges of
    // the cells beside it.
    sizing_ = SizingLineAt(x, y);
    if (sizing_.index >= 0) {
        // The size follows the pointer from where the line was taken.
        sizing_.origin = sizing_.column ? x - cols_.Size(sizing_.index) : y - rows_.Size(sizing_.index);
        return;
    }
    const TGridCoord cell = MouseCoord(x, y);
    // Turns away a press outside the cells as well: -1 is below the fixed count even when that is
    // 0.
    if (cell.X < cols_.fixed || cell.Y < rows_.fixed) return;
    MoveCurrent(cell, shift.Contains(ssShift));
    selecting_ = true;
}

void TStringGrid::MouseMove(TShiftState, int x, int y)
{
    if (sizing_.index >= 0) {
        // A column 64 wide taken at x 100 has an origin of 36, so moving to 120 makes it 84 wide.
        // Dragging past its left edge stops at 0.
        if (sizing_.column)
            SetColWidths(sizing_.index, std::max(x - sizing_.origin, 0));
        else
            SetRowHeights(sizing_.index, std::max(y - sizing_.origin, 0));
        return;
    }
    // With no drag going on, a move only picks the cursor that tells whether a press here would
    // size something.
    if (!selecting_) {
        const TSizingLine line = SizingLineAt(x, y);
        SetCursor(line.index < 0 ? crDefault : line.column ? crSizeWE : crSizeNS);
        return;
    }
    if (!options_.Contains(goRangeSelect)) return;
    const TGridCoord cell = MouseCoord(x, y);
    // Moves within the current cell are dropped, which spares a change notice for each of them.
    if (cell.X >= cols_.fixed && cell.Y >= rows_.fixed && !(cell == current_)) MoveCurrent(cell, true);
}

void TStringGrid::MouseUp(TMouseButton button, TShiftState, int, int)
{
    if (button != mbLeft) return;
    selecting_ = false;
    // The default value means no line, as it does when SizingLineAt returns it, so later moves
    // stop sizing.
    sizing_ = {};
}

bool TStringGrid::StepByTab(bool backwards)
{
    // Works on a copy, so current_ is untouched when the step would leave the grid and the result
    // is false. With 5 columns and 1 fixed, Tab in column 4 goes to column 1 of the next row.
    TGridCoord to = current_;
    if (backwards) {
        if (--to.X < cols_.fixed) {
            to.X = ColCount() - 1;
            --to.Y;
        }
        if (to.Y < rows_.fixed) return false;
    } else {
        if (++to.X >= ColCount()) {
            to.X = cols_.fixed;
            ++to.Y;
        }
        if (to.Y >= RowCount()) return false;
    }
    MoveCurrent(to, false);
    return true;
}

void TStringGrid::KeyDown(uint16_t& Key, TShiftState Shift)
{
    const bool ctrl = Shift.Contains(ssCtrl);
    TGridCoord to = current_;
    switch (Key) {
    case VK_LEFT: --to.X; break;
    case VK_RIGHT: ++to.X; break;
    case VK_UP: --to.Y; break;
    case VK_DOWN: ++to.Y; break;
    // A page is the number of whole rows in view, but at least 1, so the key still moves when not
    // even one row fits.
    case VK_PRIOR: to.Y -= std::max(VisibleRowCount(), 1); break;
    case VK_NEXT: to.Y += std::max(VisibleRowCount(), 1); break;
    case VK_HOME:
        to.X = cols_.fixed;
        if (ctrl) to.Y = rows_.fixed;
        break;
    case VK_END:
        to.X = ColCount() - 1;
        if (ctrl) to.Y = RowCount() - 1;
        break;
    case VK_TAB:
        // Past the first or the last cell the key goes on, and focus leaves.
        if (!options_.Contains(goTabs) || !StepByTab(Shift.Contains(ssShift))) return;
        // StepByTab has already moved current_; without this the call below would go back to the
        // old cell.
        to = current_;
        break;
    default: return;
    }
    // With Tab, Shift means backwards and must not extend the selection.
    MoveCurrent(to, Shift.Contains(ssShift) && Key != VK_TAB);
    // Marks the key as used; keys that left through a return above keep their value.
    Key = 0;
    if (Parent()) {
        const int border = borderStyle_ == bsSingle ? 1 : 0;
        // Read after MoveCurrent, which may have scrolled the cell to another place. The border is
        // added because cell coordinates start inside the frame.
        TRect cell = CellRect(current_.X, current_.Y);
        Parent()->ShowChildArea(*this, {cell.left + border, cell.top + border, cell.right + border, cell.bottom + border});
    }
}

bool TStringGrid::MouseWheel(int steps, bool horizontal)
{
    const int before = horizontal ? LeftCol() : TopRow();
    if (horizontal)
        SetLeftCol(before + steps);
    else
        SetTopRow(before + steps);
    // False tells the caller that the view was already at its end and did not move.
    return (horizontal ? LeftCol() : TopRow()) != before;
}

void TStringGrid::PaintCell(TPaintCanvas& canvas, int col, int row, const TRect& rect)
{
    const bool fixed = col < cols_.fixed || row < rows_.fixed;
    // The current cell shows as selected only with goDrawFocusSelected or in a
    // selected row; otherwise it keeps its colours and gets a focus rectangle.
    const bool focusCell = !fixed && Focused() && col == current_.X && row == current_.Y;
    const bool withFocusRect = focusCell && !options_.Contains(goDrawFocusSelected) && !options_.Contains(goRowSelect);
    // Without the focus no cell is painted as selected, though Selection still holds the range.
    const bool selected = !fixed && Focused() && IsSelected(col, row) && !withFocusRect;
    const TColor background = fixed ? fixedColor_ : selected ? clHighlight : Color();
    // SetGridLineWidth gives both axes the same width, so one value serves for both directions.
    const int line = cols_.line;
    // The cell, then the lines along its right and bottom edges.
    canvas.BeginControl({rect.left, rect.top, rect.right + line, rect.bottom + line});
    // From here on coordinates count from the cell's own corner.
    const int w = rect.Width();
    const int h = rect.Height();
    canvas.SetBrushColor(background);
    canvas.FillRect({0, 0, w + line, h + line});
    TFont font = Font();
    if (selected) font.SetColor(clHighlightText);
    canvas.SetFont(font);
    const std::string& text = Cells(col, row);
    if (!text.empty()) {
        // The text gets an area of its own without the lines. It has to end before the lines are
        // filled, since they lie outside it.
        canvas.BeginControl({0, 0, w, h});
        // Centred down the cell: a height of 24 and a text height of 16 give y 4.
        canvas.TextOut(TextInset, (h - TextHeight(font)) / 2, text);
        canvas.EndControl();
    }
    if (line > 0) {
        const TColor lineColor = fixed ? clBtnShadow : clSilver;
        // A line whose option is off keeps its space, which shows the background filled above.
        if (options_.Contains(fixed ? goFixedVertLine : goVertLine)) {
            canvas.SetBrushColor(lineColor);
            canvas.FillRect({w, 0, w + line, h + line});
        }
        if (options_.Contains(fixed ? goFixedHorzLine : goHorzLine)) {
            canvas.SetBrushColor(lineColor);
            canvas.FillRect({0, h, w + line, h + line});
        }
    }
    // Drawn after the fills, which would otherwise cover it.
    if (withFocusRect) canvas.DrawFocusRect({0, 0, w, h});
    canvas.EndControl();
}

void TStringGrid::PaintGrid(TPaintCanvas& canvas, const TRect& clientRect)
{
    // Filled first, so the area beyond the last column and row gets the grid's colour too.
    canvas.SetBrushColor(Color());
    canvas.FillRect(clientRect);
    rows_.ForEachShown(clientRect.top, clientRect.bottom, [&](int row, int y) {
        cols_.ForEachShown(clientRect.left, clientRect.right, [&](int col, int x) {
            PaintCell(canvas, col, row, {x, y, x + cols_.Size(col), y + rows_.Size(row)});
        });
    });
}

}  // namespace scrivet
