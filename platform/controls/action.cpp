/*
 * Keeps an action's shortcuts and enabled state and mirrors them in a native peer bound to a
 * window. Each shortcut change rebuilds that peer, and its key presses go through Execute just as
 * the program's own calls do.
 */
#include <scrivet/platform/controls/action.h>

#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

TAction::TAction(TComponent* owner) : TComponent(owner) {}

TAction::~TAction() = default;

void TAction::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    BindKeys();
}

void TAction::SetSecondaryShortCuts(std::vector<TShortCut> shortCuts)
{
    secondary_ = std::move(shortCuts);
    BindKeys();
}

void TAction::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (peer_) peer_->SetEnabled(enabled);
}

bool TAction::Execute()
{
    if (!enabled_ || !onExecute_) return false;
    // A copy, so a handler that frees this action still runs to its end.
    TNotifyEvent handler = onExecute_;
    handler(this);
    return true;
}

TWinControl* TAction::Window() const
{
    for (TComponent* o = Owner(); o; o = o->Owner())
        if (auto* window = dynamic_cast<TWinControl*>(o)) return window;
    return nullptr;
}

void TAction::BindKeys()
{
    // The old peer goes first, so when no key or window is left nothing stays bound.
    peer_.reset();
    std::vector<TShortCut> keys;
    if (shortCut_) keys.push_back(shortCut_);
    for (TShortCut k : secondary_)
        if (k) keys.push_back(k);
    TWinControl* window = Window();
    if (keys.empty() || !window) return;
    peer_ = CreateShortCutPeer(*window, keys, [this] { Execute(); });
    // SetEnabled may have run while there was no peer to tell.
    peer_->SetEnabled(enabled_);
}

}  // namespace scrivet
