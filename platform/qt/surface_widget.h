#pragma once
// A native window that paints its control's windowless children and hands its
// mouse events to the control's mouse entry.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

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

}  // namespace scrivet
