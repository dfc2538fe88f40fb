#pragma once
// The list box: a native list of texts, one of them current. Arrows, Home, End
// and the page keys move the current item, Return or a click opens it. A
// screen reader reads it as a list of its items.
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class SCRIVET_API TListBoxPeer : public TWindowPeer {
public:
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    // -1 for none.
    virtual void SetItemIndex(int index) = 0;
};

class SCRIVET_API TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    const char* ClassName() const override { return "TListBox"; }

    const std::vector<std::string>& Items() const { return items_; }
    // New items leave none current.
    void SetItems(std::vector<std::string> items);
    // The current item, -1 for none. Setting it raises nothing and is kept
    // within the items.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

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

    TListBoxPeer* listPeer_ = nullptr;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    TNotifyEvent onChange_;
    TItemEvent onOpen_;
    TKeyEvent onKeyDown_;
};

SCRIVET_API std::unique_ptr<TListBoxPeer> CreateListBoxPeer(TListBox& list);

}  // namespace scrivet
