#pragma once
// The check box: a native box with its caption beside it, checked or not; a
// click by the mouse or the keyboard toggles it and raises OnClick.
#include <memory>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class SCRIVET_API TCheckBoxPeer : public TWindowPeer {
public:
    virtual void SetChecked(bool checked) = 0;
};

class SCRIVET_API TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);
    const char* ClassName() const override { return "TCheckBox"; }

    bool Checked() const { return checked_; }
    // The program's own change raises nothing.
    void SetChecked(bool checked);

    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // Performed by the backend when the user toggled the box.
    void Toggled(bool checked);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    TCheckBoxPeer* checkPeer_ = nullptr;
    TNotifyEvent onClick_;
    bool checked_ = false;
};

SCRIVET_API std::unique_ptr<TCheckBoxPeer> CreateCheckBoxPeer(TCheckBox& box);

}  // namespace scrivet
