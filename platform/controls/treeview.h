#pragma once
// The tree view: a native outline of texts, each item a level deeper than the
// one it stands under. Arrows move the current item (Left and Right fold and
// unfold), Return or a click opens it; one item may be drawn highlighted, as
// the one that stands for what shows beside the tree. A screen reader reads it
// as a tree of items with their levels ("level 1" at the top, in each
// item's description) and their expanded state.
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/item_choice.h>

namespace scrivet {

struct SCRIVET_API TTreeItem {
    // 0 for an item at the top.
    int level = 0;
    std::string text;
    bool operator==(const TTreeItem&) const = default;
};

class SCRIVET_API TTreeViewPeer : public TWindowPeer {
public:
    // The items in order, those with items under them unfolded.
    virtual void SetItems(const std::vector<TTreeItem>& items) = 0;
    // -1 for none.
    virtual void SetSelected(int index) = 0;
    virtual void SetHighlighted(int index) = 0;
};

class SCRIVET_API TTreeView : public TItemChoice {
public:
    explicit TTreeView(TComponent* owner) : TItemChoice(owner) {}
    const char* ClassName() const override { return "TTreeView"; }

    // An item's level is kept from 0 up to one more than the item before it.
    // New items leave none current and none highlighted.
    const std::vector<TTreeItem>& Items() const { return items_; }
    void SetItems(std::vector<TTreeItem> items);

    // The current item, -1 for none. Setting it raises nothing and is kept
    // within the items.
    int Selected() const { return current_; }
    void SetSelected(int index);
    // The item drawn in bold, -1 for none.
    int Highlighted() const { return highlighted_; }
    void SetHighlighted(int index);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    int ItemCount() const override { return static_cast<int>(items_.size()); }

private:
    TTreeViewPeer* treePeer_ = nullptr;
    std::vector<TTreeItem> items_;
    int highlighted_ = -1;
};

SCRIVET_API std::unique_ptr<TTreeViewPeer> CreateTreeViewPeer(TTreeView& tree);

}  // namespace scrivet
