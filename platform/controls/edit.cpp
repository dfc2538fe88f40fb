#include <scrivet/platform/controls/edit.h>

namespace scrivet {

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 24);
    SetColor(clWindow);
    SetTabStop(true);
}

std::unique_ptr<TWindowPeer> TEdit::CreatePeer()
{
    auto peer = CreateEditPeer(*this);
    editPeer_ = peer.get();
    return peer;
}

void TEdit::SetText(const std::string& text)
{
    text_ = text;
    if (editPeer_) editPeer_->SetText(text);
}

void TEdit::SelectAll()
{
    if (editPeer_) editPeer_->SelectAll();
}

void TEdit::TextEdited(const std::string& text)
{
    text_ = text;
    // A copy, so a handler that frees this edit still runs to its end.
    if (TNotifyEvent handler = onChange_) handler(this);
}

void TEdit::KeyDown(uint16_t& Key, TShiftState Shift)
{
    if (TKeyEvent handler = onKeyDown_) handler(this, Key, Shift);
}

}  // namespace scrivet
