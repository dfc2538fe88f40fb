// The check box's window: a native check box whose clicks reach the control.
#include <QCheckBox>
#include <QSignalBlocker>

#include <scrivet/platform/controls/checkbox.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
class CheckBoxPeer : public QtPeer<TCheckBoxPeer> {
public:
    CheckBoxPeer(TCheckBox& box, QCheckBox* widget) : QtPeer(box, widget), widget_(widget)
    {
        // Set before the signal is connected, so the first state reaches the widget without being
        // reported as a click.
        SetChecked(box.Checked());
        // Qt emits clicked when the user activates the box, not on setChecked, so a state set by
        // the program does not come back through Toggled. The cast holds because the constructor
        // takes a TCheckBox.
        QObject::connect(widget, &QCheckBox::clicked, widget, [this](bool checked) {
            RunEvent([&](TWinControl& control) { static_cast<TCheckBox&>(control).Toggled(checked); });
        });
    }

    void SetCaption(const std::string& caption) override { widget_->setText(DecodeText(caption)); }
    void SetChecked(bool checked) override
    {
        // Holds back the change signals that setChecked would otherwise emit.
        QSignalBlocker block(widget_);
        widget_->setChecked(checked);
    }

private:
    QCheckBox* widget_;
};
}  // namespace

std::unique_ptr<TCheckBoxPeer> CreateCheckBoxPeer(TCheckBox& box)
{
    return std::make_unique<CheckBoxPeer>(box, new QCheckBox);
}

}  // namespace scrivet
