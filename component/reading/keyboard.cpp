// The box from the keyboard: scrolling keys, selecting and copying, and the
// pointer over what a click acts on.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/keyboard_cursor.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/controls/popupmenu.h>

namespace scrivet {

// Zoom keys are tried first, then the caret, then the keyboard cursor and scrolling, so a key the
// caret takes never scrolls. Key is set to 0 once handled; each early return in the switch leaves
// it as it came, for others to act on.
void TScrivet::KeyDown(uint16_t& Key, TShiftState Shift)
{
    if (Shift.Contains(ssCtrl) && ZoomKey(Key)) {
        Key = 0;
        return;
    }
    if (CaretKey(Key, Shift)) {
        Key = 0;
        return;
    }
    TControlScrollBar& vert = VertScrollBar();
    TControlScrollBar& horz = HorzScrollBar();
    const int line = LineHeight();
    const int page = std::max(1, ClientHeight() - line);
    switch (Key) {
    case VK_TAB:
        if (!cursor_->Step(!Shift.Contains(ssShift))) return;
        break;
    case VK_RETURN:
        if (!cursor_->Click()) return;
        break;
    case VK_UP: vert.SetPosition(vert.Position() - line); break;
    case VK_DOWN: vert.SetPosition(vert.Position() + line); break;
    case VK_PRIOR: vert.SetPosition(vert.Position() - page); break;
    case VK_NEXT: vert.SetPosition(vert.Position() + page); break;
    case VK_SPACE:
        // Space pages only when the cursor has nothing to click, which includes standing on a
        // table.
        if (cursor_->Click()) break;
        vert.SetPosition(vert.Position() + (Shift.Contains(ssShift) ? -page : page));
        break;
    case VK_HOME: vert.SetPosition(0); break;
    case VK_END: vert.SetPosition(MaxCoordinate); break;
    case VK_LEFT: horz.SetPosition(horz.Position() - line); break;
    case VK_RIGHT: horz.SetPosition(horz.Position() + line); break;
    case VK_ESCAPE:
        ClearSelection();
        ClearTextSelection();
        break;
    case 'A':
        if (!Shift.Contains(ssCtrl)) return;
        SelectAll();
        OfferSelection();
        break;
    case 'C':
    case VK_INSERT:
        if (!Shift.Contains(ssCtrl)) return;
        CopySelection();
        break;
    case VK_APPS: OpenContextMenu(); break;
    case VK_F10:
        if (!Shift.Contains(ssShift)) return;
        OpenContextMenu();
        break;
    default: return;
    }
    Key = 0;
}

TCursor TScrivet::CursorOver(const TControl* child) const
{
    // A word acts on a press only while ClickEnable holds; a hidden text
    // always hides itself; a link is followed whatever ClickEnable says.
    if (child && typeid(*child) == typeid(TSILabel) && child->Tag() <= 0 && !ClickEnable() && !LinkOf(*child))
        return Cursor();
    return TScrollBox::CursorOver(child);
}

void TScrivet::OpenContextMenu()
{
    // The menu opens under the cursor's item, its page position less the scroll offset: top 500,
    // height 16 and offset 450 give 66. With no item, or a table, it opens one line height in from
    // the corner.
    const TControl* item = FocusedItem();
    const TPoint offset = ScrollOffset();
    const TPoint at = item && !item->IsWindowControl() ? TPoint{item->Left() - offset.x, item->Top() + item->Height() - offset.y}
                                                      : TPoint{LineHeight(), LineHeight()};
    // The menu entry holds a bare this, so it checks the flag before touching the box, which may
    // be gone by then.
    std::weak_ptr<const bool> alive = AliveFlag();
    PopupMenu(*this, at, {{"Copy", !SelectedText().empty(), [this, alive] {
                               if (auto flag = alive.lock(); flag && *flag) CopySelection();
                           }}});
}

}  // namespace scrivet
