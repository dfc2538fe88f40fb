#include "platform/render.h"

#include <QImage>

#include "platform/qt/window_peer.h"

void RenderClientArea(TWinControl& control)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&control.Peer());
    QWidget* surface = peer ? peer->Container() : nullptr;
    if (!surface || surface->width() <= 0 || surface->height() <= 0) return;
    QImage image(surface->size(), QImage::Format_RGB32);
    surface->render(&image);
}
