#include <scrivet/platform/controls/speedbutton.h>

#include <algorithm>

#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 25, 25); }

TSpeedButton::TSpeedButton(TComponent* owner, TListedOnJoin listed, int width, int height)
    : TGraphicControl(owner, listed)
{
    TakeSize(width, height);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph)
{
    glyph_ = glyph;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int count)
{
    // The lower limit also keeps the division by numGlyphs_ in Paint away from zero.
    if (count < 1 || count > 4 || count == numGlyphs_) return;
    numGlyphs_ = count;
    Invalidate();
}

void TSpeedButton::SetLook(bool held, bool over)
{
    bool wasPressed = Pressed();
    held_ = held;
    over_ = over;
    if (Pressed() != wasPressed) Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState, int, int)
{
    if (button == mbLeft) SetLook(true, true);
}

void TSpeedButton::MouseMove(TShiftState, int x, int y)
{
    // Dragging off the button keeps held_ set, so the pressed look returns when the pointer comes
    // back.
    if (held_) SetLook(true, TRect{0, 0, Width(), Height()}.Contains({x, y}));
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState, int, int)
{
    if (button == mbLeft) SetLook(false, false);
}

void TSpeedButton::SetGlyphZoom(int percent)
{
    // The upper limit keeps the value within int16_t.
    glyphZoom_ = static_cast<int16_t>(std::clamp(percent, 1, 1000));
    Invalidate();
}

void TSpeedButton::Paint(TPaintCanvas& canvas)
{
    const TRect outer{0, 0, Width(), Height()};
    const TRect inner{1, 1, Width() - 1, Height() - 1};
    canvas.SetBrushColor(clBtnFace);
    canvas.FillRect(outer);
    const bool pressed = Pressed();
    if (pressed) {
        canvas.Frame3D(outer, clWindowFrame, clBtnHighlight);
        canvas.Frame3D(inner, clBtnShadow, clBtnFace);
    } else {
        canvas.Frame3D(outer, clBtnHighlight, clWindowFrame);
        canvas.Frame3D(inner, clBtnFace, clBtnShadow);
    }
    if (glyph_.Empty()) return;
    const int imageWidth = glyph_.Width() / numGlyphs_;
    const int image = !Enabled() && numGlyphs_ >= 2 ? 1 : 0;
    // A 64 by 16 glyph of 4 images has images 16 wide; the disabled one is taken from x 16 to 32.
    const TRect source{image * imageWidth, 0, (image + 1) * imageWidth, glyph_.Height()};
    // Pressed, the glyph moves down and right by a pixel, as if pushed in.
    const int shift = pressed ? 1 : 0;
    const TColor seeThrough = glyph_.Pixel(0, glyph_.Height() - 1);
    if (glyphZoom_ != 100) {
        // At 150 percent an image 16 wide becomes 24; in a button 25 wide it starts at x 0, or at
        // 1 when pressed.
        const int width = imageWidth * glyphZoom_ / 100;
        const int height = glyph_.Height() * glyphZoom_ / 100;
        const int x = (Width() - width) / 2 + shift;
        const int y = (Height() - height) / 2 + shift;
        canvas.StretchDrawBitmap({x, y, x + width, y + height}, glyph_, source, seeThrough);
        return;
    }
    const int x = (Width() - imageWidth) / 2 + shift;
    const int y = (Height() - glyph_.Height()) / 2 + shift;
    canvas.DrawBitmap(x, y, glyph_, source, seeThrough);
}

}  // namespace scrivet
