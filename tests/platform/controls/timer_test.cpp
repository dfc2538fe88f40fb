// The timer: ticks while enabled with an interval and a handler; a restart
// postpones the tick; a handler may free its own timer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include <scrivet/platform/controls/timer.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
class TimerTest : public AppFixture {};

TEST_F(TimerTest, TicksOnlyWhileEnabledWithAnIntervalAndAHandler)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.SetEnabled(false);
    timer.SetOnTimer([&](TComponent* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    });
    QTest::qWait(60);
    EXPECT_EQ(ticks, 0) << "disabled";
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000)) << "it repeats";
    timer.SetInterval(0);
    const int stopped = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped) << "an interval of 0 stops it";
}

TEST_F(TimerTest, TurningItOffAndOnAgainPostponesTheTick)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(1000);
    timer.SetOnTimer([&](TComponent*) { ++ticks; });
    // Restarted again and again well within its interval, it never comes due
    // until the restarts stop.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        timer.SetEnabled(false);
        timer.SetEnabled(true);
    }
    const qint64 lastRestart = clock.elapsed();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 5000));
    // The native timer may come a twentieth early, to share wake-ups.
    EXPECT_GE(clock.elapsed(), lastRestart + 900) << "an interval after the last restart";
}

TEST_F(TimerTest, AHandlerMayFreeItsOwnTimer)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* timer = new TTimer(owner.get());
    int ticks = 0;
    timer->SetInterval(5);
    timer->SetOnTimer([&](TComponent*) {
        ++ticks;
        delete timer;
    });
    QTest::qWait(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(owner->ComponentCount(), 0);
}
}  // namespace
