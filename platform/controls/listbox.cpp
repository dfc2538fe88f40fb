#include <scrivet/platform/controls/listbox.h>

#include <scrivet/platform/base/keys.h>

namespace scrivet {

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
}

std::unique_ptr<TWindowPeer> TListBox::CreatePeer()
{
    auto peer = CreateListBoxPeer(*this);
    listPeer_ = peer.get();
    listPeer_->SetItems(items_);
    listPeer_->SetItemIndex(itemIndex_);
    return peer;
}

void TListBox::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    itemIndex_ = -1;
    if (listPeer_) listPeer_->SetItems(items_);
}

void TListBox::SetItemIndex(int index)
{
    itemIndex_ = InRange(index);
    if (listPeer_) listPeer_->SetItemIndex(itemIndex_);
}

void TListBox::Selecting(int index)
{
    if (InRange(index) == itemIndex_) return;
    itemIndex_ = InRange(index);
    // Copies, so a handler that frees this control still runs to its end.
    if (TNotifyEvent handler = onChange_) handler(this);
}

void TListBox::Opening(int index)
{
    if (InRange(index) < 0) return;
    if (TItemEvent handler = onOpen_) handler(this, index);
}

void TListBox::KeyDown(uint16_t& Key, TShiftState Shift)
{
    if (TKeyEvent handler = onKeyDown_) handler(this, Key, Shift);
    if (Key == VK_RETURN && itemIndex_ >= 0) {
        Key = 0;
        Opening(itemIndex_);
    }
}

}  // namespace scrivet
