/*
 * Ties one control to one Qt widget. Calls from the control set the widget's bounds, parent,
 * focus, cursor and so on, and do nothing once the widget is gone. Mouse, key and focus events go
 * the other way, translated to the control's own codes and delivered through RunEvent. Layout runs
 * from a zero timer or just before a paint, whichever comes first, with layoutScheduled_ shared
 * between the two.
 */
#include <scrivet/platform/qt/window_peer.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <unordered_map>

#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/qt/accessible.h>
#include <scrivet/platform/qt/colors.h>
#include <scrivet/platform/qt/paint_canvas.h>
#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

// In a mouse event, buttons holds what is still down afterwards: releasing the left button alone
// gives no ssLeft, while a left press with Ctrl gives ssCtrl and ssLeft.
TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    return shift;
}

QFont ToQFont(const TFont& font) { return font.Face().font; }

namespace {
// The keys serve only as addresses and are never dereferenced. The constructor adds an entry and
// the destructor removes it, so a peer found here has not finished being destroyed.
std::unordered_map<const QObject*, QtWindowPeer*>& PeersByWidget()
{
    static std::unordered_map<const QObject*, QtWindowPeer*> peers;
    return peers;
}
}  // namespace

// Letters and digits map by offset: Key_C is Key_A + 2, which gives 'A' + 2, 'C'. The result 0
// means no code, and ForwardKey then leaves the event unaccepted.
uint16_t KeyCodeFrom(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<uint16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint16_t>('0' + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_F7: return VK_F7;
    case Qt::Key_F10: return VK_F10;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    default: return 0;
    }
}

namespace {
Qt::CursorShape ToQtCursor(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint: return Qt::PointingHandCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crCross: return Qt::CrossCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crHourGlass: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}
}  // namespace

QtWindowPeer::QtWindowPeer(TWinControl& control, QWidget* widget)
    : control_(&control), widget_(widget), registered_(widget)
{
    PeersByWidget()[widget] = this;
    widget->installEventFilter(&focusWatch_);
}

QtWindowPeer* QtWindowPeer::FromWidget(const QObject* widget)
{
    auto found = PeersByWidget().find(widget);
    return found == PeersByWidget().end() ? nullptr : found->second;
}

bool QtWindowPeer::FocusWatch::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        peer_.RunEvent([in](TWinControl& control) { control.FocusMessage(in); });
    }
    // False lets the event go on to the widget, which still needs it for its own focus handling.
    return false;
}

QtWindowPeer::~QtWindowPeer()
{
    // Qt may have deleted the widget already, leaving widget_ null, so the entry goes by the
    // address kept in registered_ and before the early return.
    PeersByWidget().erase(registered_);
    // Cleared before hiding, which can itself send events: the methods that test control_ then
    // leave the control alone.
    control_ = nullptr;
    if (!widget_) return;
    widget_->hide();
    if (*eventDepth_ > 0)
        widget_->deleteLater();  // still inside one of its events
    else
        delete widget_.data();
}

QtWindowPeer* QtWindowPeer::FromPeer(TWindowPeer* peer) { return dynamic_cast<QtWindowPeer*>(peer); }

