#pragma once
// The timer: raises OnTimer every Interval milliseconds while it is enabled.
#include <memory>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/component.h>

namespace scrivet {

// The native side: a clock that calls back until stopped.
class SCRIVET_API TTimerPeer {
public:
    virtual ~TTimerPeer() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

SCRIVET_API std::unique_ptr<TTimerPeer> CreateTimerPeer(std::function<void()> tick);

class SCRIVET_API TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    const char* ClassName() const override { return "TTimer"; }

    // The timer runs while it is enabled, has an interval above 0 and a
    // handler; each change of the three starts the count afresh, so turning it
    // off and on again postpones the next OnTimer by a whole interval.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

private:
    void Restart();
    void Tick();

    std::unique_ptr<TTimerPeer> peer_;
    TNotifyEvent onTimer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace scrivet
