#pragma once
// The list box: a native list of texts, one of them current. Arrows, Home, End
// and the page keys move the current item, Return or a click opens it. A
// screen reader reads it as a list of its items.
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/item_choice.h>

namespace scrivet {

class SCRIVET_API TListBoxPeer : public TWindowPeer {
public:
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    // -1 for none.
    virtual void SetItemIndex(int index) = 0;
};

class SCRIVET_API TListBox : public TItemChoice {
public:
    explicit TListBox(TComponent* owner) : TItemChoice(owner) {}
    const char* ClassName() const override { return "TListBox"; }

    const std::vector<std::string>& Items() const { return items_; }
    // New items leave none current.
    void SetItems(std::vector<std::string> items);
    // The current item, -1 for none. Setting it raises nothing and is kept
    // within the items.
    int ItemIndex() const { return current_; }
    void SetItemIndex(int index);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    int ItemCount() const override { return static_cast<int>(items_.size()); }

private:
    TListBoxPeer* listPeer_ = nullptr;
    std::vector<std::string> items_;
};

SCRIVET_API std::unique_ptr<TListBoxPeer> CreateListBoxPeer(TListBox& list);

}  // namespace scrivet
