// The button's window: a native push button whose clicks become the button's Click.
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
class ButtonWidget : public QPushButton {
protected:
    // The focus frame shows however focus came, by the keyboard or the mouse.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (hasFocus()) option.state |= QStyle::State_KeyboardFocusChange;
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    // Return and the keypad's Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* e) override
    {
        bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter || !plain) {
            QPushButton::keyPressEvent(e);
            return;
        }
        e->accept();
        if (!e->isAutoRepeat()) click();
    }
};

class ButtonPeer : public QtPeer<TWindowPeer> {
public:
    ButtonPeer(TButton& button, ButtonWidget* widget) : QtPeer(button, widget), widget_(widget)
    {
        QObject::connect(widget, &QPushButton::clicked, widget, [this] { Clicked(); });
    }

    void SetCaption(const std::string& caption) override { widget_->setText(DecodeText(caption)); }

private:
    void Clicked()
    {
        RunEvent([](TWinControl& button) {
            // A failure must not unwind through the native event loop.
            try {
                button.Click();
            } catch (const std::exception& e) {
                ShowMessage(e.what());
            }
        });
    }

    QPushButton* widget_;
};
}  // namespace

std::unique_ptr<TWindowPeer> CreateButtonPeer(TButton& button)
{
    return std::make_unique<ButtonPeer>(button, new ButtonWidget);
}

}  // namespace scrivet
