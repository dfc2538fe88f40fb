#include <scrivet/component/table.h>

#include <algorithm>

#include <scrivet/component/content_pass.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/core/exceptions.h>
#include <scrivet/platform/controls/stringgrid.h>

namespace scrivet {

int16_t PlaceTable(const TStringList& Rows, int16_t Cols, int Top, const TFont& Font, std::string OptionText,
                   const TCanvas& MeasureCanvas, TScrivet& Box)
{
    auto* grid = new TStringGrid(&Box);
    grid->SetParent(&Box);
    grid->SetFont(Font);
    grid->SetBounds(Box.FIndent, Top, Box.Width() - 2 * Box.FIndent - 10,
                    Rows.Count() * (grid->DefaultRowHeight() + grid->GridLineWidth() + 1));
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

    for (int i = 0; i < Rows.Count(); ++i) {
        const std::string& row = Rows[i];
        const int fields = std::min(FieldCount(row), static_cast<int>(Cols));
        for (int j = 1; j <= fields; ++j) grid->SetCells(j - 1, i, TrimSpaces(NthField(row, j)));
    }

    int columnSum = 0;
    for (int col = 0; col < grid->ColCount(); ++col) {
        int widest = 0;
        for (int row = 0; row < grid->RowCount(); ++row) {
            const std::string& text = grid->Cells(col, row);
            if (!text.empty()) widest = std::max(widest, MeasureCanvas.TextWidth(text));
        }
        grid->SetColWidths(col, widest + 10);
        columnSum += widest + 10 + grid->GridLineWidth();
    }
    columnSum += 1;

    // The grid shrinks to its columns, or keeps the column's width and makes
    // room below for the horizontal bar.
    if (columnSum < grid->Width())
        grid->SetWidth(columnSum);
    else
        grid->SetHeight(grid->Height() + 15);
    return static_cast<int16_t>(grid->Height());
}

void StartTableCommand(TContentPass& pass, const std::string& argument)
{
    pass.TableTop = pass.CurY;
    pass.TableRows = std::make_unique<TStringList>();
    pass.InTable = true;
    try {
        pass.TableCols = static_cast<int16_t>(ReadNumber(StripSpaces(NthItem(argument, 2, 1), 1)));
    } catch (const EConvertError&) {
        pass.TableCols = 0;
    }
    pass.TableOptions = StripSpaces(NthItem(argument, 2, 2), 1);
}

void StopTableCommand(TContentPass& pass, const std::string&)
{
    if (pass.InTable && pass.TableRows)
        pass.CurY = AdvanceCoordinate(pass.TableTop, PlaceTable(*pass.TableRows, pass.TableCols, pass.TableTop,
                                                                pass.TextCanvas->Font(), pass.TableOptions,
                                                                *pass.TextCanvas, pass.Box));
    pass.InTable = false;
    pass.TableRows.reset();
}

}  // namespace scrivet
