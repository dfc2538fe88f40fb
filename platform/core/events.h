#pragma once
#include <functional>

namespace scrivet {

class TComponent;

// The plain event: only the object that raised it.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

}  // namespace scrivet
