#pragma once
// The string grid: a window control showing a table of texts in cells it draws
// itself. Fixed rows and columns at the top and left stay in place while the
// rest scrolls by whole rows and columns; a current cell (or, with range
// selection, a block of cells) is chosen by mouse or keyboard and shown while
// the grid has the focus; scroll bars show where the cells do not fit.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/grid_axis.h>
#include <scrivet/platform/core/pool_allocator.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

// What the options do. The lines: goFixedVertLine, goFixedHorzLine (between
// fixed cells), goVertLine, goHorzLine (between the others). goRangeSelect: a
// drag or Shift extends the selection to a block. goDrawFocusSelected: the
// current cell is drawn in the selection's colours (without it, in its own with
// a focus rectangle). goRowSizing, goColSizing: dragging a line between fixed
// cells sizes the row above it or the column left of it. goTabs: Tab and
// Shift+Tab move between cells (row by row, leaving the grid after the last).
// goRowSelect: whole rows are selected. goThumbTracking: the cells follow a
// dragged thumb at once (without it, when the thumb is let go).
// Stored only, with no behaviour: goRowMoving, goColMoving, goEditing and
// goAlwaysShowEditor (the grid neither moves rows and columns nor edits cells).
enum TGridOption : uint8_t {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
using TGridOptions = TSet<TGridOption>;

struct SCRIVET_API TGridCoord {
    int X = 0;
    int Y = 0;
    bool operator==(const TGridCoord&) const = default;
};

struct SCRIVET_API TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// The grid's window: it shows the bars the cells need and repaints.
class SCRIVET_API TStringGridPeer : public TWindowPeer {
public:
    // Counts, sizes, options or the scroll position changed.
    virtual void GridChanged() = 0;
};

class SCRIVET_API TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* owner);
    TStringGrid(TComponent* owner, TListedOnJoin listed);
    const char* ClassName() const override { return "TStringGrid"; }
    TAccessibleInfo AccessibleInfo() const override { return {.role = TAccessibleRole::Table, .name = AccessibleName()}; }

    // A count below 1 becomes 1; a count at or below its fixed count lowers the
    // fixed count to one less than the new count.
    int ColCount() const { return cols_.Count(); }
    void SetColCount(int count);
    int RowCount() const { return rows_.Count(); }
    void SetRowCount(int count);
    // Throws EInvalidGridOperation for a negative value or one not below the count.
    int FixedCols() const { return cols_.fixed; }
    void SetFixedCols(int count);
    int FixedRows() const { return rows_.fixed; }
    void SetFixedRows(int count);

    // Setting a default size gives it to every column (or row).
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return cols_.line; }
    void SetGridLineWidth(int width);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // Throw EInvalidGridOperation for a cell, column or row outside the grid.
    const std::string& Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, std::string_view text);
    int ColWidths(int ACol) const;
    void SetColWidths(int ACol, int width);
    // As many SetColWidths as count, from column ACol on, all to width.
    void SetColWidthRange(int ACol, int count, int width);
    // SetColWidths for each column from the first, to its width in widths (as
    // many as there are of both).
    void SetEachColWidth(std::span<const int> widths);
    int RowHeights(int ARow) const;
    void SetRowHeights(int ARow, int height);

    // Between BeginUpdate and the matching EndUpdate the window is told of no
    // change; EndUpdate tells it once of all of them.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    // The current cell, always a scrolled (not fixed) one; setting it scrolls it
    // into view.
    int Col() const { return current_.X; }
    void SetCol(int col) { MoveCurrent({col, current_.Y}, false); }
    int Row() const { return current_.Y; }
    void SetRow(int row) { MoveCurrent({current_.X, row}, false); }
    // Drawn highlighted while the grid has the focus.
    TGridRect Selection() const;

    // The first scrolled column and row that show.
    int LeftCol() const { return cols_.first; }
    void SetLeftCol(int col);
    int TopRow() const { return rows_.first; }
    void SetTopRow(int row);
    // How many scrolled columns or rows show whole.
    int VisibleColCount();
    int VisibleRowCount();

    // The cell under a point of the client area; X and Y are -1 outside the cells.
    TGridCoord MouseCoord(int X, int Y) const;
    // The cell's area in client coordinates; empty when it is scrolled away.
    TRect CellRect(int ACol, int ARow) const;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // Moves the current cell for the arrow, page, Home and End keys, and for Tab
    // with goTabs; Key becomes 0 when the grid used it.
    // The page that holds the grid is asked to show the new current cell.
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    // Scrolls by rows (columns when horizontal); false when it could not move,
    // so the wheel may scroll what holds the grid instead.
    bool MouseWheel(int steps, bool horizontal);

    // Performed by the backend: the extent of all cells, the scroll position
    // kept within what the client area leaves, and painting.
    int ContentWidth() const { return cols_.ContentExtent(); }
    int ContentHeight() const { return rows_.ContentExtent(); }
    int MaxLeftCol();
    int MaxTopRow();
    void KeepScrollInRange();
    void PaintGrid(TPaintCanvas& canvas, const TRect& clientRect);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void FontChanged() override;

private:
    void SetUp();
    TStringGridPeer& GridPeer();
    void Changed();
    void Repaint();
    void CheckCell(int ACol, int ARow) const;
    void ResizeCells(int cols, int rows);
    static uint64_t Key(int col, int row) { return uint64_t(uint32_t(row)) << 32 | uint32_t(col); }
    static void StartAfterFixed(TGridAxis& axis, int& current, int& anchor, int fixed);
    void KeepCurrentInGrid();
    void MoveCurrent(TGridCoord cell, bool extend);
    bool IsSelected(int col, int row) const;
    bool StepByTab(bool backwards);
    // The row or column whose line lies under a point of the fixed cells, as
    // goRowSizing and goColSizing let it be dragged; none elsewhere.
    struct TSizingLine {
        bool column = false;
        int index = -1;
        // While dragged: where the pointer would be for a size of 0.
        int origin = 0;
    };
    TSizingLine SizingLineAt(int x, int y) const;
    void PaintCell(TPaintCanvas& canvas, int col, int row, const TRect& rect);

    TGridAxis cols_;
    TGridAxis rows_;
    // Only the cells that hold a text: a grid of many empty columns costs little.
    // Their nodes come from the pool, as the controls of a page do.
    std::unordered_map<uint64_t, std::string, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       TPoolAllocator<std::pair<const uint64_t, std::string>>>
        cells_;
    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TColor fixedColor_ = clBtnFace;
    TScrollStyle scrollBars_ = ssBoth;
    TBorderStyle borderStyle_ = bsSingle;
    bool selecting_ = false;
    // The line being dragged, if any.
    TSizingLine sizing_;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
    TStringGridPeer* gridPeer_ = nullptr;
};

SCRIVET_API std::unique_ptr<TStringGridPeer> CreateStringGridPeer(TStringGrid& grid);

}  // namespace scrivet
