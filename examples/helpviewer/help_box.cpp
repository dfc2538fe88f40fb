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

TCursor THelpBox::CursorOver(const TControl* child) const
{
    // Hidden texts (a positive Tag) keep the box's rule: they hide on a press.
    if (const auto* word = dynamic_cast<const TSILabel*>(child); word && word->Tag() <= 0)
        return ParsePageLink(word->CaptionView()) ? crHandPoint : Cursor();
    return TScrivet::CursorOver(child);
}
