#include <scrivet/platform/controls/timer.h>

namespace scrivet {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    Restart();
}

void TTimer::Restart()
{
    const bool runs = enabled_ && interval_ > 0 && onTimer_;
    if (!runs) {
        if (peer_) peer_->Stop();
        return;
    }
    if (!peer_) peer_ = CreateTimerPeer([this] { Tick(); });
    peer_->Start(interval_);
}

void TTimer::Tick()
{
    // A copy, so a handler that frees this timer still runs to its end.
    TNotifyEvent handler = onTimer_;
    if (handler) handler(this);
}

}  // namespace scrivet
