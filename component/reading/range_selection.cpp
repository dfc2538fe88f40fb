// The mouse beyond the words' own presses: a press gives the box the focus, a
// drag from one word to another or Shift and a click selects the words
// between, and a press beside every word clears the selection (and starts a
// selection by character, see caret_browsing.cpp).
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>

namespace scrivet {

int TScrivet::WordIndexAt(TPoint point) const
{
    const TControl* target = ControlAtPos(point);
    if (!target || typeid(*target) != typeid(TSILabel) || target->Tag() > 0) return -1;
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i) == target) return i;
    return -1;
}

void TScrivet::MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y)
{
    const bool press = message == TMouseMessage::Press || message == TMouseMessage::DoublePress;
    // Before the press is dispatched: a handler it raises may free the box.
    if (press && TabStop() && !Focused()) SetFocus();
    const TPoint offset = ScrollOffset();
    const TPoint point{x + offset.x, y + offset.y};
    const bool left = button == mbLeft;
    const bool onNothing = press && left && !ControlAtPos(point);
    int released = -1;
    if (press && left) {
        pressedWord_ = message == TMouseMessage::Press ? WordIndexAt(point) : -1;
        dragged_ = false;
        dragShown_.clear();
        dragOver_ = -1;
        if (pressedWord_ >= 0 && !shift.Contains(ssShift)) anchorWord_ = pressedWord_;
    }
    const bool dragging = message == TMouseMessage::Move && shift.Contains(ssLeft) && pressedWord_ >= 0;
    if (dragging) dragged_ = true;
    if (message == TMouseMessage::Release && left) released = WordIndexAt(point);

    // The words' own presses and clicks run first, exactly as without this.
    std::shared_ptr<const bool> alive = AliveFlag();
    const unsigned page = page_;
    TScrollBox::MouseMessage(message, button, shift, x, y);
    if (!*alive || page != page_) return;
    // The caret and the text selection take their part after the words'.
    CaretMouse(message, button, shift, point);

    if (onNothing) {
        ClearSelection();
        return;
    }
    if (dragging) {
        ShowDragTo(WordIndexAt(point));
        return;
    }
    if (message != TMouseMessage::Release || !left) return;
    const int pressed = pressedWord_;
    pressedWord_ = -1;
    // What the drag showed goes; the range below selects for good.
    ShowDragTo(pressed);
    if (pressed < 0 || released < 0) return;
    // A range needs the pointer to have moved: a release elsewhere with no
    // move between stays the words' own affair.
    if (released != pressed && dragged_)
        SelectRange(pressed, released);
    else if (released == pressed && shift.Contains(ssShift) && anchorWord_ >= 0 && anchorWord_ != pressed)
        SelectRange(anchorWord_, pressed);
    else
        return;
    OfferSelection();
}

void TScrivet::ShowDragTo(int word)
{
    if (word < 0 || word == dragOver_) return;
    dragOver_ = word;
    RepaintAllLater();
    for (int i : dragShown_)
        if (auto* label = dynamic_cast<TSILabel*>(Controls(i))) label->SetSelected(false);
    dragShown_.clear();
    // The pressed word is the words' own: its press toggled it already.
    const int pressed = pressedWord_ >= 0 ? pressedWord_ : word;
    for (int i = std::min(pressed, word); i <= std::max(pressed, word); ++i) {
        auto* label = dynamic_cast<TSILabel*>(Controls(i));
        if (i == pressed || !label || label->Tag() > 0 || label->Selected()) continue;
        label->SetSelected(true);
        if (label->Selected()) dragShown_.push_back(i);
    }
}

}  // namespace scrivet
