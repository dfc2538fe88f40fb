// The button's window: a native push button whose clicks become the button's Click.
#include <QPushButton>

#include "platform/button.h"
#include "platform/dialogs.h"
#include "platform/qt/text_engine.h"
#include "platform/qt/window_peer.h"

namespace {
class ButtonPeer : public QtPeer<TWindowPeer> {
public:
    ButtonPeer(TButton& button, QPushButton* widget) : QtPeer(button, widget), widget_(widget)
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
    return std::make_unique<ButtonPeer>(button, new QPushButton);
}
