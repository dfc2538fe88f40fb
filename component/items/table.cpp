#include <scrivet/component/items/table.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

int PlaceTable(const TStringList& Rows, int16_t Cols, int Top, const TFont& Font, std::string OptionText,
               const TCanvas& MeasureCanvas, TScrivet& Box)
{
    // Listed by the box's child list, as the words are, from the moment it joins.
    auto* grid = new TStringGrid(&Box, TComponent::ListedOnJoin);
    // A page may hold thousands: only those near the view keep a native window.
    grid->SetWindowNearViewOnly(true);
    grid->SetParent(&Box);
    grid->SetFont(Font);
    if (Box.Zoom() != 100) grid->SetDefaultRowHeight(Box.Zoomed(grid->DefaultRowHeight()));
    grid->SetBounds(Box.FIndent, Top, Box.Width() - 2 * Box.FIndent - Box.Zoomed(10),
                    ClampSize(int64_t{Rows.Count()} * (grid->DefaultRowHeight() + grid->GridLineWidth() + 1)));
    // Its window learns of the cells and sizes once, not once a column, and
    // also when a failure ends the building early.
    grid->BeginUpdate();
    const std::unique_ptr<TStringGrid, void (*)(TStringGrid*)> updating(grid, [](TStringGrid* g) { g->EndUpdate(); });
    grid->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine});
    grid->SetColCount(Cols);
    grid->SetRowCount(Rows.Count());

    // Each word names what goes: FIXEDROW removes the fixed row.
    const std::string option = UpperStr(OptionText);
    if (option == "FIXEDROW") {
        grid->SetFixedRows(0);
    } else if (option == "FIXEDCOLUMN") {
        grid->SetFixedCols(0);
    } else if (option == "NOFIXED") {
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
    }

    // Each column's widest text, measured as its cells are filled: every cell
    // is written once, and a cell without a field stays empty and adds nothing,
    // so a wide table of few texts does not look at every empty cell.
    std::vector<int> widths(static_cast<std::size_t>(grid->ColCount()), 0);
    for (int i = 0; i < Rows.Count(); ++i) {
        ForEachTrimmedField(Rows.StringView(i), Cols, [&](int col, std::string_view text) {
            grid->SetCells(col, i, text);
            if (!text.empty()) widths[col] = std::max(widths[col], MeasureCanvas.TextWidth(text));
        });
    }

    // Each column its widest text and the padding, all given at once (the
    // columns without text, most of a wide table, share one run).
    const int padding = Box.Zoomed(10);
    int64_t columnSum = 1;
    for (int& width : widths) {
        width += padding;
        columnSum += int64_t{width} + grid->GridLineWidth();
    }
    grid->SetEachColWidth(widths);

    // The grid shrinks to its columns, or keeps the column's width and makes
    // room below for the horizontal bar.
    if (columnSum < grid->Width())
        grid->SetWidth(static_cast<int>(columnSum));
    else
        grid->SetHeight(grid->Height() + 15);
    // The true height (a mend: a 16-bit one folds a table taller than 32,767
    // pixels back over its own top); the grid's bounds keep it within the bound.
    return grid->Height();
}

}  // namespace scrivet
