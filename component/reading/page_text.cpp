#include <scrivet/component/reading/page_text.h>

#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/controls/stringgrid.h>

namespace scrivet {

namespace {
void AppendTable(const TStringGrid& grid, std::string& out)
{
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (!out.empty()) out += '\n';
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (col > 0) out += '\t';
            out += grid.Cells(col, row);
        }
    }
}
}  // namespace

std::string PageText(const TScrivet& box, int first, int last, const std::function<bool(const TSILabel&)>& takes)
{
    std::string out;
    const std::vector<int>& starts = box.LineStarts();
    first = std::max(first, 0);
    last = std::min(last, box.ControlCount() - 1);
    // The markup line of the child being read, and whether it has put anything in the text yet.
    auto line = std::upper_bound(starts.begin(), starts.end(), first);
    bool lineHasText = false;
    for (int i = first; i <= last; ++i) {
        while (line != starts.end() && *line <= i) {
            ++line;
            lineHasText = false;
        }
        const TControl* child = box.Controls(i);
        if (typeid(*child) == typeid(TSILabel)) {
            const auto& label = static_cast<const TSILabel&>(*child);
            const bool shownHidden = label.Tag() > 0 && label.Visible();
            if (!shownHidden && (label.Tag() > 0 || !takes(label))) continue;
            out += lineHasText ? (label.ContinuesRun() ? "" : " ") : out.empty() ? "" : "\n";
            out += TrimSpaces(StripAccelChar(label.CaptionView()).text);
            lineHasText = true;
        } else if (const auto* grid = dynamic_cast<const TStringGrid*>(child)) {
            AppendTable(*grid, out);
            lineHasText = false;
        }
    }
    return out;
}

}  // namespace scrivet
