// The keyboard cursor: Tab and Shift+Tab step through the page's entry
// markers, icons, tables and links; Return and Space click the marker or icon,
// or follow the link.
#include <typeinfo>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/caret.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/reading/text_selection.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

namespace {
bool IsItem(const TScrivet& box, const TControl& c)
{
    // Nearly every child is a word label: its exact type is the quick test.
    if (typeid(c) == typeid(TSILabel)) return c.Visible() && box.LinkOf(c);
    if (!c.Visible() || !c.Enabled()) return false;
    return dynamic_cast<const TSIEntryPoint*>(&c) || dynamic_cast<const TSIIcon*>(&c) ||
           dynamic_cast<const TStringGrid*>(&c);
}
}  // namespace

TControl* TScrivet::FocusedItem() const
{
    // A child the host freed may have moved another into the slot.
    if (focusedItem_ < 0 || focusedItem_ >= ControlCount()) return nullptr;
    TControl* item = Controls(focusedItem_);
    return IsItem(*this, *item) ? item : nullptr;
}

bool TScrivet::StepFocusedItem(bool forward)
{
    const bool onItem = FocusedItem() != nullptr;
    // Backwards from the box itself, the focus leaves it.
    if (!onItem && !forward) return false;
    const int count = ControlCount();
    int i = onItem ? focusedItem_ : -1;
    do
        i += forward ? 1 : -1;
    while (i >= 0 && i < count && !IsItem(*this, *Controls(i)));
    Peer().InvalidateAll();
    if (i < 0 || i >= count) {
        focusedItem_ = -1;
        if (forward) return false;
        // Backwards, the box itself comes before its first item.
        SetFocus();
        NotifyAccessible(TAccessibleEvent::Focus);
        return true;
    }
    focusedItem_ = i;
    TControl* item = Controls(i);
    if (item->IsWindowControl())
        static_cast<TWinControl*>(item)->SetFocus();
    else if (!Focused())
        SetFocus();
    ScrollInView(item);
    if (!item->IsWindowControl()) NotifyAccessible(TAccessibleEvent::Focus, item);
    return true;
}

bool TScrivet::ClickFocusedItem()
{
    TControl* item = FocusedItem();
    if (!item || item->IsWindowControl()) return false;
    item->Click();
    return true;
}

void TScrivet::ChildEntered(TWinControl& child)
{
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i) == &child) focusedItem_ = i;
    Peer().InvalidateAll();
    TScrollBox::ChildEntered(child);
}

void TScrivet::DoEnter()
{
    if (caret_) caret_->Restart();
    Peer().InvalidateAll();
}
void TScrivet::DoExit() { Peer().InvalidateAll(); }

void TScrivet::PaintOverControls(TPaintCanvas& canvas, const TRect& clientRect)
{
    // The find highlight on the words a selection covers, the text selection
    // and the caret, then the cursor's frame.
    PaintFoundWords(canvas, clientRect, true);
    PaintMissingLinks(canvas, clientRect);
    if (textSelection_ && !textSelection_->Empty()) textSelection_->Paint(canvas, clientRect, *this, ReadingText());
    if (caret_) caret_->Paint(canvas, clientRect);
    TControl* item = FocusedItem();
    if (!item || item->IsWindowControl() || !Focused()) return;
    const TPoint offset = ScrollOffset();
    const TRect r = item->BoundsRect();
    const TRect frame{r.left - offset.x - 1, r.top - offset.y - 1, r.right - offset.x + 1, r.bottom - offset.y + 1};
    if (!frame.Intersects(clientRect)) return;
    canvas.BeginControl(frame);
    canvas.DrawFocusRect({0, 0, frame.Width(), frame.Height()});
    canvas.EndControl();
}

}  // namespace scrivet
