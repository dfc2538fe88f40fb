#pragma once
// The edit: a native one-line text field. Text follows every edit the user
// makes; keys the field does not use itself reach OnKeyDown first.
#include <memory>
#include <string>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class SCRIVET_API TEditPeer : public TWindowPeer {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual void SelectAll() = 0;
};

class SCRIVET_API TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    const char* ClassName() const override { return "TEdit"; }

    const std::string& Text() const { return text_; }
    // Sets the text without raising OnChange, as the program's own change.
    void SetText(const std::string& text);
    void SelectAll();

    // Raised after each edit the user makes.
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }
    // Return, Escape and the other keys that do not edit the text.
    const TKeyEvent& OnKeyDown() const { return onKeyDown_; }
    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }
    void KeyDown(uint16_t& Key, TShiftState Shift) override;

    // Performed by the backend after the user changed the text.
    void TextEdited(const std::string& text);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    TEditPeer* editPeer_ = nullptr;
    std::string text_;
    TNotifyEvent onChange_;
    TKeyEvent onKeyDown_;
};

SCRIVET_API std::unique_ptr<TEditPeer> CreateEditPeer(TEdit& edit);

}  // namespace scrivet
