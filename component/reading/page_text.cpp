/*
 * Builds one string from the words, shown hidden texts and tables that WalkPage hands over. The
 * markup line of the last piece is kept between steps and decides what separates it from the next.
 */
#include <scrivet/component/reading/page_text.h>

#include <scrivet/component/reading/page_walker.h>
#include <scrivet/component/textutil.h>

namespace scrivet {

void AppendTableText(const TStringGrid& grid, std::string& out)
{
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (!out.empty()) out += '\n';
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (col > 0) out += '\t';
            out += grid.Cells(col, row);
        }
    }
}

std::string PageText(const TScrivet& box, int first, int last, const std::function<bool(const TSILabel&)>& takes)
{
    std::string out;
    // The markup line of the last thing put in the text; a table ends its line.
    int textLine = -1;
    WalkPage(box, first, last, [&](const TPageStep& step) {
        if (step.kind == TPageStepKind::Table) {
            AppendTableText(static_cast<const TStringGrid&>(*step.control), out);
            textLine = -1;
            return;
        }
        const TSILabel* label = step.Label();
        if (!label) return;
        // A shown hidden text goes in without asking takes; one still hidden is left out.
        const bool shownHidden = step.kind == TPageStepKind::HiddenText && label->Visible();
        if (!shownHidden && (step.kind == TPageStepKind::HiddenText || !takes(*label))) return;
        out += textLine == step.line ? (label->ContinuesRun() ? "" : " ") : out.empty() ? "" : "\n";
        out += TrimSpaces(StripAccelChar(label->CaptionView()).text);
        textLine = step.line;
    });
    return out;
}

}  // namespace scrivet
