#pragma once
#include <cstdint>
#include <functional>

#include <scrivet/platform/base/types.h>

namespace scrivet {

class TComponent;

// The plain event: only the object that raised it.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
// A key pressed in a control; the handler sets Key to 0 when it used the key.
using TKeyEvent = std::function<void(TComponent* Sender, uint16_t& Key, TShiftState Shift)>;
// Something done with one item of a control's list, by its index.
using TItemEvent = std::function<void(TComponent* Sender, int Index)>;

}  // namespace scrivet
