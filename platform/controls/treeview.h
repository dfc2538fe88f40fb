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

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

struct SCRIVET_API TTreeItem {
    // 0 for an item at the top.
    int level = 0;
    std::string text;
    bool operator==(const TTreeItem&) const = default;
};

class SCRIVET_API TTreeViewPeer : public TWindowPeer {
public:
    // The items in order, every one unfolded.
    virtual void SetItems(const std::vector<TTreeItem>& items) = 0;
    // -1 for none.
    virtual void SetSelected(int index) = 0;
    virtual void SetHighlighted(int index) = 0;
};

class SCRIVET_API TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* owner);
    const char* ClassName() const override { return "TTreeView"; }

    // An item's level is kept from 0 up to one more than the item before it.
    const std::vector<TTreeItem>& Items() const { return items_; }
    void SetItems(std::vector<TTreeItem> items);

    // The current item, -1 for none. Setting it raises nothing and is kept
    // within the items.
    int Selected() const { return selected_; }
    void SetSelected(int index);
    // The item drawn in bold, -1 for none.
    int Highlighted() const { return highlighted_; }
    void SetHighlighted(int index);

    // The user moved the current item.
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }
    // Return, or a click on an item.
    void SetOnOpen(TItemEvent handler) { onOpen_ = std::move(handler); }
    // Keys reach this first; a key it sets to 0 goes no further.
    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }
    void KeyDown(uint16_t& Key, TShiftState Shift) override;

    // Performed by the backend: the user made an item current, or opened one.
    void Selecting(int index);
    void Opening(int index);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    int InRange(int index) const { return index >= 0 && index < static_cast<int>(items_.size()) ? index : -1; }

    TTreeViewPeer* treePeer_ = nullptr;
    std::vector<TTreeItem> items_;
    int selected_ = -1;
    int highlighted_ = -1;
    TNotifyEvent onChange_;
    TItemEvent onOpen_;
    TKeyEvent onKeyDown_;
};

SCRIVET_API std::unique_ptr<TTreeViewPeer> CreateTreeViewPeer(TTreeView& tree);

}  // namespace scrivet
