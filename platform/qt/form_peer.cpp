// The form's window: paints the form's windowless children, hands its mouse
// events to the form, takes the size the desktop gives it, and turns the
// desktop's close request into the form's Close.
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/qt/surface_widget.h>

namespace scrivet {

namespace {
// The local files a drag carries.
std::vector<std::string> LocalFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    return files;
}

class FormWidget : public SurfaceWidget {
public:
    FormWidget() { setAcceptDrops(true); }

protected:
    bool TakesDrops() const
    {
        auto* form = peer ? dynamic_cast<TForm*>(peer->Control()) : nullptr;
        return form && form->OnDropFiles();
    }
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (TakesDrops() && !LocalFiles(e->mimeData()).empty()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        std::vector<std::string> files = LocalFiles(e->mimeData());
        if (!TakesDrops() || files.empty()) return;
        e->acceptProposedAction();
        peer->RunEvent([files = std::move(files)](TWinControl& control) {
            auto& form = static_cast<TForm&>(control);
            // From a copy: the handler may replace itself.
            if (TForm::TDropFilesEvent handler = form.OnDropFiles()) handler(&form, files);
        });
    }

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
