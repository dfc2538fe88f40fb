// The demonstration's page zoomed from the keyboard, and the demonstration on
// a screen of twice the density, on a real X server.
#include <QTest>
#include <cstdlib>

#include "tests/xserver/demo_on_xserver.h"

using namespace xserver;

namespace {
bool IsRedText(QColor c) { return IsRed(c); }

class ZoomOnXServer : public DemoOnXServer {};

TEST_F(ZoomOnXServer, CtrlPlusFiveTimesShowsThePageAtOneHundredAndFifty)
{
    const QImage emptyBox = GrabOf("Scrivet1");
    ClickMiddleOf("Button1");
    const QImage page = ChangedFrom("Scrivet1", emptyBox);
    const int redBefore = CountPixels(page, page.rect(), IsRedText);
    ASSERT_GT(redBefore, 0);
    // A press beside the words gives the box the focus and selects nothing.
    Click(layout_.at("Scrivet1").bottomRight() - QPoint(30, 8));
    for (int i = 0; i < 5; ++i) Key("ctrl+plus");
    const QImage zoomed = ChangedFrom("Scrivet1", page);
    Save(Grab(), "xserver_zoom_150.png");
    // Text one and a half times as high and wide covers about 2.25 times the
    // pixels; the box shows less of the page, so somewhat fewer than that.
    EXPECT_GT(CountPixels(zoomed, zoomed.rect(), IsRedText), 3 * redBefore / 2);
    Key("ctrl+0");
    // The page as before (the box now shows its focus frame as well).
    const QImage back = ChangedFrom("Scrivet1", zoomed);
    EXPECT_EQ(CountPixels(back, back.rect(), IsRedText), redBefore);
}

// The demo started with twice as many device pixels to a pixel of its layout.
class ScaleOnXServer : public DemoOnXServer {
protected:
    void SetUp() override
    {
        setenv("QT_SCALE_FACTOR", "2", 1);
        DemoOnXServer::SetUp();
        unsetenv("QT_SCALE_FACTOR");
    }
};

TEST_F(ScaleOnXServer, TheFormOpensOnTheScreenAndShowsItsPageSharp)
{
    const QStringList geometry = Xdo({"getwindowgeometry", "--shell", window_}).split('\n');
    std::map<QString, int> value;
    for (const QString& line : geometry) value[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_GE(value["X"], 0);
    EXPECT_GE(value["Y"], 0);
    EXPECT_LE(value["X"] + value["WIDTH"], screen.width());
    EXPECT_LE(value["Y"] + value["HEIGHT"], screen.height());
    EXPECT_EQ(value["WIDTH"], 2 * 435);

    // Input and grabs are in device pixels here: the layout's, twice over.
    const QRect box(layout_.at("Scrivet1").topLeft() * 2, layout_.at("Scrivet1").size() * 2);
    MoveTo(layout_.at("Button1").center() * 2);
    Xdo({"click", "1"});
    QImage shot;
    ASSERT_TRUE(WaitFor([&] {
        shot = Grab();
        return CountPixels(shot.copy(box), shot.copy(box).rect(), IsRedText) > 0;
    }));
    QTest::qWait(200);
    shot = Grab();
    Save(shot, "xserver_scale_2.png");
    // Text drawn at the device's resolution: the red words have pixels of
    // full red, not only the blend an enlarged picture would give.
    const QImage page = shot.copy(box);
    EXPECT_GT(CountPixels(page, page.rect(), [](QColor c) { return c.red() > 240 && c.green() < 30; }), 200);
}
}  // namespace
