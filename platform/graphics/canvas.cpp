/*
 * Measures text through the shared text facility and builds a bevel from filled strips.
 */
#include <scrivet/platform/graphics/canvas.h>

#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

int TCanvas::TextWidth(std::string_view text) const { return scrivet::TextWidth(font_, text); }

int TCanvas::TextHeight(std::string_view) const { return scrivet::TextHeight(font_); }

void TPaintCanvas::Frame3D(const TRect& r, TColor topLeft, TColor bottomRight)
{
    if (r.Width() <= 0 || r.Height() <= 0) return;
    SetBrushColor(topLeft);
    FillRect({r.left, r.top, r.right - 1, r.top + 1});
    FillRect({r.left, r.top, r.left + 1, r.bottom - 1});
    // The later strips own the two shared corners: for a 10 by 10 rectangle at the origin, (9, 0)
    // and (0, 9) take this colour, which also stays as the brush afterwards.
    SetBrushColor(bottomRight);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom});
    FillRect({r.right - 1, r.top, r.right, r.bottom});
}

}  // namespace scrivet
