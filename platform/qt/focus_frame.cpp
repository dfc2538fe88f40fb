#include <scrivet/platform/qt/focus_frame.h>

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace scrivet {

namespace {
double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusFrameColor(const QPalette& palette)
{
    // The highlight where it stands out from the window enough to be seen,
    // else the window's text, which always does.
    const QColor behind = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    return ContrastRatio(highlight, behind) >= 3.0 ? highlight : palette.color(QPalette::WindowText);
}

void PaintFocusFrame(QWidget& widget)
{
    // Two device pixels wide on any screen, just inside the window's edge:
    // a style's own cue may be one pixel of a colour barely off the frame's.
    QPainter painter(&widget);
    const QColor color = FocusFrameColor(widget.palette());
    const qreal d = 2.0 / widget.devicePixelRatioF();
    const QRectF r(widget.rect());
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), d), color);
    painter.fillRect(QRectF(r.left(), r.bottom() + 1 - d, r.width(), d), color);
    painter.fillRect(QRectF(r.left(), r.top(), d, r.height()), color);
    painter.fillRect(QRectF(r.right() + 1 - d, r.top(), d, r.height()), color);
}

void PaintFocusFrameInside(QWidget& window, QWidget& inner)
{
    // The part of the two device pixels that a frame thinner than them leaves
    // to the child that covers the window's middle.
    const qreal d = 2.0 / window.devicePixelRatioF();
    const QPoint at = inner.mapTo(&window, QPoint(0, 0));
    const qreal top = d - at.y(), left = d - at.x();
    const qreal right = d - (window.width() - at.x() - inner.width());
    const qreal bottom = d - (window.height() - at.y() - inner.height());
    if (top <= 0 && left <= 0 && right <= 0 && bottom <= 0) return;
    QPainter painter(&inner);
    const QColor color = FocusFrameColor(window.palette());
    const qreal w = inner.width(), h = inner.height();
    if (top > 0) painter.fillRect(QRectF(0, 0, w, top), color);
    if (bottom > 0) painter.fillRect(QRectF(0, h - bottom, w, bottom), color);
    if (left > 0) painter.fillRect(QRectF(0, 0, left, h), color);
    if (right > 0) painter.fillRect(QRectF(w - right, 0, right, h), color);
}

}  // namespace scrivet
