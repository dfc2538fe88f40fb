/*
 * Keeps the items and both indexes here and passes each change on to the native peer once there is
 * one, so a tree filled early shows the same when CreatePeer runs.
 */
#include <scrivet/platform/controls/treeview.h>

#include <algorithm>

namespace scrivet {

std::unique_ptr<TWindowPeer> TTreeView::CreatePeer()
{
    auto peer = CreateTreeViewPeer(*this);
    treePeer_ = peer.get();
    // Items go first, as both indexes point into them.
    treePeer_->SetItems(items_);
    treePeer_->SetHighlighted(highlighted_);
    treePeer_->SetSelected(current_);
    return peer;
}

void TTreeView::SetItems(std::vector<TTreeItem> items)
{
    int deepest = 0;
    for (TTreeItem& item : items) {
        // Levels 0, 3, 3 become 0, 1, 2.
        item.level = std::clamp(item.level, 0, deepest);
        deepest = item.level + 1;
    }
    items_ = std::move(items);
    current_ = -1;
    highlighted_ = -1;
    if (treePeer_) treePeer_->SetItems(items_);
}

void TTreeView::SetSelected(int index)
{
    current_ = InRange(index);
    if (treePeer_) treePeer_->SetSelected(current_);
}

void TTreeView::SetHighlighted(int index)
{
    highlighted_ = InRange(index);
    if (treePeer_) treePeer_->SetHighlighted(highlighted_);
}

}  // namespace scrivet
