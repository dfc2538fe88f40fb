#pragma once
// The push button: a native button that raises OnClick when pressed, by the
// mouse or by the keyboard.
#include <memory>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class SCRIVET_API TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    const char* ClassName() const override { return "TButton"; }

    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // Raises OnClick, as a press of the button does.
    void Click() override;

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    TNotifyEvent onClick_;
};

SCRIVET_API std::unique_ptr<TWindowPeer> CreateButtonPeer(TButton& button);

}  // namespace scrivet
