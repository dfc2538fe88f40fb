// The form's window: paints the form's windowless children, hands its mouse
// events to the form, takes the size the desktop gives it, and turns the
// desktop's close request into the form's Close.
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/qt/surface_widget.h>

namespace scrivet {

namespace {
class FormWidget : public SurfaceWidget {
protected:
    // The desktop's size wins: the form lays its controls out for it.
    void resizeEvent(QResizeEvent* e) override
    {
        SurfaceWidget::resizeEvent(e);
        const QSize size = e->size();
        peer->RunEvent([size](TWinControl& form) { form.WindowResized(size.width(), size.height()); });
    }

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

    void SetVisible(bool visible) override
    {
        if (visible && Widget() && Widget()->isWindow()) KeepOnScreen(*Widget());
        QtPeer::SetVisible(visible);
    }

private:
    // A window that would reach past its screen (a form laid out for a larger
    // desktop, or a denser one) is moved onto it, and cut to its size when
    // larger, so its top-left corner and title bar can be reached. The form
    // keeps the place it was given and takes the cut size as the desktop's.
    static void KeepOnScreen(QWidget& window)
    {
        const QScreen* screen = window.screen();
        if (!screen) return;
        // The native window, and with it the frame round it where the
        // platform knows that before the window shows.
        window.winId();
        const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
        const QRect area = screen->availableGeometry().marginsRemoved(frame);
        QRect placed = window.geometry();
        placed.setSize(placed.size().boundedTo(area.size()));
        placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
        placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
        if (placed != window.geometry()) window.setGeometry(placed);
    }
};
}  // namespace

std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) { return std::make_unique<FormPeer>(form, new FormWidget); }

}  // namespace scrivet
