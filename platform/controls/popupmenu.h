#pragma once
// A popup menu of plain items.
#include <functional>
#include <string>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>

namespace scrivet {

class TWinControl;

struct SCRIVET_API TMenuItem {
    std::string Caption;
    bool Enabled = true;
    std::function<void()> OnClick;
};

// Opens the menu at a point of the control's client area and returns at once;
// the chosen item's OnClick runs later, from the message loop, unless the
// control is gone by then.
SCRIVET_API void PopupMenu(TWinControl& control, TPoint at, std::vector<TMenuItem> items);

}  // namespace scrivet
