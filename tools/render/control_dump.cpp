/*
 * Turns the state of a control into text that can be compared between runs. DumpControl reads what
 * every control has and uses dynamic casts to find the two kinds that add more: a speed button
 * gives its glyph's size, a grid the block built by GridText. Captions, font names and cells pass
 * through Quoted, so a line break inside one cannot split a line of the dump. The control is only
 * read, and the result has no line break at its end.
 */
#include "tools/render/control_dump.h"

#include <cstdio>

#include <scrivet/platform/controls/speedbutton.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/core/control.h>
#include <scrivet/platform/forms/properties.h>
#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {

// The dump is UTF-8 whatever the page's encoding: the single Windows-1252
// bytes of an old page are written as the characters they stand for.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    // The bytes are taken unsigned so that those of a multi-byte character stay above 127 and are
    // copied; as negative values they would pass for control characters.
    for (unsigned char c : Utf8Text(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            // Room for four characters and the closing zero: a line feed (10) becomes \x0A.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string ColorText(TColor color)
{
    // A colour with an identifier is written by name, another as eight hex digits: 255 would give
    // $000000FF.
    if (auto ident = ColorToIdent(color)) return *ident;
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(color));
    return hex;
}

std::string StyleText(TFontStyles style)
{
    // Indexed by the TFontStyle value, so the order must be that of the enum.
    static constexpr const char* Names[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    std::string out = "[";
    for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
        if (!style.Contains(s)) continue;
        // A length above 1 means a name already follows the bracket.
        if (out.size() > 1) out += ',';
        out += Names[s];
    }
    return out + "]";
}

// What a table holds beyond its bounds: counts, options, sizes, where it opens
// scrolled to, and its cells row by row.
std::string GridText(const TStringGrid& grid)
{
    std::string out = " cols=" + std::to_string(grid.ColCount()) + " rows=" + std::to_string(grid.RowCount()) +
                      " fixed=" + std::to_string(grid.FixedCols()) + "," + std::to_string(grid.FixedRows()) +
                      " options=[";
    // The position of an ident in the property's list is taken as the TGridOption value, so both
    // must keep the same order.
    const TPropertyInfo* options = FindClassOf(grid)->FindProperty("Options");
    bool first = true;
    for (size_t bit = 0; bit < options->idents.size(); ++bit) {
        if (!grid.Options().Contains(static_cast<TGridOption>(bit))) continue;
        out += (first ? "" : ",") + options->idents[bit];
        first = false;
    }
    out += "] leftcol=" + std::to_string(grid.LeftCol()) + " toprow=" + std::to_string(grid.TopRow()) + " colwidths=";
    for (int col = 0; col < grid.ColCount(); ++col) out += (col ? "," : "") + std::to_string(grid.ColWidths(col));
    out += " rowheights=";
    for (int row = 0; row < grid.RowCount(); ++row) out += (row ? "," : "") + std::to_string(grid.RowHeights(row));
    for (int row = 0; row < grid.RowCount(); ++row) {
        out += "\n  row " + std::to_string(row) + ":";
        for (int col = 0; col < grid.ColCount(); ++col) out += " " + Quoted(grid.Cells(col, row));
    }
    return out;
}

}  // namespace

std::string DumpControl(const TControl& control)
{
    const TFont& font = control.Font();
    const auto* grid = dynamic_cast<const TStringGrid*>(&control);
    const auto* button = dynamic_cast<const TSpeedButton*>(&control);
    const std::string glyph =
        button ? " glyph=" + std::to_string(button->Glyph().Width()) + "x" + std::to_string(button->Glyph().Height())
               : "";
    // Beginning with a std::string makes each + join text. The grid's part comes last because it
    // runs over several lines.
    return std::string(control.ClassName()) + " left=" + std::to_string(control.Left()) +
           " top=" + std::to_string(control.Top()) + " width=" + std::to_string(control.Width()) +
           " height=" + std::to_string(control.Height()) + " caption=" + Quoted(control.Caption()) +
           " font=" + Quoted(font.Name()) + "," + std::to_string(font.Size()) + "," + StyleText(font.Style()) + "," +
           ColorText(font.Color()) + " color=" + ColorText(control.Color()) +
           " visible=" + (control.Visible() ? "True" : "False") + glyph + (grid ? GridText(*grid) : "");
}
