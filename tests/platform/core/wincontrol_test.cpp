/*
 * Sends mouse messages to a scroll box and checks which child receives them, in which order and
 * with which coordinates. The children write what they receive to a shared log, with positions
 * counted from their own top left corner, and the tests compare the whole log, so an extra or
 * missing call fails too. Further tests ask for the control at a point on a page far longer than
 * the box, and free children during their own click or together with a sibling. The order in which
 * children are added matters, as a later one lies above an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/graphiccontrol.h>

using namespace scrivet;

namespace {
// Records what the dispatch performs on it.
struct Probe : TGraphicControl {
    // The child is made without an owner and joins its parent in the body. The log is held by
    // reference and must outlive the calls made on the child.
    Probe(TWinControl* parent, std::vector<std::string>& log, std::string name)
        : TGraphicControl(nullptr), log_(log), name_(std::move(name))
    {
        SetParent(parent);
    }
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override
    {
        log_.push_back(name_ + " down " + std::to_string(b) + (s.Contains(ssDouble) ? " double" : "") + " " +
                       std::to_string(x) + "," + std::to_string(y));
    }
    void MouseUp(TMouseButton b, TShiftState, int x, int y) override
    {
        log_.push_back(name_ + " up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void Click() override { log_.push_back(name_ + " click"); }
    std::vector<std::string>& log_;
    std::string name_;
};

class DispatchTest : public testing::Test {
protected:
    TScrollBox box{nullptr};
    std::vector<std::string> log;
    Probe* below = nullptr;
    Probe* above = nullptr;

    void SetUp() override
    {
        box.SetBounds(0, 0, 300, 200);
        // The two overlap from x = 50 to 110, and above, added second, wins there. Left of 50 only
        // below is hit.
        below = new Probe(&box, log, "below");
        below->SetBounds(10, 10, 100, 20);
        above = new Probe(&box, log, "above");
        above->SetBounds(50, 10, 100, 20);
    }
    // The shift state passed is always empty, so a "double" in the log was added by the dispatch.
    void Send(TMouseMessage m, TMouseButton b, int x, int y) { box.MouseMessage(m, b, {}, x, y); }
};

// The point 60,15 is 10,5 within above, which starts at 50,10, and 50,5 within below, which starts
// at 10,10. The click comes before the release is reported, and the right button makes none. A
// disabled control gets no press at all.
TEST_F(DispatchTest, TheTopmostControlUnderThePointGetsThePress)
{
    Send(TMouseMessage::Press, mbLeft, 60, 15);
    Send(TMouseMessage::Release, mbLeft, 60, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"above down 0 10,5", "above click", "above up 0 10,5"}));
    log.clear();
    above->SetVisible(false);
    Send(TMouseMessage::Press, mbRight, 60, 15);
    Send(TMouseMessage::Release, mbRight, 60, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"below down 1 50,5", "below up 1 50,5"}));
    log.clear();
    below->SetEnabled(false);
    Send(TMouseMessage::Press, mbLeft, 60, 15);
    EXPECT_TRUE(log.empty());
}

// Coordinates stay relative to the pressed control even outside it: 250 - 10 = 240 and 150 - 10 =
// 140.
TEST_F(DispatchTest, ThePressedControlKeepsTheMouseUntilRelease)
{
    Send(TMouseMessage::Press, mbLeft, 20, 15);
    Send(TMouseMessage::Release, mbLeft, 250, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"below down 0 10,5", "below up 0 240,140"}))
        << "no click when released outside";
}

// At 60,15 above lies on top, yet the right press goes to below, which holds the mouse since the
// left press. Releasing the right button ends that hold although the left one was never released.
TEST_F(DispatchTest, PressesMadeWhileTheMouseIsHeldGoToThePressedControl)
{
    Send(TMouseMessage::Press, mbLeft, 20, 15);
    Send(TMouseMessage::Press, mbRight, 60, 15);
    Send(TMouseMessage::Release, mbRight, 60, 15);
    Send(TMouseMessage::Press, mbRight, 60, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"below down 0 10,5", "below down 1 50,5", "below up 1 50,5",
                                             "above down 1 10,5"}))
        << "the release ends the hold; the next press goes where it points";
}

TEST_F(DispatchTest, TheSecondPressOfADoubleClickIsNoClick)
{
    Send(TMouseMessage::Press, mbLeft, 20, 15);
    Send(TMouseMessage::Release, mbLeft, 20, 15);
    Send(TMouseMessage::DoublePress, mbLeft, 20, 15);
    Send(TMouseMessage::Release, mbLeft, 20, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"below down 0 10,5", "below click", "below up 0 10,5",
                                             "below down 0 double 10,5", "below up 0 10,5"}));
}

TEST_F(DispatchTest, AControlFreedDuringItsClickIsNotTouchedAgain)
{
    struct SelfDestroying : Probe {
        using Probe::Probe;
        // The release that would be reported after the click has no receiver any more, so the log
        // ends with the press.
        void Click() override { delete this; }
    };
    auto* doomed = new SelfDestroying(&box, log, "doomed");
    doomed->SetBounds(10, 100, 50, 20);
    Send(TMouseMessage::Press, mbLeft, 20, 110);
    Send(TMouseMessage::Release, mbLeft, 20, 110);
    EXPECT_EQ(box.ControlCount(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"doomed down 0 10,10"}));
}

// The column stacks 2000 children of height 37 without gaps, down to 74000, and tall runs beside
// it over the whole length. Points lie 5 below a child's top, so row 999 is tried at 36968; one at
// 74005 is past the last child and hits nothing.
TEST_F(DispatchTest, HitTestingFindsControlsAnywhereOnALongPage)
{
    std::vector<Probe*> column;
    for (int i = 0; i < 2000; ++i) {
        auto* p = new Probe(&box, log, "p" + std::to_string(i));
        p->SetBounds(200, i * 37, 30, 37);
        column.push_back(p);
    }
    auto* tall = new Probe(&box, log, "tall");
    tall->SetBounds(240, 0, 10, 2000 * 37);
    for (int i : {0, 1, 999, 1999}) {
        EXPECT_EQ(box.ControlAtPos({210, i * 37 + 5}), column[static_cast<size_t>(i)]);
        EXPECT_EQ(box.ControlAtPos({245, i * 37 + 5}), tall);
    }
    EXPECT_EQ(box.ControlAtPos({210, 2000 * 37 + 5}), nullptr);
    // The move comes after hits were already looked up, so the new place must be found and the old
    // one must be empty.
    column[999]->SetTop(-500);
    EXPECT_EQ(box.ControlAtPos({210, -490}), column[999]);
    EXPECT_EQ(box.ControlAtPos({210, 999 * 37 + 5}), nullptr);
}
}  // namespace

namespace {
// Counts live objects through the shared counter: a leaked child leaves it above 0, and one
// destroyed twice takes it below.
struct Counted : TGraphicControl {
    Counted(TWinControl* parent, int& alive) : TGraphicControl(nullptr), alive_(alive)
    {
        ++alive_;
        SetParent(parent);
    }
    ~Counted() override { --alive_; }
    int& alive_;
};

// Takes another child of the same window with it.
struct TakesSibling : Counted {
    TakesSibling(TWinControl* parent, int& alive, TControl* sibling) : Counted(parent, alive), sibling_(sibling) {}
    // The sibling must still be alive at this point. In the test it was added before its taker, so
    // the test also needs DestroyControls to reach the taker first.
    ~TakesSibling() override { delete sibling_; }
    TControl* sibling_;
};

TEST(DestroyControls, FreesEveryChildOnceEvenWhenOneTakesASiblingAlong)
{
    int alive = 0;
    TScrollBox box(nullptr);
    auto* first = new Counted(&box, alive);
    new Counted(&box, alive);
    new TakesSibling(&box, alive, first);
    new Counted(&box, alive);
    ASSERT_EQ(alive, 4);
    box.DestroyControls();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(box.ControlCount(), 0);
    // The box works as before afterwards.
    auto* again = new Counted(&box, alive);
    // Looks the new child up by position, so anything the box still kept about the freed children
    // would show.
    again->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(box.ControlAtPos({5, 5}), again);
}
}  // namespace
