// The scroll box's window: a frame, two scroll bars and a viewport on which the
// windowless children are painted at their coordinates less the scroll position.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/qt/focus_frame.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
class ScrollBoxPeer;

class ScrollArea : public WithFocusFrame<QAbstractScrollArea> {
public:
    ScrollBoxPeer* peer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
};

class ScrollBoxPeer : public QtPeer<TScrollBoxPeer> {
public:
    ScrollBoxPeer(TScrollBox& box, ScrollArea* area) : QtPeer(box, area), box_(box), area_(area)
    {
        area->peer = this;
        SetBorderStyle(box.BorderStyle());
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Moves without a button held too, so the pointer can follow the children.
        area->viewport()->setMouseTracking(true);
    }

    QWidget* Container() const override { return area_->viewport(); }

    // The client size follows from the frame and from which bars the content
    // needs, decided here rather than by a deferred native layout, so it is
    // right the moment it is asked for.
    int ClientWidth() const override { return InnerWidth() - (needV_ ? BarExtent() : 0); }
    int ClientHeight() const override { return InnerHeight() - (needH_ ? BarExtent() : 0); }

    void SetScrollRanges(int horizontal, int vertical) override
    {
        rangeH_ = horizontal;
        rangeV_ = vertical;
        Apply();
    }

    void SetScrollPosition(int x, int y) override
    {
        area_->horizontalScrollBar()->setValue(x);
        area_->verticalScrollBar()->setValue(y);
    }

    void SetBorderStyle(TBorderStyle style) override
    {
        area_->setFrameStyle(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
        Apply();
        area_->update();
    }

    void Apply()
    {
        needV_ = rangeV_ > InnerHeight();
        needH_ = rangeH_ > InnerWidth() - (needV_ ? BarExtent() : 0);
        if (needH_ && !needV_) needV_ = rangeV_ > InnerHeight() - BarExtent();
        area_->setVerticalScrollBarPolicy(needV_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        area_->setHorizontalScrollBarPolicy(needH_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        SetBar(area_->horizontalScrollBar(), rangeH_, ClientWidth(), box_.HorzScrollBar().Increment());
        SetBar(area_->verticalScrollBar(), rangeV_, ClientHeight(), box_.VertScrollBar().Increment());
    }

    // With Ctrl on a focused box, whole notches of the wheel go to the box
    // (parts of one wait for the rest); false leaves the wheel to scroll.
    bool Wheel(QWheelEvent* event)
    {
        const TShiftState shift = ShiftFrom(event->modifiers(), event->buttons());
        if (!Control() || !shift.Contains(ssCtrl) || !Control()->Focused()) return false;
        wheelRest_ += event->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        bool used = false;
        if (notches != 0) RunEvent([&](TWinControl& box) { used = static_cast<TScrollBox&>(box).WheelMessage(notches, shift); });
        if (notches == 0 || used) event->accept();
        return notches == 0 || used;
    }

    void Scrolled()
    {
        if (Control())
            box_.ScrolledTo(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value());
    }

private:
    static void SetBar(QScrollBar* bar, int range, int client, int increment)
    {
        bar->setRange(0, std::max(0, range - client));
        bar->setPageStep(std::max(1, client));
        bar->setSingleStep(std::max(1, increment));
    }
    int Frame() const { return area_->frameWidth(); }
    int InnerWidth() const { return std::max(0, area_->width() - 2 * Frame()); }
    int InnerHeight() const { return std::max(0, area_->height() - 2 * Frame()); }
    int BarExtent() const { return area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_); }

    TScrollBox& box_;
    ScrollArea* area_;
    int rangeH_ = 0;
    int rangeV_ = 0;
    int wheelRest_ = 0;
    bool needH_ = false;
    bool needV_ = false;
};

void ScrollArea::paintEvent(QPaintEvent* event)
{
    peer->PaintSurface(viewport(), event->rect());
    if (hasFocus()) PaintFocusFrameInside(*this, *viewport());
}
void ScrollArea::mousePressEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::Press); }
void ScrollArea::mouseDoubleClickEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::DoublePress); }
void ScrollArea::mouseReleaseEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::Release); }
void ScrollArea::mouseMoveEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::Move); }

void ScrollArea::keyPressEvent(QKeyEvent* e) { peer->ForwardKey(e); }

void ScrollArea::wheelEvent(QWheelEvent* e)
{
    if (!peer->Wheel(e)) QAbstractScrollArea::wheelEvent(e);
}

bool ScrollArea::focusNextPrevChild(bool next)
{
    // Reached from the box and from any window on its page: the box may step
    // through its own items first.
    if (peer->ForwardTab(next)) return true;
    // Focus leaves the box for the next window outside it: the windows on
    // its page have had their turn among the box's items.
    QWidget* start = QApplication::focusWidget();
    if (!start) return QAbstractScrollArea::focusNextPrevChild(next);
    for (QWidget* w = start;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) return false;
        const bool inBox = w == this || isAncestorOf(w);
        if (!inBox && w->window() == window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void ScrollArea::scrollContentsBy(int, int)
{
    peer->Scrolled();
    viewport()->update();
}

void ScrollArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    peer->Apply();
}
}  // namespace

std::unique_ptr<TScrollBoxPeer> CreateScrollBoxPeer(TScrollBox& box)
{
    return std::make_unique<ScrollBoxPeer>(box, new ScrollArea);
}

}  // namespace scrivet
