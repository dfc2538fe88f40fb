// The form's window: paints the form's windowless children, hands its mouse
// events to the form, and turns the desktop's close request into the form's Close.
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/window_peer.h"

namespace {
class FormWidget : public QWidget {
public:
    QtWindowPeer* peer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override { peer->PaintSurface(this, event->rect()); }
    void mousePressEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Press); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::DoublePress); }
    void mouseReleaseEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Release); }
    void mouseMoveEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Move); }
    void closeEvent(QCloseEvent* e) override
    {
        // The form hides itself, so both ways of closing take one road.
        e->ignore();
        peer->RunEvent([](TWinControl& form) { static_cast<TForm&>(form).Close(); });
    }
};

class FormPeer : public QtPeer<TWindowPeer> {
public:
    FormPeer(TForm& form, FormWidget* widget) : QtPeer(form, widget) { widget->peer = this; }
};
}  // namespace

std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) { return std::make_unique<FormPeer>(form, new FormWidget); }
