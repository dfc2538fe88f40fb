#include <scrivet/platform/controls/listbox.h>

namespace scrivet {

std::unique_ptr<TWindowPeer> TListBox::CreatePeer()
{
    auto peer = CreateListBoxPeer(*this);
    listPeer_ = peer.get();
    listPeer_->SetItems(items_);
    listPeer_->SetItemIndex(current_);
    return peer;
}

void TListBox::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    current_ = -1;
    if (listPeer_) listPeer_->SetItems(items_);
}

void TListBox::SetItemIndex(int index)
{
    current_ = InRange(index);
    if (listPeer_) listPeer_->SetItemIndex(current_);
}

}  // namespace scrivet
