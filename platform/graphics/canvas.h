#pragma once
// Canvases: a font and the text measures in it; a paint canvas also draws.
#include <optional>
#include <string_view>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>
#include <scrivet/platform/graphics/font.h>

namespace scrivet {

class TBitmap;
class TControl;
class TPicture;

class SCRIVET_API TCanvas {
public:
    virtual ~TCanvas() = default;

    const TFont& Font() const { return font_; }
    TFont& Font() { return font_; }
    void SetFont(const TFont& font) { font_ = font; }

    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

private:
    TFont font_;
};

// A canvas bound to a control, measuring text for it.
class SCRIVET_API TControlCanvas : public TCanvas {
public:
    TControl* Control() const { return control_; }
    void SetControl(TControl* control) { control_ = control; }

private:
    TControl* control_ = nullptr;
};

// The canvas a windowless control paints on. Coordinates are the control's own
// between BeginControl and EndControl, and drawing is clipped to it.
class SCRIVET_API TPaintCanvas : public TCanvas {
public:
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width; }

    // One-pixel edges just inside r: the top and left in one colour, the bottom
    // and right in the other.
    void Frame3D(const TRect& r, TColor topLeft, TColor bottomRight);

    virtual void BeginControl(const TRect& clientRect) = 0;
    virtual void EndControl() = 0;

    virtual void FillRect(const TRect& rect) = 0;
    // Text with its top-left corner at (x, y), in the canvas font.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // The source part of the bitmap with its top-left corner at (x, y); pixels
    // of the see-through colour, when one is given, leave the canvas as it was.
    virtual void DrawBitmap(int x, int y, const TBitmap& bitmap, const TRect& source,
                            std::optional<TColor> seeThrough) = 0;
    // The same, the source part scaled smoothly to fill rect.
    virtual void StretchDrawBitmap(const TRect& rect, const TBitmap& bitmap, const TRect& source,
                                   std::optional<TColor> seeThrough) = 0;
    // The picture scaled to fill rect, smoothly when its size differs.
    virtual void StretchDraw(const TRect& rect, const TPicture& picture) = 0;
    // The dotted frame just inside rect that marks where the keyboard is.
    virtual void DrawFocusRect(const TRect& rect) = 0;

private:
    TColor brushColor_ = clWhite;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
};

}  // namespace scrivet
