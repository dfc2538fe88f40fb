#pragma once
// The speed button: a windowless button showing a glyph. It looks raised, and
// pressed while the left button is held on it; every press of a double click
// makes a click of its own.
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/graphiccontrol.h>
#include <scrivet/platform/graphics/bitmap.h>

namespace scrivet {

class SCRIVET_API TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    // A page's item of that size, owned by the window it then joins (see
    // TControl's constructor of that kind).
    TSpeedButton(TComponent* owner, TListedOnJoin listed, int width, int height);
    const char* ClassName() const override { return "TSpeedButton"; }

    // The glyph bitmap holds NumGlyphs images of equal width side by side: the
    // first shows normally, the second while the button is disabled. The
    // colour of its bottom-left pixel is see-through.
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return numGlyphs_; }
    // 1 to 4; other values are ignored.
    void SetNumGlyphs(int count);

    // The glyph drawn at this percentage of its size, smoothly scaled.
    int GlyphZoom() const { return glyphZoom_; }
    void SetGlyphZoom(int percent);

    // Shown pressed: the left button went down on it and the mouse is over it.
    bool Pressed() const { return held_ && over_; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool ClicksOnEveryPress() const override { return true; }
    void Paint(TPaintCanvas& canvas) override;

private:
    void SetLook(bool held, bool over);

    TBitmap glyph_;
    int numGlyphs_ = 1;
    int16_t glyphZoom_ = 100;
    bool held_ = false;
    bool over_ = false;
};

}  // namespace scrivet
