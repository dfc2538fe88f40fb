#pragma once
// The one walk over the page's children in reading order that everything
// reading the page as text shares (the copy, the reader's text): each child
// with the markup line it stands in and what kind of thing it is. The walk
// takes no decision of its own: which children a reader sees, and what goes
// between them, is the caller's.
//
//   WalkPage(box, 0, box.ControlCount() - 1, [&](const TPageStep& step) { ... });
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/stringgrid.h>

namespace scrivet {

enum class TPageStepKind : uint8_t {
    Word,        // a word label of the text
    HiddenText,  // a word label that holds a hidden text (shown or not)
    Table,       // a string grid
    Item         // anything else the pass placed: marker, icon, picture, rule, frame
};

struct TPageStep {
    int child;
    TControl* control;
    TPageStepKind kind;
    // The markup line the child belongs to (0 for the first); children of one
    // markup line share it, whatever rows the line wrapped into.
    int line;
    // The word label for Word and HiddenText, else none.
    const TSILabel* Label() const
    {
        return kind == TPageStepKind::Word || kind == TPageStepKind::HiddenText ? static_cast<const TSILabel*>(control)
                                                                                : nullptr;
    }
};

// Calls visit(const TPageStep&) for every child from first to last (child
// indexes, both included, kept within the page). A visit that returns bool
// ends the walk by returning false.
template <class Visit>
void WalkPage(const TScrivet& box, int first, int last, Visit&& visit)
{
    const std::vector<int>& starts = box.LineStarts();
    first = std::max(first, 0);
    last = std::min(last, box.ControlCount() - 1);
    auto next = std::upper_bound(starts.begin(), starts.end(), first);
    int line = static_cast<int>(next - starts.begin()) - 1;
    for (int i = first; i <= last; ++i) {
        while (next != starts.end() && *next <= i) {
            ++next;
            ++line;
        }
        TControl* child = box.Controls(i);
        TPageStepKind kind;
        // Nearly every child is a word label: its exact type is the quick test.
        if (typeid(*child) == typeid(TSILabel))
            kind = child->Tag() > 0 ? TPageStepKind::HiddenText : TPageStepKind::Word;
        else if (dynamic_cast<const TStringGrid*>(child))
            kind = TPageStepKind::Table;
        else
            kind = TPageStepKind::Item;
        if constexpr (std::is_same_v<decltype(visit(TPageStep{})), bool>) {
            if (!visit(TPageStep{i, child, kind, line})) return;
        } else {
            visit(TPageStep{i, child, kind, line});
        }
    }
}

}  // namespace scrivet
