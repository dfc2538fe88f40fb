/*
 * Turns a selected range of characters into text to copy and into a highlight on the canvas. Both
 * jobs take the range from Range() and walk the runs of the reader text from the one that holds
 * its start, cutting the first and last run to the range. Separators, words and items are told
 * apart on the way, as each is copied and painted differently. The offsets mean something only
 * against the text passed in, so that text has to match the page on the screen.
 */
#include <scrivet/component/reading/text_selection.h>

#include <algorithm>

#include <scrivet/component/reading/page_text.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/controls/timer.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

TTextSelection::TTextSelection() = default;
TTextSelection::~TTextSelection() = default;

std::string TTextSelection::Text(const TReaderText& text) const
{
    const TTextRange range = Range();
    std::string out;
    if (range.Empty()) return out;
    // The range's end is not included. In "one two" the range 1 to 5 takes "ne" from the first
    // run, the space, and "t" from the last, which gives "ne t".
    for (int run = text.RunAt(range.start); run < text.RunCount() && text.RunStart(run) < range.end; ++run) {
        const int from = std::max(range.start, text.RunStart(run)) - text.RunStart(run);
        const int to = std::min(range.end, text.RunEnd(run)) - text.RunStart(run);
        const TAccessibleText::TRun& r = text.Run(run);
        // Separators at the start are dropped, and items that add no text don't leave double ones.
        // For "a", space, picture, line break, "b" the text grows to "a ", the picture adds
        // nothing, the break replaces the space, and the result is "a\nb".
        if (!r.control) {
            // One separator between two things; a line break wins over a space.
            if (out.empty()) continue;
            if (out.back() == ' ' && text.RunText(run) == "\n")
                out.back() = '\n';
            else if (out.back() != ' ' && out.back() != '\n')
                out += text.RunText(run);
        } else if (!text.IsObject(run)) {
            out += text.RunPart(run, from, to);
        } else if (const auto* grid = dynamic_cast<const TStringGrid*>(r.control)) {
            // A table is one character of the text, so it is copied whole or not at all.
            std::string rows;
            AppendTableText(*grid, rows);
            out += rows;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

// Fills over the words and draws their characters again, so it has to run after the page's
// controls are painted.
void TTextSelection::Paint(TPaintCanvas& canvas, const TRect& clientRect, const TScrivet& box,
                           const TReaderText& text) const
{
    const TTextRange range = Range();
    if (range.Empty() || text.Size() == 0) return;
    const TPoint scroll = box.ScrollOffset();
    // Rows and controls are in page coordinates, the canvas in client ones. Scrolled down by 100,
    // a client area of 0 to 300 meets the page from 100 to 400, and fill takes the scroll off
    // again.
    const int clipTop = clientRect.top + scroll.y;
    const int clipBottom = clientRect.bottom + scroll.y;
    auto fill = [&](int left, int top, int right, int bottom) {
        const TRect r{left - scroll.x, top - scroll.y, right - scroll.x, bottom - scroll.y};
        // An empty rectangle tells the caller that nothing was filled, so no characters are drawn
        // either.
        if (r.Width() <= 0 || !r.Intersects(clientRect)) return TRect{};
        canvas.BeginControl(r);
        canvas.SetBrushColor(clHighlight);
        canvas.FillRect({0, 0, r.Width(), r.Height()});
        canvas.EndControl();
        return r;
    };
    // Only the rows the paint meets: the first whose bottom is below the clip's top.
    const int firstRow = std::max(text.RowOf(range.start), text.RowAt(clipTop));
    // A range that ends exactly where a row starts names that row too, but the inner loop finds no
    // run there that begins before the end. On a page without rows both rows are -1 and the loop
    // doesn't start.
    const int lastRow = text.RowOf(range.end);
    for (int row = firstRow; row >= 0 && row <= lastRow; ++row) {
        if (text.RowTop(row) >= clipBottom) break;
        const int rowStart = text.RowStart(row);
        for (int run = text.RunAt(std::max(range.start, rowStart));
             run < text.RunCount() && text.RunStart(run) < range.end; ++run) {
            if (text.RowOf(text.RunStart(run)) != row) break;
            const TAccessibleText::TRun& r = text.Run(run);
            const int from = std::max(range.start, text.RunStart(run)) - text.RunStart(run);
            const int to = std::min(range.end, text.RunEnd(run)) - text.RunStart(run);
            if (!r.control) {
                // The gap to the next word of the same row.
                const TControl* before = run > 0 ? text.Run(run - 1).control : nullptr;
                const TControl* after = run + 1 < text.RunCount() ? text.Run(run + 1).control : nullptr;
                // Only a space between neighbours in one row is filled: a word ending at 40 and
                // the next starting at 46 get 40 to 46. A line break, or a space where the line
                // wrapped, has no gap to fill.
                if (before && after && text.RunText(run) == " " && after->Left() >= before->Left() + before->Width() &&
                    text.RowOf(text.RunStart(run + 1)) == row)
                    fill(before->Left() + before->Width(), before->Top(), after->Left(),
                         before->Top() + before->Height());
                continue;
            }
            // An item keeps its own look: the highlight would hide it.
            if (text.IsObject(run)) continue;
            const auto [left, right] = text.RunSpan(run, from, to);
            const TRect shown = fill(left, r.control->Top(), right, r.control->Top() + r.control->Height());
            if (shown.Width() <= 0) continue;
            // The characters again, in the highlight's own text colour.
            canvas.BeginControl(shown);
            TFont font = r.control->Font();
            font.SetColor(clHighlightText);
            canvas.SetFont(font);
            // The whole run is drawn from its own left edge, relative to the filled part, so the
            // characters land where they stood. Unscrolled, a word at 50 selected from 62 on is
            // drawn at -12.
            canvas.TextOut(r.control->Left() - scroll.x - shown.left, 0, text.RunText(run));
            canvas.EndControl();
        }
    }
}

}  // namespace scrivet
