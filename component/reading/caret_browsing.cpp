// Caret browsing and the text selection on the box: F7 and the caret keys, the
// mouse's clicks and drags by character, and a reader's caret.
#include <algorithm>
#include <cstdlib>

#include <scrivet/component/reading/caret.h>
#include <scrivet/component/reading/keyboard_cursor.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/reading/text_selection.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/controls/timer.h>
#include <scrivet/platform/core/desktop_metrics.h>

namespace scrivet {

namespace {
// How far the pointer may stray between the clicks of a triple click.
constexpr int ClickSlop = 4;
// How often a drag held past the view's edge scrolls on, in milliseconds.
constexpr int DragScrollInterval = 50;
}  // namespace

// Made at first use, even from const methods, hence the const_cast: the caret scrolls and repaints
// the box. CaretBrowsing and CaretOffset look at caret_ itself, so merely asking does not create
// one.
TCaret& TScrivet::Caret() const
{
    if (!caret_) caret_ = std::make_unique<TCaret>(const_cast<TScrivet&>(*this));
    return *caret_;
}

TTextSelection& TScrivet::TextSel() const
{
    if (!textSelection_) textSelection_ = std::make_unique<TTextSelection>();
    return *textSelection_;
}

bool TScrivet::CaretBrowsing() const { return caret_ && caret_->Browsing(); }

void TScrivet::SetCaretBrowsing(bool value)
{
    if (value == CaretBrowsing()) return;
    Caret().SetBrowsing(value);
    // Only switching on is announced, so that a listening reader learns where the caret stands.
    if (value) NotifyAccessible(TAccessibleEvent::CaretMoved);
}

void TScrivet::Scrolled()
{
    if (caret_) caret_->FollowView();
}

int TScrivet::CaretOffset() const { return caret_ ? caret_->Offset() : 0; }

void TScrivet::SetCaretOffset(int offset)
{
    // The selection goes first, since a caret placed by offset alone does not extend it. CaretKey
    // calls MoveTo directly for that reason.
    ClearTextSelection();
    Caret().MoveTo(offset);
}

TTextRange TScrivet::TextSelection() const { return textSelection_ ? textSelection_->Range() : TTextRange{}; }

// The caret goes to the focus end, which may lie before the anchor, so a following Shift and caret
// key carries on from there with the anchor unmoved.
void TScrivet::SelectText(int anchor, int focus)
{
    const int size = ReadingText().Size();
    anchor = std::clamp(anchor, 0, size);
    focus = std::clamp(focus, 0, size);
    TextSel().Set(anchor, focus);
    Caret().MoveTo(focus);
    TextSelectionChanged();
}

void TScrivet::ClearTextSelection()
{
    // An empty selection returns early, without a repaint or an event.
    if (!textSelection_ || textSelection_->Empty()) return;
    textSelection_->Clear();
    TextSelectionChanged();
}

void TScrivet::TextSelectionChanged()
{
    RepaintAllLater();
    NotifyAccessible(TAccessibleEvent::SelectionChanged);
}

void TScrivet::CaretReached(int offset)
{
    const TReaderText& text = ReadingText();
    // At the very end of the text there is no run to ask for. There, and on plain text, the
    // keyboard cursor is given null.
    const int run = offset < text.Size() ? text.RunAt(offset) : -1;
    const TControl* on = run >= 0 && text.IsObject(run) ? text.Run(run).control : nullptr;
    cursor_->FollowCaret(on);
}

bool TScrivet::SetAccessibleCaret(int offset)
{
    // Browsing is switched on first, because MoveTo reports to CaretReached only while it is on.
    SetCaretBrowsing(true);
    SetCaretOffset(offset);
    return true;
}

bool TScrivet::SetAccessibleTextSelection(TTextRange range)
{
    SelectText(range.start, range.end);
    return true;
}

void TScrivet::DragTextTo(TPoint client)
{
    TTextSelection& selection = TextSel();
    // Kept in view coordinates for the timer, which calls this again with the same point while the
    // pointer rests.
    selection.dragPoint = client;
    // Past the top or the bottom the page scrolls under the pointer, and goes
    // on scrolling while the pointer stays there.
    const int over = client.y < 0 ? client.y : client.y > ClientHeight() ? client.y - ClientHeight() : 0;
    TControlScrollBar& vert = VertScrollBar();
    if (over != 0) vert.SetPosition(vert.Position() + over);
    // Read after the scroll above, so that the point is matched to the text now under it. The
    // clamp keeps y within the view, 0 to 299 in that example.
    const TPoint scroll = ScrollOffset();
    const TPoint at{client.x + scroll.x, std::clamp(client.y, 0, ClientHeight() - 1) + scroll.y};
    SelectText(selection.Anchor(), ReadingText().OffsetAt(at));
    if (over == 0) {
        // Back inside the view, the timer is stopped but kept for the next time.
        if (selection.dragScroll) selection.dragScroll->SetEnabled(false);
        return;
    }
    if (!selection.dragScroll) {
        selection.dragScroll = std::make_unique<TTimer>(nullptr);
        selection.dragScroll->SetInterval(DragScrollInterval);
        selection.dragScroll->SetOnTimer([this](TComponent*) { DragTextTo(TextSel().dragPoint); });
    }
    selection.dragScroll->SetEnabled(true);
}

// Returns true when the key was used up. Outside caret browsing that is F7 alone, and with Ctrl or
// Alt not even that.
bool TScrivet::CaretKey(uint16_t key, TShiftState shift)
{
    if (key == VK_F7) {
        if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
        SetCaretBrowsing(!CaretBrowsing());
        return true;
    }
    if (!CaretBrowsing()) return false;
    TCaret& caret = Caret();
    const int from = caret.Offset();
    // from is read before this and the selection is set before MoveTo, so an extension starts
    // where the caret stood before the key.
    const int to = caret.Target(key, shift);
    if (to < 0) return false;
    const bool vertical = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
    TTextSelection& selection = TextSel();
    if (shift.Contains(ssShift)) {
        // From offset 10, Shift and Right selects 10 to 11; pressed again, the anchor stays at 10
        // and the selection reaches 12.
        selection.Set(selection.Empty() ? from : selection.Anchor(), to);
        TextSelectionChanged();
    } else if (!selection.Empty()) {
        selection.Clear();
        TextSelectionChanged();
    }
    caret.MoveTo(to, vertical);
    return true;
}

// Handles press, double press, drag and release. The point comes in page coordinates, so a drag
// takes the scroll offset off before passing it to DragTextTo.
void TScrivet::CaretMouse(TMouseMessage message, TMouseButton button, TShiftState shift, TPoint point)
{
    if (message == TMouseMessage::Move) {
        // The left button must still be down, so a drag whose release never arrived here does not
        // go on selecting.
        if (!textSelection_ || !textSelection_->dragging || !shift.Contains(ssLeft)) return;
        const TPoint scroll = ScrollOffset();
        DragTextTo({point.x - scroll.x, point.y - scroll.y});
        return;
    }
    if (button != mbLeft) return;
    if (message == TMouseMessage::Release) {
        if (!textSelection_ || !textSelection_->dragging) return;
        textSelection_->dragging = false;
        // Without this the timer would go on scrolling and selecting after the button is up.
        if (textSelection_->dragScroll) textSelection_->dragScroll->SetEnabled(false);
        if (!textSelection_->Empty()) OfferSelection();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    TTextSelection& selection = TextSel();
    if (message == TMouseMessage::DoublePress) {
        // Noted before the word is looked up, so a double press that selects nothing can still
        // lead to a triple one.
        selection.doubleClickAt = now;
        selection.doubleClickPoint = point;
        const TReaderText& text = ReadingText();
        const int run = text.RunOf(ControlAtPos(point));
        if (run < 0 || text.IsObject(run)) return;
        SelectText(text.RunStart(run), text.RunEnd(run));
        OfferSelection();
        return;
    }
    const bool triple = now - selection.doubleClickAt < std::chrono::milliseconds(DoubleClickTime()) &&
                        std::abs(point.x - selection.doubleClickPoint.x) <= ClickSlop &&
                        std::abs(point.y - selection.doubleClickPoint.y) <= ClickSlop;
    // The stamp is used up by any single press, so a fourth quick click counts as a new first one.
    selection.doubleClickAt = {};
    if (triple) {
        const TReaderText& text = ReadingText();
        const int row = text.RowAt(point.y);
        if (row < 0) return;
        SelectText(text.RowStart(row), text.RowEnd(row));
        OfferSelection();
        return;
    }
    const bool extend = shift.Contains(ssShift) && CaretBrowsing();
    const bool betweenCharacters = !ControlAtPos(point);
    // Outside caret browsing a press on a control only drops the selection and leaves the caret
    // alone.
    if (!extend && !CaretBrowsing() && !betweenCharacters) {
        ClearTextSelection();
        return;
    }
    const int offset = ReadingText().OffsetAt(point);
    // With the caret at 5 and nothing selected, a Shift click at 20 selects 5 to 20; with a
    // selection its anchor is kept. A plain press uses one offset for both ends, which just places
    // the caret.
    const int anchor = extend ? (selection.Empty() ? CaretOffset() : selection.Anchor()) : offset;
    // Only a press that hits no control starts a drag; one on a word places the caret, and later
    // moves are ignored.
    selection.dragging = betweenCharacters;
    SelectText(anchor, offset);
}

}  // namespace scrivet
