#include <scrivet/component/items/bidi_order.h>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/scripts.h>

namespace scrivet {

namespace {
// Places one page line's items in their visual order, left to right, within
// the room they took.
void PlaceInOrder(TLineOrder& lists)
{
    const std::vector<TControl*>& items = lists.items;
    const std::vector<int>& order = lists.order;
    const std::size_t count = items.size();
    // The gap after each item as the typed order left it: a space, or none
    // after a bar.
    std::vector<int>& gaps = lists.gaps;
    gaps.assign(count, 0);
    bool apart = true;  // no item reaches into the next
    for (std::size_t i = 0; i + 1 < count; ++i) {
        gaps[i] = items[i + 1]->Left() - (items[i]->Left() + items[i]->Width());
        apart = apart && gaps[i] >= 0;
    }
    bool kept = true;
    bool reversed = true;
    for (std::size_t k = 0; k < count; ++k) {
        kept = kept && order[k] == static_cast<int>(k);
        reversed = reversed && order[k] == static_cast<int>(count - 1 - k);
    }
    if (apart && kept) return;
    if (apart && reversed) {
        // The line's words each a gap apart, reversed: the line mirrored within its room.
        const int turn = items.front()->Left() + items.back()->Left() + items.back()->Width();
        for (TControl* item : items) item->SetLeft(turn - item->Left() - item->Width());
        return;
    }
    int x = items.front()->Left();
    for (std::size_t k = 0; k < count; ++k) {
        TControl* item = items[static_cast<std::size_t>(order[k])];
        item->SetLeft(x);
        x += item->Width();
        if (k + 1 < count) {
            const auto a = static_cast<std::size_t>(order[k]);
            const auto b = static_cast<std::size_t>(order[k + 1]);
            x += std::max(0, gaps[std::min(a, b)]);
        }
    }
}

// Orders one page line's items, whose texts are their captions (empty for an
// icon or a marker).
void OrderOneLine(TLineOrder& lists, bool rightToLeft)
{
    if (lists.items.size() < 2) return;
    VisualWordOrder(lists.texts, rightToLeft, lists.order);
    // Laid out from the line's start, which the mirror puts on the right.
    if (rightToLeft) std::reverse(lists.order.begin(), lists.order.end());
    PlaceInOrder(lists);
}

// Reverses one page line's items, or keeps their order for a right-to-left
// paragraph, which the mirror turns.
void ReverseOneLine(TLineOrder& lists, bool rightToLeft)
{
    if (lists.items.size() < 2) return;
    lists.order.resize(lists.items.size());
    std::iota(lists.order.begin(), lists.order.end(), 0);
    if (!rightToLeft) std::reverse(lists.order.begin(), lists.order.end());
    PlaceInOrder(lists);
}
}  // namespace

void OrderLineWords(TScrivet& box, int first, int last, bool rightToLeft, TLineOrder& lists)
{
    // What stands in a line of text and moves with its words: labels, icons
    // and entry markers.
    lists.items.clear();
    lists.texts.clear();
    for (int i = first; i <= last; ++i) {
        TControl* child = box.Controls(i);
        // A page's word is a label of that very class: known without a cast.
        const auto* label = typeid(*child) == typeid(TSILabel) ? static_cast<const TSILabel*>(child)
                                                                : dynamic_cast<const TSILabel*>(child);
        if (!label && !dynamic_cast<const TSIIcon*>(child) && !dynamic_cast<const TSIEntryPoint*>(child)) continue;
        if (!lists.items.empty() && child->Top() != lists.items.front()->Top()) {
            OrderOneLine(lists, rightToLeft);
            lists.items.clear();
            lists.texts.clear();
        }
        lists.items.push_back(child);
        lists.texts.push_back(label ? label->CaptionView() : std::string_view());
    }
    OrderOneLine(lists, rightToLeft);
}

void ReverseLineWords(TScrivet& box, int first, int last, bool rightToLeft, TLineOrder& lists)
{
    std::vector<TControl*>& words = lists.line;
    words.clear();
    for (int i = first; i <= last; ++i) words.push_back(box.Controls(i));
    for (std::size_t start = 0; start < words.size();) {
        // One line of the page: its words from start to end, each, as the
        // spaces and bars between them leave them, clear of the next.
        const int top = words[start]->Top();
        std::size_t end = start + 1;
        bool apart = true;
        for (; end < words.size() && words[end]->Top() == top; ++end)
            apart = apart && words[end]->Left() >= words[end - 1]->Left() + words[end - 1]->Width();
        if (!apart) {
            lists.items.assign(words.begin() + static_cast<std::ptrdiff_t>(start),
                               words.begin() + static_cast<std::ptrdiff_t>(end));
            ReverseOneLine(lists, rightToLeft);
        } else if (!rightToLeft) {
            // Reversed, the words a gap apart: the line mirrored within its room.
            // A right-to-left paragraph keeps their order, which the page's mirror turns.
            // Labels all, the box hears of the line once.
            const int turn = words[start]->Left() + words[end - 1]->Left() + words[end - 1]->Width();
            box.MirrorChildren(first + static_cast<int>(start), first + static_cast<int>(end) - 1, turn);
        }
        start = end;
    }
}

void MirrorPage(TScrivet& box)
{
    const int width = box.ClientWidth();
    for (int i = 0; i < box.ControlCount(); ++i) {
        TControl* child = box.Controls(i);
        child->SetLeft(width - child->Left() - child->Width());
    }
}

}  // namespace scrivet
