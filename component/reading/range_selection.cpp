// The mouse beyond the words' own presses: a press gives the box the focus, a
// drag from one word to another or Shift and a click selects the words
// between, and a press beside every word clears the selection (and starts a
// selection by character, see caret_browsing.cpp).
#include <scrivet/component/reading/word_selection.h>

#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>

namespace scrivet {

int TWordSelection::WordIndexAt(TPoint point) const
{
    const TControl* target = box_.ControlAtPos(point);
    if (!target || typeid(*target) != typeid(TSILabel) || target->Tag() > 0) return -1;
    for (int i = 0; i < box_.ControlCount(); ++i)
        if (box_.Controls(i) == target) return i;
    return -1;
}

TWordSelection::TMouseTake TWordSelection::Before(TMouseMessage message, TMouseButton button, TShiftState shift,
                                                  TPoint point)
{
    const bool press = message == TMouseMessage::Press || message == TMouseMessage::DoublePress;
    const bool left = button == mbLeft;
    TMouseTake take;
    take.onNothing = press && left && !box_.ControlAtPos(point);
    if (press && left) {
        pressedWord_ = message == TMouseMessage::Press ? WordIndexAt(point) : -1;
        dragged_ = false;
        dragShown_.clear();
        dragOver_ = -1;
        if (pressedWord_ >= 0 && !shift.Contains(ssShift)) anchorWord_ = pressedWord_;
    }
    take.dragging = message == TMouseMessage::Move && shift.Contains(ssLeft) && pressedWord_ >= 0;
    if (take.dragging) dragged_ = true;
    if (message == TMouseMessage::Release && left) take.released = WordIndexAt(point);
    return take;
}

bool TWordSelection::After(TMouseMessage message, TMouseButton button, TShiftState shift, TPoint point,
                           const TMouseTake& take)
{
    if (take.onNothing) {
        Clear();
        return false;
    }
    if (take.dragging) {
        ShowDragTo(WordIndexAt(point));
        return false;
    }
    if (message != TMouseMessage::Release || button != mbLeft) return false;
    const int pressed = pressedWord_;
    pressedWord_ = -1;
    // What the drag showed goes; the range below selects for good.
    ShowDragTo(pressed);
    if (pressed < 0 || take.released < 0) return false;
    // A range needs the pointer to have moved: a release elsewhere with no
    // move between stays the words' own affair.
    if (take.released != pressed && dragged_)
        SelectRange(pressed, take.released);
    else if (take.released == pressed && shift.Contains(ssShift) && anchorWord_ >= 0 && anchorWord_ != pressed)
        SelectRange(anchorWord_, pressed);
    else
        return false;
    return true;
}

void TWordSelection::PageChanged()
{
    pressedWord_ = -1;
    anchorWord_ = -1;
    dragOver_ = -1;
    dragShown_.clear();
}

void TWordSelection::ShowDragTo(int word)
{
    if (word < 0 || word == dragOver_) return;
    dragOver_ = word;
    box_.RepaintAllLater();
    for (int i : dragShown_)
        if (auto* label = dynamic_cast<TSILabel*>(box_.Controls(i))) label->SetSelected(false);
    dragShown_.clear();
    // The pressed word is the words' own: its press toggled it already.
    const int pressed = pressedWord_ >= 0 ? pressedWord_ : word;
    for (int i = std::min(pressed, word); i <= std::max(pressed, word); ++i) {
        auto* label = dynamic_cast<TSILabel*>(box_.Controls(i));
        if (i == pressed || !label || label->Tag() > 0 || label->Selected()) continue;
        label->SetSelected(true);
        if (label->Selected()) dragShown_.push_back(i);
    }
}

void TScrivet::MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y)
{
    const bool press = message == TMouseMessage::Press || message == TMouseMessage::DoublePress;
    // Before the press is dispatched: a handler it raises may free the box.
    if (press && TabStop() && !Focused()) SetFocus();
    const TPoint offset = ScrollOffset();
    const TPoint point{x + offset.x, y + offset.y};
    const TWordSelection::TMouseTake take = words_->Before(message, button, shift, point);

    // The words' own presses and clicks run first, exactly as without this.
    std::shared_ptr<const bool> alive = AliveFlag();
    const unsigned page = page_;
    TScrollBox::MouseMessage(message, button, shift, x, y);
    if (!*alive || page != page_) return;
    // The caret and the text selection take their part after the words'.
    CaretMouse(message, button, shift, point);
    if (words_->After(message, button, shift, point, take)) OfferSelection();
}

}  // namespace scrivet
