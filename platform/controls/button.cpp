#include <scrivet/platform/controls/button.h>

namespace scrivet {

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

std::unique_ptr<TWindowPeer> TButton::CreatePeer() { return CreateButtonPeer(*this); }

void TButton::Click()
{
    if (!onClick_) return;
    // A copy, so a handler that frees this button still runs to its end.
    TNotifyEvent handler = onClick_;
    handler(this);
}

}  // namespace scrivet
