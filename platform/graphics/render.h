#pragma once
// Paints what a window control shows in its client area now, children included,
// into an offscreen image that is then thrown away: one repaint of the visible
// area, with or without a display.

namespace scrivet {

class TWinControl;

void RenderClientArea(TWinControl& control);

}  // namespace scrivet
