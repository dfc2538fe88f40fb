#pragma once
// Painting a window control into an offscreen image, with or without a display.

#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class TWinControl;

// Paints what a window control shows in its client area now, children included,
// into an image that is then thrown away: one repaint of the visible area.
SCRIVET_API void RenderClientArea(TWinControl& control);

// Writes a picture of the whole window, frame and children included, as a PNG.
// It is painted band by band into the picture, each band asking only for what
// lies in it, so time and memory follow the picture's size; the window need not
// be shown. At a scale above 1 the picture has that many device pixels to a
// window pixel, drawn as a screen of that density draws it: text and lines at
// device resolution, bitmaps smoothly scaled. False when the file cannot be
// written or the window has no size.
SCRIVET_API bool SaveWindowPicture(TWinControl& control, const std::string& path, int scale = 1);

}  // namespace scrivet
