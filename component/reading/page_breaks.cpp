// The page on sheets of paper: where each sheet starts.
#include <algorithm>

#include <scrivet/component/scrivet.h>

namespace scrivet {

std::vector<int> TScrivet::PageBreaks(int sheetHeight) const
{
    std::vector<int> tops{0};
    if (sheetHeight <= 0) return tops;
    const int end = std::max(ChildExtent().bottom, 0);
    for (int top = 0; top + sheetHeight < end;) {
        int next = top + sheetHeight;
        // A child crossing the sheet's bottom moves the break up to its top.
        for (int i = 0; i < ControlCount(); ++i) {
            const TControl* c = Controls(i);
            if (!c->Visible()) continue;
            if (c->Top() > top && c->Top() < next && c->Top() + c->Height() > next) next = c->Top();
        }
        tops.push_back(next);
        top = next;
    }
    return tops;
}

void TScrivet::GrowToPage()
{
    for (int round = 0; round < 3; ++round) {
        const int needed = ChildExtent().bottom + Zoomed(TopMargin());
        const int missing = needed - ClientHeight();
        if (ControlCount() == 0 || missing <= 0) return;
        SetHeight(Height() + missing);
    }
}

}  // namespace scrivet
