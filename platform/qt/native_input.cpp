/*
 * Builds Qt mouse and wheel events for a control and delivers them straight to its native widget.
 * The control's peer gives the container widget that receives the event, and client coordinates
 * are shifted by the peer's client origin to suit it. A control without a Qt peer or container
 * gets no event. Delivery is synchronous, so the widget's handlers have run by the time a call
 * returns.
 */
#include <scrivet/platform/core/native_input.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <scrivet/platform/core/wincontrol.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
Qt::MouseButton ToQt(TMouseButton button)
{
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

QWidget* Target(TWinControl& control)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&control.Peer());
    return peer ? peer->Container() : nullptr;
}

// A point of the control's client area in its native window.
QPointF Local(TWinControl& control, int x, int y)
{
    // Dereferences the peer unchecked, so callers first make sure that Target gave a widget.
    return QPointF(QPoint(x, y) + QtWindowPeer::FromPeer(&control.Peer())->ClientOrigin());
}
}  // namespace

void SendNativeMouse(TWinControl& control, TMouseMessage message, TMouseButton button, TShiftState shift, int x,
                     int y)
{
    QWidget* widget = Target(control);
    if (!widget) return;
    Qt::MouseButton qtButton = ToQt(button);
    Qt::MouseButtons held;
    if (shift.Contains(ssLeft)) held |= Qt::LeftButton;
    if (shift.Contains(ssRight)) held |= Qt::RightButton;
    if (shift.Contains(ssMiddle)) held |= Qt::MiddleButton;
    Qt::KeyboardModifiers modifiers;
    if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
    if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
    QEvent::Type type = QEvent::MouseMove;
    switch (message) {
    case TMouseMessage::Press: type = QEvent::MouseButtonPress; held |= qtButton; break;
    case TMouseMessage::DoublePress: type = QEvent::MouseButtonDblClick; held |= qtButton; break;
    // Qt's held buttons describe the state after the event: releasing mbLeft with ssLeft in shift
    // leaves none held, while a press adds its own button.
    case TMouseMessage::Release: type = QEvent::MouseButtonRelease; held &= ~qtButton; break;
    // A move has no causing button, so the button argument is ignored and only shift tells of a
    // drag.
    case TMouseMessage::Move: qtButton = Qt::NoButton; break;
    }
    QPointF local = Local(control, x, y);
    QMouseEvent event(type, local, widget->mapToGlobal(local), qtButton, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

void SendNativeClick(TWinControl& control, TMouseButton button, int x, int y)
{
    SendNativeMouse(control, TMouseMessage::Press, button, {}, x, y);
    SendNativeMouse(control, TMouseMessage::Release, button, {}, x, y);
}

void SendNativeWheel(TWinControl& control, int notches, int x, int y)
{
    QWidget* widget = Target(control);
    if (!widget) return;
    QPointF local = Local(control, x, y);
    // Qt counts 120 to a wheel notch, positive away from the user; 2 notches here give -240, which
    // scrolls down.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace scrivet
