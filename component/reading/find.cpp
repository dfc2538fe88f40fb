// The box's find: the next place found scrolled into view and marked.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/find_state.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

namespace {
// Light orange behind the found words: neither the selection's colour nor the
// page's own.
constexpr TColor FindColor = 0x0066CCFF;
}  // namespace

bool TScrivet::FindText(const std::string& text, TFindOptions options)
{
    const bool marked = find_->HasCurrent();
    if (!find_->FindNext(*this, text, options)) {
        if (marked) RepaintAllLater();
        return false;
    }
    RepaintAllLater();
    const int first = FoundFirst();
    const int last = FoundLast();
    TRect place = Controls(first)->BoundsRect();
    for (int i = first; i <= last; ++i) {
        const TRect r = Controls(i)->BoundsRect();
        place = {std::min(place.left, r.left), std::min(place.top, r.top), std::max(place.right, r.right),
                 std::max(place.bottom, r.bottom)};
    }
    const int top = VertScrollBar().Position();
    if (place.top < top || place.bottom > top + ClientHeight())
        VertScrollBar().SetPosition(place.top - 2 * LineHeight());
    ScrollRectInView(place);
    return true;
}

int TScrivet::FindCount(const std::string& text, TFindOptions options) const
{
    return find_->Count(*this, text, options);
}

int TScrivet::FoundFirst() const { return find_->Current().firstChild; }
int TScrivet::FoundLast() const { return find_->Current().lastChild; }
const TFoundPlace& TScrivet::FoundPlace() const { return find_->Current(); }

void TScrivet::ClearFind()
{
    if (find_->Clear()) RepaintAllLater();
}

void TScrivet::PaintFoundWords(TPaintCanvas& canvas, const TRect& clientRect, bool overWords)
{
    const int first = FoundFirst();
    const int last = FoundLast();
    if (first < 0 || last >= ControlCount()) return;
    const TPoint offset = ScrollOffset();
    canvas.SetBrushColor(FindColor);
    for (int i = first; i <= last; ++i) {
        const TControl* c = Controls(i);
        if (typeid(*c) != typeid(TSILabel) || !c->Visible()) continue;
        const TRect r = c->BoundsRect();
        const TRect shown{r.left - offset.x, r.top - offset.y, r.right - offset.x, r.bottom - offset.y};
        if (!shown.Intersects(clientRect)) continue;
        if (!overWords) {
            canvas.FillRect(shown);
        } else if (static_cast<const TSILabel*>(c)->Selected()) {
            // A selected word covers what lies behind it: its edges carry the mark.
            canvas.FillRect({shown.left, shown.top, shown.right, shown.top + 2});
            canvas.FillRect({shown.left, shown.bottom - 2, shown.right, shown.bottom});
        }
    }
}

void TScrivet::PaintUnderControls(TPaintCanvas& canvas, const TRect& clientRect)
{
    PaintFoundWords(canvas, clientRect, false);
}

}  // namespace scrivet
