// The edit's window: a line editor that reports every edit, and hands the keys
// it does not use for editing (Return, Escape, Up, Down) to the control first.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <scrivet/platform/controls/edit.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
class EditWidget : public QLineEdit {
public:
    QtWindowPeer* peer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
            peer->ForwardKey(e);
            if (e->isAccepted()) return;
            break;
        default: break;
        }
        QLineEdit::keyPressEvent(e);
    }
};

class EditPeer : public QtPeer<TEditPeer> {
public:
    EditPeer(TEdit& edit, EditWidget* widget) : QtPeer(edit, widget), widget_(widget)
    {
        widget->peer = this;
        SetText(edit.Text());
        QObject::connect(widget, &QLineEdit::textEdited, widget, [this](const QString& text) {
            std::string utf8 = text.toStdString();
            RunEvent([&](TWinControl& control) { static_cast<TEdit&>(control).TextEdited(utf8); });
        });
    }

    void SetText(const std::string& text) override
    {
        QSignalBlocker block(widget_);
        widget_->setText(DecodeText(text));
    }
    void SelectAll() override { widget_->selectAll(); }

private:
    EditWidget* widget_;
};
}  // namespace

std::unique_ptr<TEditPeer> CreateEditPeer(TEdit& edit) { return std::make_unique<EditPeer>(edit, new EditWidget); }

}  // namespace scrivet
