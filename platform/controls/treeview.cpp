#include <scrivet/platform/controls/treeview.h>

#include <algorithm>

#include <scrivet/platform/base/keys.h>

namespace scrivet {

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
}

std::unique_ptr<TWindowPeer> TTreeView::CreatePeer()
{
    auto peer = CreateTreeViewPeer(*this);
    treePeer_ = peer.get();
    treePeer_->SetItems(items_);
    treePeer_->SetHighlighted(highlighted_);
    treePeer_->SetSelected(selected_);
    return peer;
}

void TTreeView::SetItems(std::vector<TTreeItem> items)
{
    int deepest = 0;
    for (TTreeItem& item : items) {
        item.level = std::clamp(item.level, 0, deepest);
        deepest = item.level + 1;
    }
    items_ = std::move(items);
    selected_ = -1;
    highlighted_ = -1;
    if (treePeer_) treePeer_->SetItems(items_);
}

void TTreeView::SetSelected(int index)
{
    selected_ = InRange(index);
    if (treePeer_) treePeer_->SetSelected(selected_);
}

void TTreeView::SetHighlighted(int index)
{
    highlighted_ = InRange(index);
    if (treePeer_) treePeer_->SetHighlighted(highlighted_);
}

void TTreeView::Selecting(int index)
{
    if (InRange(index) == selected_) return;
    selected_ = InRange(index);
    // Copies, so a handler that frees this control still runs to its end.
    if (TNotifyEvent handler = onChange_) handler(this);
}

void TTreeView::Opening(int index)
{
    if (InRange(index) < 0) return;
    if (TItemEvent handler = onOpen_) handler(this, index);
}

void TTreeView::KeyDown(uint16_t& Key, TShiftState Shift)
{
    if (TKeyEvent handler = onKeyDown_) handler(this, Key, Shift);
    if (Key == VK_RETURN && selected_ >= 0) {
        Key = 0;
        Opening(selected_);
    }
}

}  // namespace scrivet
