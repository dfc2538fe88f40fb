#pragma once
#include <QPainter>

#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

// The paint canvas over a painter of the window being painted.
class QtPaintCanvas : public TPaintCanvas {
public:
    QtPaintCanvas(QPainter& painter, const QPalette& palette) : painter_(painter), palette_(palette) {}

    void BeginControl(const TRect& clientRect) override;
    void EndControl() override;
    void FillRect(const TRect& rect) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void DrawBitmap(int x, int y, const TBitmap& bitmap, const TRect& source,
                    std::optional<TColor> seeThrough) override;
    void StretchDrawBitmap(const TRect& rect, const TBitmap& bitmap, const TRect& source,
                           std::optional<TColor> seeThrough) override;
    void StretchDraw(const TRect& rect, const TPicture& picture) override;
    void DrawFocusRect(const TRect& rect) override;

private:
    // Device pixels to a pixel of the window.
    qreal DeviceScale() const;

    QPainter& painter_;
    const QPalette& palette_;
};

}  // namespace scrivet