void QtWindowPeer::SetBounds(int left, int top, int width, int height)
{
    if (widget_) widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void QtWindowPeer::SetVisible(bool visible)
{
    if (widget_) widget_->setVisible(visible);
}

void QtWindowPeer::SetParentPeer(TWindowPeer* parent)
{
    if (!widget_) return;
    QtWindowPeer* p = FromPeer(parent);
    // Qt's setParent hides the widget and moves it to (0, 0), so the geometry is saved first and a
    // visible control shown again. Visibility is asked of the control, as a widget under a hidden
    // parent reports itself invisible. With no parent it stays hidden.
    QRect geometry = widget_->geometry();
    bool visible = control_ && control_->Visible();
    widget_->setParent(p ? p->Container() : nullptr);
    widget_->setGeometry(geometry);
    if (p && visible) widget_->show();
}

void QtWindowPeer::SetEnabled(bool enabled)
{
    if (widget_) widget_->setEnabled(enabled);
}

void QtWindowPeer::SetCaption(const std::string& caption)
{
    if (widget_ && widget_->isWindow()) widget_->setWindowTitle(DecodeText(caption));
}

void QtWindowPeer::SetTabStop(bool tabStop)
{
    // A window is reached by Tab and by a click, or by neither; a click on one
    // that is no tab stop leaves focus where it was.
    if (widget_) widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void QtWindowPeer::SetAccessibleName(const std::string& name)
{
    if (widget_) widget_->setAccessibleName(DecodeText(name));
}

void QtWindowPeer::SetHint(const std::string& hint)
{
    if (widget_) widget_->setToolTip(DecodeText(hint));
}

void QtWindowPeer::NotifyAccessible(TAccessibleEvent event, const TControl* item)
{
    if (widget_ && control_ && QAccessible::isActive()) AnnounceAccessible(*this, event, item);
}

void QtWindowPeer::SetFocus()
{
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool QtWindowPeer::Focused() const { return widget_ && widget_->hasFocus(); }

void QtWindowPeer::SetCursor(TCursor cursor)
{
    QWidget* c = Container();
    if (!c) return;
    // Unsetting lets the parent's cursor show through, unlike ToQtCursor's default, which forces
    // an arrow.
    if (cursor == crDefault)
        c->unsetCursor();
    else
        c->setCursor(ToQtCursor(cursor));
}

void QtWindowPeer::Invalidate(const TRect& r)
{
    if (QWidget* c = Container()) c->update(r.left, r.top, r.Width(), r.Height());
}

void QtWindowPeer::InvalidateAll()
{
    if (QWidget* c = Container()) c->update();
}

void QtWindowPeer::ScheduleLayout()
{
    if (layoutScheduled_ || !widget_) return;
    layoutScheduled_ = true;
    // Several requests before the timer fires become one layout. With callContext_ as the context,
    // Qt drops the call if that object dies first.
    QTimer::singleShot(0, &callContext_, [this] {
        // Cleared before the layout, so a request made during it schedules another pass.
        layoutScheduled_ = false;
        if (control_) control_->UpdateLayout();
    });
}

bool QtWindowPeer::SaveScreenshot(const std::string& path)
{
    return widget_ && widget_->grab().save(QString::fromStdString(path), "PNG");
}

void QtWindowPeer::ForwardMouse(QMouseEvent* event, TMouseMessage message)
{
    if (!control_) return;
    TMouseButton button = mbLeft;
    switch (event->button()) {
    case Qt::LeftButton: button = mbLeft; break;
    case Qt::RightButton: button = mbRight; break;
    case Qt::MiddleButton: button = mbMiddle; break;
    default:
        // A move names no button and goes on with mbLeft as a filler; the buttons held are in
        // shift. A press or release of any further button is dropped.
        if (message != TMouseMessage::Move) return;
    }
    // Rounded, then made relative to the client area: (12.6, 30.2) with an origin of (0, 20)
    // becomes (13, 10).
    QPoint pos = event->position().toPoint() - ClientOrigin();
    TShiftState shift = ShiftFrom(event->modifiers(), event->buttons());
    RunEvent([&](TWinControl& control) { control.MouseMessage(message, button, shift, pos.x(), pos.y()); });
}

void QtWindowPeer::ForwardKey(QKeyEvent* event)
{
    bool used = false;
    if (uint16_t key = KeyCodeFrom(event->key()); key && control_) {
        TShiftState shift = ShiftFrom(event->modifiers(), Qt::NoButton);
        RunEvent([&](TWinControl& control) { used = control.KeyMessage(key, shift); });
    }
    // An event left unaccepted is offered by Qt to the parent widget.
    event->setAccepted(used);
}

bool QtWindowPeer::ForwardTab(bool next)
{
    bool used = false;
    TShiftState shift;
    if (!next) shift.Include(ssShift);
    if (control_) RunEvent([&](TWinControl& control) { used = control.KeyMessage(VK_TAB, shift); });
    return used;
}

void QtWindowPeer::PaintSurface(QWidget* surface, const QRect& area)
{
    if (!control_) return;
    // Layout is brought up to date before drawing, so the controls paint at their current places.
    // A timer already queued still fires and calls UpdateLayout again.
    layoutScheduled_ = false;
    control_->UpdateLayout();
    QPainter painter(surface);
    const QPalette& palette = surface->palette();
    painter.fillRect(area, ToQColor(control_->Color(), palette));
    QtPaintCanvas canvas(painter, palette);
    // QRect's right and bottom are the last pixels inside, while the canvas area ends one past
    // them: left 10 and width 5 give right() 14, passed as 15.
    control_->PaintControls(canvas, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}

}  // namespace scrivet
