/*
 * Draws a picture and keeps the control in step with it. The picture reports its changes through
 * the callback SetUp installs, which refits the bounds and then asks for a repaint.
 */
#include <scrivet/platform/controls/image.h>

#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) { SetUp(); }

TImage::TImage(TComponent* owner, TListedOnJoin listed) : TGraphicControl(owner, listed) { SetUp(); }

void TImage::SetUp()
{
    SetBounds(0, 0, 105, 105);
    picture_.SetOnChange([this] { PictureChanged(); });
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToPicture();
}

void TImage::SetStretch(bool stretch)
{
    if (stretch == stretch_) return;
    stretch_ = stretch;
    Invalidate();
}

void TImage::PictureChanged()
{
    FitToPicture();
    Invalidate();
}

void TImage::FitToPicture()
{
    // A picture without a size leaves the bounds as they were, so the control does not collapse to
    // nothing.
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::Paint(TPaintCanvas& canvas)
{
    // Unstretched, the target is the picture's own size from the top left, whatever the control's
    // size.
    if (stretch_)
        canvas.StretchDraw({0, 0, Width(), Height()}, picture_);
    else
        canvas.StretchDraw({0, 0, picture_.Width(), picture_.Height()}, picture_);
}

}  // namespace scrivet
