// Links: words a host marks as leading somewhere. The box asks the host once
// per page built, keeps the answers by word label, and raises OnLinkClick when
// one is followed; the keyboard cursor and the reader's page take them as items.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

void TScrivet::MarkLinks()
{
    links_.clear();
    if (!onLinkQuery_) return;
    // A copy: the handler may assign another one.
    const TLinkQueryEvent query = onLinkQuery_;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        // Hidden texts hide on a press: they lead nowhere.
        if (typeid(*child) != typeid(TSILabel) || child->Tag() > 0) continue;
        const std::string word = TrimSpaces(static_cast<const TSILabel*>(child)->CaptionView());
        if (word.empty()) continue;
        if (std::optional<TWordLink> link = query(this, word)) links_.emplace(child, std::move(*link));
    }
}

const TWordLink* TScrivet::LinkOf(const TControl& child) const
{
    if (links_.empty()) return nullptr;
    auto found = links_.find(&child);
    return found == links_.end() ? nullptr : &found->second;
}

bool TScrivet::FollowLink(const TControl& child)
{
    const TWordLink* link = LinkOf(child);
    if (!link) return false;
    // Raised from copies: the handler may rebuild the page.
    const TWordLink followed = *link;
    if (TLinkClickEvent handler = onLinkClick_) handler(this, followed);
    return true;
}

void TScrivet::PaintMissingLinks(TPaintCanvas& canvas, const TRect& clientRect)
{
    const TPoint offset = ScrollOffset();
    const int thickness = Zoomed(1) > 1 ? Zoomed(1) : 1;
    const int dash = 3 * thickness, gap = 2 * thickness;
    for (const auto& [child, link] : links_) {
        if (!link.Missing || !child->Visible()) continue;
        const TRect r = child->BoundsRect();
        const int y = r.bottom - offset.y - thickness;
        if (y + thickness <= clientRect.top || y >= clientRect.bottom) continue;
        canvas.SetBrushColor(child->Font().Color());
        for (int x = r.left - offset.x; x < r.right - offset.x; x += dash + gap)
            canvas.FillRect({x, y, std::min(x + dash, static_cast<int>(r.right - offset.x)), y + thickness});
    }
}

}  // namespace scrivet
