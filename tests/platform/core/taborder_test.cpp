/*
 * Checks how window controls under one form are numbered for the Tab key and that real key presses
 * follow the numbers. The fixture puts three controls on a form and spells their numbering as a
 * string of names, which the tests compare after moving, removing or adding a control. The last
 * two tests show the form, wait until its window is active, send Tab to whichever widget has the
 * focus and note where the focus goes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/memo.h>
#include <scrivet/platform/controls/scrollbox.h>
#include "tests/platform/native_widget.h"

using namespace scrivet;

namespace {
// Three window controls a, b, c made in that order, and a label among them.
class TabOrderTest : public testing::Test {
protected:
    // Members are initialised in the order declared, so form must come first. a, b and c join it
    // while they are made; the label joins only in SetUp, after c.
    TForm form{nullptr};
    TWinControl* a = Add(new TMemo(&form), "a");
    TLabel* label = new TLabel(&form);
    TWinControl* b = Add(new TButton(&form), "b");
    TWinControl* c = Add(new TScrollBox(&form), "c");

    void SetUp() override { label->SetParent(&form); }

    TWinControl* Add(TWinControl* control, const char* name)
    {
        control->SetName(name);
        control->SetParent(&form);
        return control;
    }

    // The controls by their tab order.
    std::string Order() const
    {
        // A question mark is left where no control has that number, so gaps and doubles show:
        // numbers 0, 0 and 2 give "b?c".
        std::string order(3, '?');
        for (TWinControl* w : {a, b, c})
            if (w->TabOrder() >= 0 && w->TabOrder() < 3) order[static_cast<size_t>(w->TabOrder())] = w->Name()[0];
        return order;
    }
};

TEST_F(TabOrderTest, ControlsAreNumberedInTheOrderTheyCame)
{
    EXPECT_EQ(Order(), "abc");
    TButton loose(nullptr);
    EXPECT_EQ(loose.TabOrder(), -1);
    // Without a parent there are no siblings to be numbered among, so the number stays -1 whatever
    // is set.
    loose.SetTabOrder(0);
    EXPECT_EQ(loose.TabOrder(), -1);
}

struct Move {
    const char* control;
    int order;
    const char* result;
};

// Lets the test library print a failing case in words instead of as raw bytes.
void PrintTo(const Move& m, std::ostream* out) { *out << m.control << " to " << m.order; }

class TabOrderMoves : public TabOrderTest, public testing::WithParamInterface<Move> {};

TEST_P(TabOrderMoves, SettingOneShiftsTheOthers)
{
    // The cast holds because the cases name only a, b and c, which are window controls.
    auto* moved = static_cast<TWinControl*>(form.FindComponent(GetParam().control));
    moved->SetTabOrder(GetParam().order);
    EXPECT_EQ(Order(), GetParam().result);
}

// A number past either end counts as that end: a to 7 gives the same as a to 2, and c to -4 the
// same as c to 0.
INSTANTIATE_TEST_SUITE_P(Moves, TabOrderMoves,
                         testing::Values(Move{"c", 0, "cab"}, Move{"a", 2, "bca"}, Move{"a", 1, "bac"},
                                         Move{"b", 1, "abc"}, Move{"a", 7, "bca"}, Move{"c", -4, "cab"}),
                         [](const testing::TestParamInfo<Move>& info) {
                             // Test names may hold no minus sign, so c to -4 becomes cToMinus4.
                             int order = info.param.order;
                             return std::string(info.param.control) + "To" + (order < 0 ? "Minus" : "") +
                                    std::to_string(order < 0 ? -order : order);
                         });

TEST_F(TabOrderTest, AControlThatLeavesClosesTheGap)
{
    // a dangles until it is made again below, so b and c are asked directly; Order would read the
    // freed control.
    delete a;
    EXPECT_EQ(b->TabOrder(), 0);
    EXPECT_EQ(c->TabOrder(), 1);
    a = new TMemo(&form);
    a->SetName("a");
    a->SetParent(&form);
    EXPECT_EQ(a->TabOrder(), 2);
}

TEST_F(TabOrderTest, TheTabKeyMovesFocusInTabOrder)
{
    form.SetBounds(0, 0, 300, 200);
    a->SetBounds(10, 10, 100, 50);
    b->SetBounds(10, 70, 100, 30);
    c->SetBounds(10, 110, 100, 50);
    // The order is now c, a, b. Starting from c, three Tabs visit a, b and then c again, which
    // also shows that the order wraps round.
    c->SetTabOrder(0);
    c->SetTabStop(true);
    form.Show();
    QWidget* window = NativeWidget(form);
    window->activateWindow();
    // Qt reports a focus widget only while a window of the application is active, and the key
    // presses below need one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    NativeWidget(*c)->setFocus();
    std::string visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (TWinControl* w : {a, b, c})
            if (QApplication::focusWidget() == NativeWidget(*w)) visited += w->Name();
    }
    EXPECT_EQ(visited, "abc");
}
TEST_F(TabOrderTest, AControlJoiningAShownWindowComesLastForTheTabKey)
{
    form.SetBounds(0, 0, 300, 260);
    a->SetBounds(10, 10, 100, 50);
    b->SetBounds(10, 70, 100, 30);
    c->SetBounds(10, 110, 100, 50);
    c->SetTabStop(true);
    form.Show();
    // Set after Show, so the window must take up a changed order: c, a, b. d and e then join
    // behind b, and five Tabs from c visit a, b, d, e and c.
    c->SetTabOrder(0);
    // One made with its window before it joins, and one made as it joins.
    TWinControl* d = new TButton(&form);
    d->SetName("d");
    d->Peer();
    d->SetParent(&form);
    d->SetBounds(10, 170, 100, 30);
    TWinControl* e = Add(new TButton(&form), "e");
    e->SetBounds(120, 170, 100, 30);
    QWidget* window = NativeWidget(form);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    NativeWidget(*c)->setFocus();
    std::string visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (TWinControl* w : {a, b, c, d, e})
            if (QApplication::focusWidget() == NativeWidget(*w)) visited += w->Name();
    }
    EXPECT_EQ(visited, "abdec");
}
}  // namespace
