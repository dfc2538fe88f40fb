// The plain window of a window control: paints its windowless children and
// hands its mouse events to the control.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include "platform/qt/window_peer.h"

namespace {
class SurfaceWidget : public QWidget {
public:
    QtWindowPeer* peer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override { peer->PaintSurface(this, event->rect()); }
    void mousePressEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Press); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::DoublePress); }
    void mouseReleaseEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Release); }
    void mouseMoveEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Move); }
};

class SurfacePeer : public QtPeer<TWindowPeer> {
public:
    SurfacePeer(TWinControl& control, SurfaceWidget* widget) : QtPeer(control, widget) { widget->peer = this; }
};
}  // namespace

std::unique_ptr<TWindowPeer> CreateWindowPeer(TWinControl& control)
{
    return std::make_unique<SurfacePeer>(control, new SurfaceWidget);
}
