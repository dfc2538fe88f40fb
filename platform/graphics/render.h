#pragma once
// Painting a window control into an offscreen image, with or without a display.

#include <functional>
#include <string>
#include <vector>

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

// A sheet of paper a PDF or a printer takes: its name ("A4", "Letter", "A5",
// "Legal", "A3") and the margin on every side, in millimetres.
struct SCRIVET_API TPaperSize {
    std::string name = "A4";
    int marginMillimetres = 15;
};
// Whether the paper's name is one the platform knows.
SCRIVET_API bool KnownPaperSize(const std::string& name);
// The width and height inside the margins, in window pixels (96 to the inch).
SCRIVET_API int PaperContentWidth(const TPaperSize& paper);
SCRIVET_API int PaperContentHeight(const TPaperSize& paper);

// Writes the window's client area as a PDF on sheets of that paper, one sheet
// for each stretch from one of pageTops (window pixels from the top, rising,
// the first 0) to the next or the area's end, at 96 window pixels to the
// inch; text stays text. The file is replaced only once written; false when
// it cannot be.
SCRIVET_API bool SaveWindowPdf(TWinControl& control, const std::string& path, const TPaperSize& paper,
                               const std::vector<int>& pageTops);
// What to print on sheets whose inside is that size (window pixels): the
// control whose client area is printed, laid out for that width, and where
// each sheet starts in it; none to print nothing.
using TPrintLayout = std::function<TWinControl*(int contentWidth, int contentHeight, std::vector<int>& pageTops)>;
// Prints on the printer the user chooses in the desktop's print dialog, over
// the window; false when the user cancelled or nothing printed.
SCRIVET_API bool PrintWithDialog(TWinControl& window, const std::string& title, const TPrintLayout& layOut);

}  // namespace scrivet
