#include <scrivet/platform/controls/bevel.h>

#include <scrivet/platform/core/wincontrol.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

TBevel::TBevel(TWinControl& owner, int left, int top, int width, int height) : TGraphicControl(&owner, ListedOnJoin)
{
    JoinParentAt(owner, left, top, width, height);
    if (ParentFont()) AssignFont(owner.Font());
}

void TBevel::SetShape(TBevelShape shape)
{
    if (shape == shape_) return;
    shape_ = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void TBevel::Paint(TPaintCanvas& canvas)
{
    // Lowered: the edge facing the light is in shadow.
    const TColor dark = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor light = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width();
    const int h = Height();
    // A line is a groove (or ridge) of two pixels: the dark one first.
    auto line = [&](const TRect& first, const TRect& second) {
        canvas.SetBrushColor(dark);
        canvas.FillRect(first);
        canvas.SetBrushColor(light);
        canvas.FillRect(second);
    };
    switch (shape_) {
    case bsBox: canvas.Frame3D({0, 0, w, h}, dark, light); break;
    case bsFrame:
        // Two outlines a pixel apart give an etched frame.
        canvas.Frame3D({1, 1, w, h}, light, light);
        canvas.Frame3D({0, 0, w - 1, h - 1}, dark, dark);
        break;
    case bsTopLine: line({0, 0, w, 1}, {0, 1, w, 2}); break;
    case bsBottomLine: line({0, h - 2, w, h - 1}, {0, h - 1, w, h}); break;
    case bsLeftLine: line({0, 0, 1, h}, {1, 0, 2, h}); break;
    case bsRightLine: line({w - 2, 0, w - 1, h}, {w - 1, 0, w, h}); break;
    case bsSpacer: break;
    }
}

}  // namespace scrivet
