#include <scrivet/platform/graphics/render.h>

#include <QImage>
#include <QRegion>

#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

void RenderClientArea(TWinControl& control)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&control.Peer());
    QWidget* surface = peer ? peer->Container() : nullptr;
    if (!surface || surface->width() <= 0 || surface->height() <= 0) return;
    QImage image(surface->size(), QImage::Format_RGB32);
    surface->render(&image);
}

bool SaveWindowPicture(TWinControl& control, const std::string& path, int scale)
{
    // Rows a band paints at once: small enough that a band's work is bounded,
    // large enough that the per-band setup does not count.
    constexpr int BandRows = 1024;
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&control.Peer());
    QWidget* window = peer ? peer->Widget() : nullptr;
    if (!window || window->width() <= 0 || window->height() <= 0) return false;
    if (scale < 1) return false;
    QImage image(window->size() * scale, QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.setDevicePixelRatio(scale);
    // A window never shown is shown for the picture alone: laid out as on the
    // screen, but with no screen image of its own and no window activated, so
    // nothing takes the focus.
    const bool hidden = !window->isVisible();
    if (hidden) {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
    }
    for (int top = 0; top < window->height(); top += BandRows) {
        const QRect band(0, top, window->width(), std::min(BandRows, window->height() - top));
        window->render(&image, band.topLeft(), QRegion(band));
    }
    if (hidden) {
        window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace scrivet
