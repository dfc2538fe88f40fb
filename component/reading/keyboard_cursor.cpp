// The keyboard cursor: Tab and Shift+Tab step through the page's entry
// markers, icons, tables and links; Return and Space click the marker or icon,
// or follow the link.
#include <scrivet/component/reading/keyboard_cursor.h>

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

TControl* TKeyboardCursor::Item() const
{
    // A child the host freed may have moved another into the slot.
    if (index_ < 0 || index_ >= box_.ControlCount()) return nullptr;
    TControl* item = box_.Controls(index_);
    return IsItem(box_, *item) ? item : nullptr;
}

bool TKeyboardCursor::Step(bool forward)
{
    const bool onItem = Item() != nullptr;
    // Backwards from the box itself, the focus leaves it.
    if (!onItem && !forward) return false;
    const int count = box_.ControlCount();
    int i = onItem ? index_ : -1;
    do
        i += forward ? 1 : -1;
    while (i >= 0 && i < count && !IsItem(box_, *box_.Controls(i)));
    box_.Peer().InvalidateAll();
    if (i < 0 || i >= count) {
        index_ = -1;
        if (forward) return false;
        // Backwards, the box itself comes before its first item.
        box_.SetFocus();
        box_.NotifyAccessible(TAccessibleEvent::Focus);
        return true;
    }
    index_ = i;
    TControl* item = box_.Controls(i);
    if (item->IsWindowControl())
        static_cast<TWinControl*>(item)->SetFocus();
    else if (!box_.Focused())
        box_.SetFocus();
    box_.ScrollInView(item);
    if (!item->IsWindowControl()) box_.NotifyAccessible(TAccessibleEvent::Focus, item);
    return true;
}

bool TKeyboardCursor::Click()
{
    TControl* item = Item();
    if (!item || item->IsWindowControl()) return false;
    item->Click();
    return true;
}

void TKeyboardCursor::Entered(const TWinControl& child)
{
    for (int i = 0; i < box_.ControlCount(); ++i)
        if (box_.Controls(i) == &child) index_ = i;
}

void TKeyboardCursor::FollowCaret(const TControl* on)
{
    const TControl* had = Item();
    if (had && (had == on || had->IsWindowControl())) return;
    const int before = index_;
    index_ = -1;
    if (on && !on->IsWindowControl())
        for (int i = 0; i < box_.ControlCount(); ++i)
            if (box_.Controls(i) == on) index_ = i;
    if (!Item()) index_ = -1;
    if (index_ == before) return;
    box_.Peer().InvalidateAll();
    if (TControl* item = Item()) box_.NotifyAccessible(TAccessibleEvent::Focus, item);
}

void TKeyboardCursor::Paint(TPaintCanvas& canvas, const TRect& clientRect) const
{
    TControl* item = Item();
    if (!item || item->IsWindowControl() || !box_.Focused()) return;
    const TPoint offset = box_.ScrollOffset();
    const TRect r = item->BoundsRect();
    const TRect frame{r.left - offset.x - 1, r.top - offset.y - 1, r.right - offset.x + 1, r.bottom - offset.y + 1};
    if (!frame.Intersects(clientRect)) return;
    canvas.BeginControl(frame);
    canvas.DrawFocusRect({0, 0, frame.Width(), frame.Height()});
    canvas.EndControl();
}

TControl* TScrivet::FocusedItem() const { return cursor_->Item(); }

void TScrivet::ChildEntered(TWinControl& child)
{
    cursor_->Entered(child);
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
    cursor_->Paint(canvas, clientRect);
}

}  // namespace scrivet
