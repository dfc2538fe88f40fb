// The timer's clock: a Qt timer. A handler may free the timer from inside its
// own tick, so the Qt timer then goes once the tick is over.
#include <QTimer>

#include <scrivet/platform/controls/timer.h>

namespace scrivet {

namespace {
class TimerPeer : public TTimerPeer {
public:
    explicit TimerPeer(std::function<void()> tick) : timer_(new QTimer)
    {
        QObject::connect(timer_, &QTimer::timeout, timer_, [this, tick = std::move(tick)] {
            ticking_ = true;
            auto alive = alive_;
            tick();
            if (*alive) ticking_ = false;
        });
    }
    ~TimerPeer() override
    {
        *alive_ = false;
        timer_->stop();
        if (ticking_)
            timer_->deleteLater();
        else
            delete timer_;
    }

    void Start(int milliseconds) override { timer_->start(milliseconds); }
    void Stop() override { timer_->stop(); }

private:
    QTimer* timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool ticking_ = false;
};
}  // namespace

std::unique_ptr<TTimerPeer> CreateTimerPeer(std::function<void()> tick)
{
    return std::make_unique<TimerPeer>(std::move(tick));
}

}  // namespace scrivet
