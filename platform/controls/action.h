#pragma once
// The action: one command of a program, run by its shortcuts while the window
// of the form that owns it is active, or by the program itself.
#include <functional>
#include <memory>
#include <vector>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/core/component.h>

namespace scrivet {

class TWinControl;

// The native side: the shortcuts of one action in one window.
class SCRIVET_API TShortCutPeer {
public:
    virtual ~TShortCutPeer() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

SCRIVET_API std::unique_ptr<TShortCutPeer> CreateShortCutPeer(TWinControl& window, const std::vector<TShortCut>& keys,
                                                              std::function<void()> run);

class SCRIVET_API TAction : public TComponent {
public:
    explicit TAction(TComponent* owner);
    ~TAction() override;
    const char* ClassName() const override { return "TAction"; }

    // 0 is no shortcut.
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    const std::vector<TShortCut>& SecondaryShortCuts() const { return secondary_; }
    void SetSecondaryShortCuts(std::vector<TShortCut> shortCuts);

    // A disabled action does nothing, by its keys or by Execute.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const TNotifyEvent& OnExecute() const { return onExecute_; }
    void SetOnExecute(TNotifyEvent handler) { onExecute_ = std::move(handler); }
    // Raises OnExecute when the action is enabled and has a handler; says whether it did.
    bool Execute();

private:
    void BindKeys();
    // The form whose window the keys work in: the first window control among the owners.
    TWinControl* Window() const;

    std::unique_ptr<TShortCutPeer> peer_;
    std::vector<TShortCut> secondary_;
    TNotifyEvent onExecute_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true;
};

}  // namespace scrivet
