// The panel's window: a label that draws the caption and the bevel over the
// panel's colour and its windowless children. Being a label, it also tells
// assistive tools its caption, as a status line should.
#include <QAccessible>
#include <QLabel>
#include <QPaintEvent>

#include <scrivet/platform/controls/panel.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
// The mouse handlers pass each event to the peer without calling QLabel's own. The peer pointer
// has to be set before the first event arrives, which PanelPeer's constructor sees to.
class PanelWidget : public QLabel {
public:
    QtWindowPeer* peer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The label paints last; the other way round the surface would cover the caption and the
        // frame.
        peer->PaintSurface(this, event->rect());
        QLabel::paintEvent(event);
    }
    void mousePressEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Press); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::DoublePress); }
    void mouseReleaseEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Release); }
    void mouseMoveEvent(QMouseEvent* e) override { peer->ForwardMouse(e, TMouseMessage::Move); }
};

class PanelPeer : public QtPeer<TPanelPeer> {
public:
    PanelPeer(TPanel& panel, PanelWidget* widget) : QtPeer(panel, widget), widget_(widget)
    {
        widget->peer = this;
        // QLabel would otherwise guess the format, and a caption such as "<b>" could be taken for
        // markup instead of being shown as typed.
        widget->setTextFormat(Qt::PlainText);
        // The indent counts from the edge the text is aligned to, so a centred caption is not
        // shifted by it.
        widget->setIndent(4);
        widget->setLineWidth(1);
        SetLook(panel.Alignment(), panel.BevelOuter());
    }

    void SetCaption(const std::string& caption) override
    {
        widget_->setText(DecodeText(caption));
        // A reader speaks a notification as it shows: each new caption shows it anew.
        if (Control() && Control()->AccessibleInfo().role == TAccessibleRole::Notification && !caption.empty() &&
            QAccessible::isActive()) {
            QAccessibleEvent shown(widget_, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }

    void SetLook(TAlignment alignment, TPanelBevel bevel) override
    {
        // Whatever is neither left nor right is centred; likewise below, a bevel that is neither
        // none nor raised is drawn sunken.
        Qt::Alignment across = alignment == taLeftJustify    ? Qt::AlignLeft
                               : alignment == taRightJustify ? Qt::AlignRight
                                                             : Qt::AlignHCenter;
        widget_->setAlignment(across | Qt::AlignVCenter);
        widget_->setFrameStyle(bevel == bvNone      ? QFrame::NoFrame
                               : bevel == bvRaised ? QFrame::Panel | QFrame::Raised
                                                   : QFrame::Panel | QFrame::Sunken);
    }

private:
    // The widget also given to QtPeer, kept here under its own type to reach the label's setters.
    PanelWidget* widget_;
};
}  // namespace

std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel& panel)
{
    return std::make_unique<PanelPeer>(panel, new PanelWidget);
}

}  // namespace scrivet
