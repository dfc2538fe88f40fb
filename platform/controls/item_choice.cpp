/*
 * Tracks the current item and raises the handlers for it: the backend reports through Selecting
 * and Opening, and KeyDown turns Return into Opening.
 */
#include <scrivet/platform/controls/item_choice.h>

#include <scrivet/platform/base/keys.h>

namespace scrivet {

TItemChoice::TItemChoice(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
}

void TItemChoice::Selecting(int index)
{
    // An index outside the items counts as -1, so it clears the current item, and raises OnChange
    // only if there was one.
    if (InRange(index) == current_) return;
    current_ = InRange(index);
    // Copies, so a handler that frees this control still runs to its end.
    if (TNotifyEvent handler = onChange_) handler(this);
}

void TItemChoice::Opening(int index)
{
    if (InRange(index) < 0) return;
    if (TItemEvent handler = onOpen_) handler(this, index);
}

void TItemChoice::KeyDown(uint16_t& Key, TShiftState Shift)
{
    if (TKeyEvent handler = onKeyDown_) handler(this, Key, Shift);
    // With no current item, Return is left unconsumed.
    if (Key == VK_RETURN && current_ >= 0) {
        Key = 0;
        Opening(current_);
    }
}

}  // namespace scrivet
