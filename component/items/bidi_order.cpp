#include <scrivet/component/items/bidi_order.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/scripts.h>

namespace scrivet {

namespace {
// Orders one page line's items, whose texts are their captions (empty for an
// icon or a marker).
void OrderOneLine(const std::vector<TControl*>& items, const std::vector<std::string_view>& texts, bool rightToLeft)
{
    const std::size_t count = items.size();
    if (count < 2) return;
    std::vector<int> order = VisualWordOrder(texts, rightToLeft);
    // Laid out from the line's start, which the mirror puts on the right.
    if (rightToLeft) std::reverse(order.begin(), order.end());
    // The gap after each item as the typed order left it: a space, or none
    // after a bar.
    std::vector<int> gaps(count, 0);
    for (std::size_t i = 0; i + 1 < count; ++i)
        gaps[i] = items[i + 1]->Left() - (items[i]->Left() + items[i]->Width());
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
}  // namespace

void OrderLineWords(TScrivet& box, int first, int last, bool rightToLeft)
{
    // What stands in a line of text and moves with its words: labels, icons
    // and entry markers.
    std::vector<TControl*> line;
    std::vector<std::string_view> texts;
    line.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
    texts.reserve(line.capacity());
    for (int i = first; i <= last; ++i) {
        TControl* child = box.Controls(i);
        const auto* label = dynamic_cast<const TSILabel*>(child);
        if (!label && !dynamic_cast<const TSIIcon*>(child) && !dynamic_cast<const TSIEntryPoint*>(child)) continue;
        if (!line.empty() && child->Top() != line.front()->Top()) {
            OrderOneLine(line, texts, rightToLeft);
            line.clear();
            texts.clear();
        }
        line.push_back(child);
        texts.push_back(label ? label->CaptionView() : std::string_view());
    }
    OrderOneLine(line, texts, rightToLeft);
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
