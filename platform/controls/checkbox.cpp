/*
 * Holds the checked state of a native box, passing the program's changes to the peer and taking
 * the user's back.
 */
#include <scrivet/platform/controls/checkbox.h>

namespace scrivet {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

std::unique_ptr<TWindowPeer> TCheckBox::CreatePeer()
{
    auto peer = CreateCheckBoxPeer(*this);
    // Not owned here; the caller gets the peer.
    checkPeer_ = peer.get();
    return peer;
}

void TCheckBox::SetChecked(bool checked)
{
    checked_ = checked;
    if (checkPeer_) checkPeer_->SetChecked(checked);
}

void TCheckBox::Toggled(bool checked)
{
    checked_ = checked;
    if (TNotifyEvent handler = onClick_) handler(this);
}

}  // namespace scrivet
