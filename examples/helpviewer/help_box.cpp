/*
 * Compares the state before and after input and calls the viewer's handlers only on a change. Zoom
 * is read around the base class's wheel and key handling; hovered_ holds the last link control, a
 * bare pointer that must be forgotten when the page's controls are rebuilt.
 */
#include "help_box.h"

#include "page_links.h"
#include <scrivet/component/items/wordlabel.h>

using namespace scrivet;

bool THelpBox::WheelMessage(int notches, TShiftState shift)
{
    const int before = Zoom();
    const bool used = TScrivet::WheelMessage(notches, shift);
    TellIfZoomed(before);
    return used;
}

void THelpBox::KeyDown(uint16_t& Key, TShiftState Shift)
{
    const int before = Zoom();
    TScrivet::KeyDown(Key, Shift);
    TellIfZoomed(before);
}

void THelpBox::TellIfZoomed(int before) const
{
    if (Zoom() != before && onZoomed_) onZoomed_();
}

void THelpBox::MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y)
{
    if (message == TMouseMessage::Move) {
        // Controls lie in page coordinates: with the view scrolled down by 300, a pointer at y 10
        // looks at 310.
        const TPoint offset = ScrollOffset();
        const TControl* over = ControlAtPos({x + offset.x, y + offset.y});
        const TWordLink* link = over ? LinkOf(*over) : nullptr;
        // Plain text counts as nothing, so moving between ordinary words calls no handler.
        if (!link) over = nullptr;
        if (over != hovered_) {
            hovered_ = over;
            if (onHoverLink_) onHoverLink_(link);
        }
    }
    TScrivet::MouseMessage(message, button, shift, x, y);
}

void THelpBox::ForgetHover()
{
    hovered_ = nullptr;
}

TCursor THelpBox::CursorOver(const TControl* child) const
{
    // Hidden texts (a positive Tag) keep the box's rule: they hide on a press.
    if (const auto* word = dynamic_cast<const TSILabel*>(child); word && word->Tag() <= 0)
        return LinkOf(*word) ? crHandPoint : Cursor();
    return TScrivet::CursorOver(child);
}
