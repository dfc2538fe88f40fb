#include <scrivet/platform/graphics/render.h>

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRegion>
#include <QSaveFile>
#include <filesystem>

#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
// A file is replaced only once the whole picture is written, so a failed write
// or close (a full disk) leaves neither a partial picture nor a lost older one.
// What is no plain file (a device, a pipe) is written to in place, and its
// failures are seen too.
bool WritePng(const QImage& image, const std::string& path)
{
    const QString name = QString::fromStdString(path);
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)) return false;
        QImageWriter writer(&file, "png");
        const bool written = writer.write(image) && file.flush();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "png");
    // The flush is checked here: the commit would not see a failure of its own.
    if (!writer.write(image) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}  // namespace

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
    return WritePng(image, path);
}

}  // namespace scrivet
