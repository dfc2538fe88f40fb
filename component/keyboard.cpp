// The box from the keyboard: focus on a press, scrolling keys, and the pointer
// over what a click acts on.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/scrivet.h>
#include <scrivet/component/wordlabel.h>
#include <scrivet/platform/core/keys.h>

namespace scrivet {

void TScrivet::MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y)
{
    // Before the press is dispatched: a handler it raises may free the box.
    if ((message == TMouseMessage::Press || message == TMouseMessage::DoublePress) && TabStop() && !Focused())
        SetFocus();
    TScrollBox::MouseMessage(message, button, shift, x, y);
}

void TScrivet::KeyDown(uint16_t& Key, TShiftState Shift)
{
    TControlScrollBar& vert = VertScrollBar();
    TControlScrollBar& horz = HorzScrollBar();
    const int line = LineHeight();
    const int page = std::max(1, ClientHeight() - line);
    switch (Key) {
    case VK_TAB:
        if (!StepFocusedItem(!Shift.Contains(ssShift))) return;
        break;
    case VK_RETURN:
        if (!ClickFocusedItem()) return;
        break;
    case VK_UP: vert.SetPosition(vert.Position() - line); break;
    case VK_DOWN: vert.SetPosition(vert.Position() + line); break;
    case VK_PRIOR: vert.SetPosition(vert.Position() - page); break;
    case VK_NEXT: vert.SetPosition(vert.Position() + page); break;
    case VK_SPACE:
        if (ClickFocusedItem()) break;
        vert.SetPosition(vert.Position() + (Shift.Contains(ssShift) ? -page : page));
        break;
    case VK_HOME: vert.SetPosition(0); break;
    case VK_END: vert.SetPosition(MaxCoordinate); break;
    case VK_LEFT: horz.SetPosition(horz.Position() - line); break;
    case VK_RIGHT: horz.SetPosition(horz.Position() + line); break;
    default: return;
    }
    Key = 0;
}

TCursor TScrivet::CursorOver(const TControl* child) const
{
    // A word acts on a press only while ClickEnable holds; a hidden text
    // always hides itself.
    if (child && typeid(*child) == typeid(TSILabel) && child->Tag() <= 0 && !ClickEnable()) return Cursor();
    return TScrollBox::CursorOver(child);
}

}  // namespace scrivet
