#include "platform/qt/paint_canvas.h"

#include "platform/qt/colors.h"
#include "platform/qt/picture_image.h"
#include "platform/qt/text_engine.h"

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

void QtPaintCanvas::StretchDraw(const TRect& rect, const TPicture& picture)
{
    if (picture.Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    const QSize size(rect.Width(), rect.Height());
    painter_.drawImage(QPoint(rect.left, rect.top), ImageAtSize(*picture.Image(), size));
}
