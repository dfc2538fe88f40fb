#include <scrivet/platform/qt/paint_canvas.h>

#include <QImage>
#include <algorithm>

#include <scrivet/platform/graphics/bitmap.h>
#include <scrivet/platform/qt/colors.h>
#include <scrivet/platform/qt/picture_image.h>
#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

void QtPaintCanvas::BeginControl(const TRect& clientRect)
{
    painter_.save();
    painter_.translate(clientRect.left, clientRect.top);
    painter_.setClipRect(0, 0, clientRect.Width(), clientRect.Height(), Qt::IntersectClip);
}

void QtPaintCanvas::EndControl() { painter_.restore(); }

void QtPaintCanvas::FillRect(const TRect& rect)
{
    painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(BrushColor(), palette_));
}

void QtPaintCanvas::TextOut(int x, int y, std::string_view text)
{
    DrawText(painter_, Font(), ToQColor(Font().Color(), palette_), x, y, text);
}

void QtPaintCanvas::Line(int x1, int y1, int x2, int y2)
{
    // The end point itself is not drawn, as the platform's lines go.
    int ex = x2 == x1 ? x2 : x2 + (x2 > x1 ? -1 : 1);
    int ey = y2 == y1 ? y2 : y2 + (y2 > y1 ? -1 : 1);
    QPen pen(ToQColor(PenColor(), palette_));
    pen.setWidth(PenWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(x1, y1, ex, ey);
}

namespace {
// Makes every pixel of the key colour see-through.
void KeyOut(QImage& image, QRgb key)
{
    key &= 0xFFFFFF;
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if ((line[col] & 0xFFFFFF) == key) line[col] = 0;
    }
}
}  // namespace

void QtPaintCanvas::DrawBitmap(int x, int y, const TBitmap& bitmap, const TRect& source,
                               std::optional<TColor> seeThrough)
{
    const TBitmapPixels* pixels = bitmap.Pixels();
    if (!pixels || source.Width() <= 0 || source.Height() <= 0) return;
    // Only what can show is copied and keyed: a glyph far larger than its
    // button would otherwise cost its whole size at every paint.
    // On all four sides: a glyph centred on a smaller button starts above and
    // left of it.
    QRect part(x, y, source.Width(), source.Height());
    if (painter_.hasClipping()) part &= painter_.clipBoundingRect().toAlignedRect();
    if (part.isEmpty()) return;
    const QImage whole(reinterpret_cast<const uchar*>(pixels->argb.data()), pixels->width, pixels->height,
                       static_cast<qsizetype>(pixels->width) * 4, QImage::Format_ARGB32);
    QImage shown = whole.copy(source.left + part.left() - x, source.top + part.top() - y, part.width(), part.height());
    if (seeThrough) KeyOut(shown, ToQColor(*seeThrough, palette_).rgb());
    // On a denser screen the glyph grows smoothly, not in blocks.
    painter_.save();
    if (DeviceScale() != 1) painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(part.topLeft(), shown);
    painter_.restore();
}

void QtPaintCanvas::StretchDrawBitmap(const TRect& rect, const TBitmap& bitmap, const TRect& source,
                                      std::optional<TColor> seeThrough)
{
    const TBitmapPixels* pixels = bitmap.Pixels();
    if (!pixels || source.Width() <= 0 || source.Height() <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
    const QImage whole(reinterpret_cast<const uchar*>(pixels->argb.data()), pixels->width, pixels->height,
                       static_cast<qsizetype>(pixels->width) * 4, QImage::Format_ARGB32);
    QImage part = whole.copy(source.left, source.top, source.Width(), source.Height());
    // Keyed before it is scaled, so the see-through edge blends into what lies beneath.
    if (seeThrough) KeyOut(part, ToQColor(*seeThrough, palette_).rgb());
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(QRect(rect.left, rect.top, rect.Width(), rect.Height()), part);
    painter_.restore();
}

void QtPaintCanvas::StretchDraw(const TRect& rect, const TPicture& picture)
{
    if (picture.Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    // Scaled once to the device's pixels, so a denser screen shows it smooth and full.
    const QRect target(rect.left, rect.top, rect.Width(), rect.Height());
    const qreal scale = DeviceScale();
    if (scale == 1) {
        painter_.drawImage(target.topLeft(), ImageAtSize(*picture.Image(), target.size()));
        return;
    }
    const QSize device(qRound(target.width() * scale), qRound(target.height() * scale));
    painter_.drawImage(target, ImageAtSize(*picture.Image(), device));
}

qreal QtPaintCanvas::DeviceScale() const
{
    return painter_.device() ? painter_.device()->devicePixelRatioF() : 1;
}

void QtPaintCanvas::DrawFocusRect(const TRect& rect)
{
    if (rect.Width() < 2 || rect.Height() < 2) return;
    painter_.save();
    painter_.setPen(QPen(palette_.color(QPalette::WindowText), 1, Qt::DotLine));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    painter_.restore();
}

}  // namespace scrivet
