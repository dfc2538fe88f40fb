// The string grid's window: one widget that draws its border and the grid's
// cells, with scroll bars of its own made when the cells first need them. The
// grid scrolls by whole columns and rows, so a bar's value is the first scrolled
// column or row.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/qt/colors.h>
#include <scrivet/platform/qt/paint_canvas.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
// The bars are this thick whatever the style says: a grid sized for its
// cells leaves exactly this much room under them.
constexpr int BarExtent = 15;

class GridPeer;

class GridWidget : public QWidget {
public:
    GridPeer* peer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    void wheelEvent(QWheelEvent* e) override;
    // Tab reaches the grid first, which may step through its cells (goTabs).
    bool focusNextPrevChild(bool next) override;
};

class GridPeer : public QtPeer<TStringGridPeer> {
public:
    GridPeer(TStringGrid& grid, GridWidget* widget) : QtPeer(grid, widget), grid_(grid), widget_(widget)
    {
        widget->peer = this;
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves without a button held, so the cursor can tell a line that sizes.
        widget->setMouseTracking(true);
    }

    void GridChanged() override
    {
        Apply();
        widget_->update();
    }

    int ClientWidth() const override { return std::max(0, InnerWidth() - (needV_ ? BarExtent : 0)); }
    int ClientHeight() const override { return std::max(0, InnerHeight() - (needH_ ? BarExtent : 0)); }
    QPoint ClientOrigin() const override { return {Frame(), Frame()}; }

    // Decides which bars the cells need, places them and sets their ranges.
    void Apply()
    {
        const TScrollStyle bars = grid_.ScrollBars();
        const bool allowH = bars == ssHorizontal || bars == ssBoth;
        const bool allowV = bars == ssVertical || bars == ssBoth;
        const int width = grid_.ContentWidth();
        const int height = grid_.ContentHeight();
        needV_ = allowV && height > InnerHeight();
        needH_ = allowH && width > InnerWidth() - (needV_ ? BarExtent : 0);
        if (needH_ && !needV_) needV_ = allowV && height > InnerHeight() - BarExtent;
        grid_.KeepScrollInRange();
        PlaceBar(horizontal_, Qt::Horizontal, needH_, {Frame(), Frame() + ClientHeight(), ClientWidth(), BarExtent},
                 grid_.LeftCol() - grid_.FixedCols(), grid_.MaxLeftCol() - grid_.FixedCols(),
                 grid_.VisibleColCount());
        PlaceBar(vertical_, Qt::Vertical, needV_, {Frame() + ClientWidth(), Frame(), BarExtent, ClientHeight()},
                 grid_.TopRow() - grid_.FixedRows(), grid_.MaxTopRow() - grid_.FixedRows(), grid_.VisibleRowCount());
    }

    void Paint(const QRect& area)
    {
        QPainter painter(widget_);
        const QPalette& palette = widget_->palette();
        if (Frame()) {
            // Filled, not stroked: a denser screen draws it as thick as the
            // grid's own lines, not one device pixel thin.
            const QRegion ring = QRegion(widget_->rect()).subtracted(widget_->rect().adjusted(1, 1, -1, -1));
            for (const QRect& side : ring) painter.fillRect(side, ToQColor(clWindowFrame, palette));
        }
        if (needH_ && needV_)
            painter.fillRect(Frame() + ClientWidth(), Frame() + ClientHeight(), BarExtent, BarExtent,
                             ToQColor(clBtnFace, palette));
        const QRect client(ClientOrigin(), QSize(ClientWidth(), ClientHeight()));
        const QRect paint = area.intersected(client).translated(-ClientOrigin());
        if (paint.isEmpty()) return;
        painter.translate(ClientOrigin());
        painter.setClipRect(paint);
        QtPaintCanvas canvas(painter, palette);
        grid_.PaintGrid(canvas, {paint.left(), paint.top(), paint.right() + 1, paint.bottom() + 1});
    }

    void Wheel(QWheelEvent* event)
    {
        const QPoint delta = event->angleDelta();
        const bool horizontal = std::abs(delta.x()) > std::abs(delta.y());
        wheelRest_ += horizontal ? delta.x() : delta.y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        bool moved = notches == 0;
        const int steps = -notches * (horizontal ? 1 : QApplication::wheelScrollLines());
        if (steps)
            RunEvent([&](TWinControl& grid) { moved = static_cast<TStringGrid&>(grid).MouseWheel(steps, horizontal); });
        // A grid at the end of its rows leaves the wheel to what holds it.
        if (!moved) event->ignore();
    }

private:
    int Frame() const { return grid_.BorderStyle() == bsSingle ? 1 : 0; }
    int InnerWidth() const { return std::max(0, widget_->width() - 2 * Frame()); }
    int InnerHeight() const { return std::max(0, widget_->height() - 2 * Frame()); }

    void PlaceBar(QScrollBar*& bar, Qt::Orientation orientation, bool need, const QRect& where, int value, int max,
                  int page)
    {
        if (!need) {
            if (bar) bar->hide();
            return;
        }
        if (!bar) {
            bar = new QScrollBar(orientation, widget_);
            bar->setFocusPolicy(Qt::NoFocus);
            const bool isHorizontal = orientation == Qt::Horizontal;
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, isHorizontal](int v) { Scrolled(isHorizontal, v); });
        }
        QSignalBlocker block(bar);
        bar->setGeometry(where);
        bar->setRange(0, std::max(0, max));
        bar->setPageStep(std::max(1, page));
        bar->setSingleStep(1);
        bar->setTracking(grid_.Options().Contains(goThumbTracking));
        bar->setValue(value);
        bar->show();
    }

    void Scrolled(bool horizontal, int value)
    {
        RunEvent([&](TWinControl& control) {
            auto& grid = static_cast<TStringGrid&>(control);
            if (horizontal)
                grid.SetLeftCol(grid.FixedCols() + value);
            else
                grid.SetTopRow(grid.FixedRows() + value);
        });
    }

    TStringGrid& grid_;
    GridWidget* widget_;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    bool needH_ = false;
    bool needV_ = false;
    int wheelRest_ = 0;
};

void GridWidget::paintEvent(QPaintEvent* event) { peer->Paint(event->rect()); }
void GridWidget::resizeEvent(QResizeEvent*) { peer->Apply(); }
void GridWidget::mousePressEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::Press); }
void GridWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    peer->ForwardMouse(e, TMouseMessage::DoublePress);
}
void GridWidget::mouseReleaseEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::Release); }
void GridWidget::mouseMoveEvent(QMouseEvent* e) { peer->ForwardMouse(e, TMouseMessage::Move); }
void GridWidget::keyPressEvent(QKeyEvent* e)
{
    peer->ForwardKey(e);
    if (!e->isAccepted()) QWidget::keyPressEvent(e);
}
void GridWidget::wheelEvent(QWheelEvent* e) { peer->Wheel(e); }
bool GridWidget::focusNextPrevChild(bool next)
{
    return peer->ForwardTab(next) || QWidget::focusNextPrevChild(next);
}
}  // namespace

std::unique_ptr<TStringGridPeer> CreateStringGridPeer(TStringGrid& grid)
{
    return std::make_unique<GridPeer>(grid, new GridWidget);
}

}  // namespace scrivet
