/*
 * Sends messages to the application, or to standard error when there is none, once the innermost
 * flood admits them. Floods form a stack linked through outer_.
 */
#include <scrivet/platform/controls/dialogs.h>

#include <scrivet/platform/core/application.h>

namespace scrivet {

namespace {
TMessageFlood* innermost = nullptr;
}

void ShowMessage(const std::string& message)
{
    if (innermost && !innermost->Admit()) return;
    if (Application)
        Application->PresentMessage(message);
    else
        ShowMessageOnStderr(message);
}

TMessageFlood::TMessageFlood(int shown, TClosingText closing)
    : outer_(innermost), left_(shown), closing_(std::move(closing))
{
    innermost = this;
}

TMessageFlood::~TMessageFlood()
{
    if (innermost == this) innermost = outer_;
}

bool TMessageFlood::Admit()
{
    if (left_ > 0) {
        --left_;
        return true;
    }
    ++held_;
    return false;
}

void TMessageFlood::Finish()
{
    // Unlinked before the closing message, which would otherwise be held back by this same flood.
    if (innermost == this) innermost = outer_;
    if (held_ > 0) ShowMessage(closing_(held_));
    held_ = 0;
}

}  // namespace scrivet
