#pragma once
#include <functional>

class TComponent;

// The plain event: only the object that raised it.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
