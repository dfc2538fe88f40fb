#pragma once
// The common half of every native window: geometry, visibility, parenting,
// deferred layout, screenshots, and the safe end of a window whose control is
// destroyed from inside one of the window's own events.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>

#include <scrivet/platform/core/peer.h>
#include <scrivet/platform/core/wincontrol.h>

class QKeyEvent;
class QMouseEvent;

namespace scrivet {

class QtWindowPeer {
public:
    QtWindowPeer(TWinControl& control, QWidget* widget);
    virtual ~QtWindowPeer();

    TWinControl* Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Where child windows and painting go: the widget, or a scroll area's viewport.
    virtual QWidget* Container() const { return widget_; }

    void SetBounds(int left, int top, int width, int height);
    void SetVisible(bool visible);
    void SetParentPeer(TWindowPeer* parent);
    void SetEnabled(bool enabled);
    void SetCaption(const std::string& caption);
    void SetTabStop(bool tabStop);
    void SetFocus();
    bool Focused() const;
    void SetCursor(TCursor cursor);
    void Invalidate(const TRect& clientRect);
    void InvalidateAll();
    void ScheduleLayout();
    bool SaveScreenshot(const std::string& path);

    // Where the client area starts in the container, for a window that draws
    // its own border.
    virtual QPoint ClientOrigin() const { return {}; }

    // Mouse events of the widget, handed to the control's mouse entry.
    void ForwardMouse(QMouseEvent* event, TMouseMessage message);
    // A key press handed to the control's key entry; the event is accepted
    // when the control used it.
    void ForwardKey(QKeyEvent* event);
    // Tab or Shift+Tab offered to the control before focus moves on.
    bool ForwardTab(bool next);
    // Performs one of the widget's own events on the control. A handler may free
    // the control and so this peer: the widget then goes once the event is over.
    template <typename F>
    void RunEvent(F&& event);
    // Paints the control's background and windowless children.
    void PaintSurface(QWidget* surface, const QRect& area);

    void SetAccessibleName(const std::string& name);
    void SetHint(const std::string& hint);
    void NotifyAccessible(TAccessibleEvent event, const TControl* item);

    static QtWindowPeer* FromPeer(TWindowPeer* peer);
    // The peer whose window the object is, or none.
    static QtWindowPeer* FromWidget(const QObject* widget);

private:
    // Tells the control when its widget gains or loses the focus.
    class FocusWatch : public QObject {
    public:
        explicit FocusWatch(QtWindowPeer& peer) : peer_(peer) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        QtWindowPeer& peer_;
    };

    TWinControl* control_;
    QPointer<QWidget> widget_;
    // The widget's address as registered, kept after the widget itself is gone.
    const QObject* registered_;
    // The context of deferred calls: it dies with the peer, and so do they.
    QObject callContext_;
    FocusWatch focusWatch_{*this};
    // Shared, so an event that frees the peer can still leave its depth.
    std::shared_ptr<int> eventDepth_ = std::make_shared<int>(0);
    bool layoutScheduled_ = false;
};

// Holds the generic half for a peer interface.
template <typename Interface>
class QtPeer : public Interface, public QtWindowPeer {
public:
    using QtWindowPeer::QtWindowPeer;
    void SetBounds(int l, int t, int w, int h) override { QtWindowPeer::SetBounds(l, t, w, h); }
    void SetVisible(bool v) override { QtWindowPeer::SetVisible(v); }
    void SetParentPeer(TWindowPeer* p) override { QtWindowPeer::SetParentPeer(p); }
    void SetEnabled(bool e) override { QtWindowPeer::SetEnabled(e); }
    void SetColor(TColor) override { InvalidateAll(); }
    void SetFont(const TFont& font) override;
    void SetCaption(const std::string& c) override { QtWindowPeer::SetCaption(c); }
    void SetTabStop(bool t) override { QtWindowPeer::SetTabStop(t); }
    void SetFocus() override { QtWindowPeer::SetFocus(); }
    bool Focused() const override { return QtWindowPeer::Focused(); }
    void SetCursor(TCursor c) override { QtWindowPeer::SetCursor(c); }
    void Invalidate(const TRect& r) override { QtWindowPeer::Invalidate(r); }
    void InvalidateAll() override { QtWindowPeer::InvalidateAll(); }
    void ScheduleLayout() override { QtWindowPeer::ScheduleLayout(); }
    int ClientWidth() const override { return Container() ? Container()->width() : 0; }
    int ClientHeight() const override { return Container() ? Container()->height() : 0; }
    bool SaveScreenshot(const std::string& path) override { return QtWindowPeer::SaveScreenshot(path); }
    void SetAccessibleName(const std::string& name) override { QtWindowPeer::SetAccessibleName(name); }
    void SetHint(const std::string& hint) override { QtWindowPeer::SetHint(hint); }
    void NotifyAccessible(TAccessibleEvent event, const TControl* item) override
    {
        QtWindowPeer::NotifyAccessible(event, item);
    }
};

template <typename F>
void QtWindowPeer::RunEvent(F&& event)
{
    struct Scope {
        std::shared_ptr<int> depth;
        ~Scope() { --*depth; }
    } scope{eventDepth_};
    ++*scope.depth;
    if (control_) event(*control_);
}

QFont ToQFont(const TFont& font);
// The platform's code of a key (platform/base/keys.h), 0 for one no control acts on.
uint16_t KeyCodeFrom(int qtKey);
TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

template <typename Interface>
void QtPeer<Interface>::SetFont(const TFont& font)
{
    if (Widget()) Widget()->setFont(ToQFont(font));
}

}  // namespace scrivet
