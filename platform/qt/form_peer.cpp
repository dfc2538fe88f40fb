// The form's window: paints the form's windowless children, hands its mouse
// events to the form, takes the size the desktop gives it, and turns the
// desktop's close request into the form's Close.
#include <QCloseEvent>
#include <QResizeEvent>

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
};
}  // namespace

std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) { return std::make_unique<FormPeer>(form, new FormWidget); }

}  // namespace scrivet
