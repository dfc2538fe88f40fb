#pragma once
// Real native input, sent to a window control's native window as the desktop
// would send it: for tests and for programs that drive themselves headless.
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>

namespace scrivet {

class TWinControl;

// One mouse message at a point of the control's client area; it travels the
// same way as a message from the mouse, through the native window. It moves no
// keyboard focus: the toolkit gives focus on a click only for the desktop's own.
SCRIVET_API void SendNativeMouse(TWinControl& control, TMouseMessage message, TMouseButton button, TShiftState shift,
                                 int x, int y);
// A press and release of the button at the point.
SCRIVET_API void SendNativeClick(TWinControl& control, TMouseButton button, int x, int y);
// Scrolls the wheel by a number of notches (positive: towards the user).
SCRIVET_API void SendNativeWheel(TWinControl& control, int notches, int x, int y);

}  // namespace scrivet
