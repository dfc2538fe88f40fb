#pragma once
// What the tree view and the list box share: one of their items current,
// moved by the user (OnChange) and opened by Return or a click (OnOpen), with
// the keys offered to OnKeyDown first.
#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class SCRIVET_API TItemChoice : public TWinControl {
public:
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
    explicit TItemChoice(TComponent* owner);
    virtual int ItemCount() const = 0;
    // The index, or -1 when it names no item.
    int InRange(int index) const { return index >= 0 && index < ItemCount() ? index : -1; }
    // The current item, -1 for none.
    int current_ = -1;

private:
    TNotifyEvent onChange_;
    TItemEvent onOpen_;
    TKeyEvent onKeyDown_;
};

}  // namespace scrivet
