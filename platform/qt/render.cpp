#include <scrivet/platform/graphics/render.h>

#include <QImage>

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

}  // namespace scrivet
