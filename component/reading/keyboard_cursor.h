#pragma once
// The keyboard cursor: the entry marker, icon, table or link that Tab and
// Shift+Tab step to in text order, and Return and Space act on. The box holds
// one and draws its dotted frame while it has the focus.
#include <scrivet/platform/base/types.h>

namespace scrivet {

class TControl;
class TPaintCanvas;
class TScrivet;
class TWinControl;

class TKeyboardCursor {
public:
    explicit TKeyboardCursor(TScrivet& box) : box_(box) {}

    // The item the cursor is on, or none.
    TControl* Item() const;
    // The child index of the cursor's item; -1 for none. A rebuilt page that
    // holds the same items at the same indexes may put it back.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    void Clear() { index_ = -1; }
    // Tab's step to the next item (or Shift+Tab's to the one before); false
    // when the focus leaves the box instead.
    bool Step(bool forward);
    // Return or Space: clicks the item the cursor is on; false for none or a table.
    bool Click();
    // A child control of the box took the focus: the cursor goes to it.
    void Entered(const TWinControl& child);
    // The caret came onto this item's object character (none for text): the
    // cursor follows onto a marker or an icon and leaves the item it had.
    void FollowCaret(const TControl* on);
    void Paint(TPaintCanvas& canvas, const TRect& clientRect) const;

private:
    TScrivet& box_;
    int index_ = -1;
};

}  // namespace scrivet
