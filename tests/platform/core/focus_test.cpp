/*
 * Checks which controls take keyboard focus by click, by Tab and by a direct call, and that focus
 * can be seen. The fixture shows an active form, then sends real Qt mouse and key events to its
 * windows and asks the controls who holds focus. A control that is no tab stop refuses clicks and
 * is skipped by Tab, but SetFocus still reaches it. The last test compares pictures of each
 * control with and without focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/memo.h>
#include <scrivet/platform/controls/scrollbox.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// A memo, a button and a scroll box holding a label, on a shown and active form.
class FocusTest : public AppFixture {
protected:
    // The form is declared first because the initialisers below take its address as owner. It
    // frees the controls, and the box frees the label.
    TForm form{nullptr};
    TMemo* memo = new TMemo(&form);
    TButton* button = new TButton(&form);
    TScrollBox* box = new TScrollBox(&form);
    TLabel* label = new TLabel(box);

    void SetUp() override
    {
        AppFixture::SetUp();
        // A steady caret, so pictures of the memo differ only by what focus shows.
        QApplication::setCursorFlashTime(0);
        form.SetBounds(0, 0, 320, 240);
        memo->SetParent(&form);
        memo->SetBounds(10, 10, 150, 60);
        button->SetParent(&form);
        button->SetBounds(10, 80, 100, 30);
        button->SetCaption("Press");
        box->SetParent(&form);
        box->SetBounds(10, 120, 200, 100);
        label->SetParent(box);
        label->SetCaption("word");
        label->SetBounds(10, 10, 60, 20);
        form.Show();
        QWidget* window = NativeWidget(form);
        window->activateWindow();
        // Keyboard focus needs an active window, and the desktop activates it some time after the
        // request, so the setup waits and fails here rather than in each test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The control that holds keyboard focus, by its name.
    std::string FocusName()
    {
        // Names are empty until a test sets them, so a test that compares the result has to name
        // its controls first.
        for (TWinControl* c :
             {static_cast<TWinControl*>(memo), static_cast<TWinControl*>(button), static_cast<TWinControl*>(box)})
            if (c->Focused()) return c->Name();
        return QApplication::focusWidget() ? "something else" : "nothing";
    }

    // The key goes to whatever widget has focus now, so something must hold it before the first
    // call.
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // A click as the desktop delivers it, so the toolkit's focus-on-click applies.
    static void ClickAt(TWinControl& control, int x, int y)
    {
        // The position is relative to the control's own window. The label is reached through the
        // box: (20, 20) falls inside its 60 x 20 area at (10, 10).
        QWidget* target = QtWindowPeer::FromPeer(&control.Peer())->Container();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }

    static QImage Look(TWinControl& control) { return NativeWidget(control)->grab().toImage(); }
};

TEST(TabStop, MemoAndButtonAreTabStopsAPlainWindowAndAScrollBoxAreNot)
{
    TForm form(nullptr);
    EXPECT_TRUE(TMemo(&form).TabStop());
    EXPECT_TRUE(TButton(&form).TabStop());
    EXPECT_FALSE(TScrollBox(&form).TabStop());
    EXPECT_FALSE(TWinControl(&form).TabStop());
}

TEST_F(FocusTest, AClickOnTheScrollBoxOrItsLabelLeavesFocusWhereItWas)
{
    memo->SetName("memo");
    box->SetName("box");
    ClickAt(*memo, 20, 20);
    ASSERT_EQ(FocusName(), "memo");
    ClickAt(*box, 20, 20);  // on the label
    EXPECT_EQ(FocusName(), "memo");
    ClickAt(*box, 150, 80);  // on the box itself
    EXPECT_EQ(FocusName(), "memo");
}

TEST_F(FocusTest, AClickFocusesOnlyATabStop)
{
    memo->SetName("memo");
    button->SetName("button");
    box->SetName("box");
    box->SetTabStop(true);
    ClickAt(*box, 150, 80);
    EXPECT_EQ(FocusName(), "box");
    ClickAt(*button, 50, 15);
    EXPECT_EQ(FocusName(), "button");

    memo->SetTabStop(false);
    ClickAt(*memo, 20, 20);
    // The button still holds focus from the click before; the memo, no longer a tab stop, must not
    // take it.
    EXPECT_EQ(FocusName(), "button");
}

TEST_F(FocusTest, TabVisitsOnlyTheTabStops)
{
    memo->SetName("memo");
    button->SetName("button");
    box->SetName("box");
    memo->SetFocus();
    std::string visited;
    for (int i = 0; i < 4; ++i) {
        Tab();
        visited += FocusName() + " ";
    }
    // Starting from the memo, Tab goes to the button, passes over the box and wraps round to the
    // memo, twice in four presses.
    EXPECT_EQ(visited, "button memo button memo ");

    box->SetTabStop(true);
    button->SetTabStop(false);
    visited.clear();
    for (int i = 0; i < 2; ++i) {
        Tab();
        visited += FocusName() + " ";
    }
    // The first round ended on the memo, so the next stop is the box, now that the button is out.
    EXPECT_EQ(visited, "box memo ");
}

TEST_F(FocusTest, TheHostMayFocusAControlThatIsNoTabStop)
{
    box->SetName("box");
    box->SetFocus();
    EXPECT_EQ(FocusName(), "box");
}

// Each kind of control looks different while it holds focus, whether the host
// or a click of the mouse gave it focus.
TEST_F(FocusTest, WhatHoldsFocusShowsIt)
{
    box->SetTabStop(true);
    // click is a point on the control itself; other is the control that takes focus away, so it
    // must differ from control.
    struct Case {
        const char* name;
        TWinControl* control;
        TPoint click;
        TWinControl* other;
    };
    const Case cases[] = {
        {"memo", memo, {20, 20}, button}, {"button", button, {50, 15}, memo}, {"box", box, {150, 80}, memo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Focus is moved away first, so the reference picture is taken without it, whatever the
        // previous case left behind.
        c.other->SetFocus();
        const QImage unfocused = Look(*c.control);

        c.control->SetFocus();
        ASSERT_TRUE(c.control->Focused());
        const QImage focused = Look(*c.control);
        EXPECT_NE(focused, unfocused);
        focused.save(QString::fromStdString(ArtefactPath(std::string("focus_") + c.name + ".png").string()));

        ClickAt(*c.other, 5, 5);
        ASSERT_FALSE(c.control->Focused());
        // Pictures are compared pixel for pixel, which works only because the setup stopped the
        // caret from blinking.
        EXPECT_EQ(Look(*c.control), unfocused);
        ClickAt(*c.control, c.click.x, c.click.y);
        ASSERT_TRUE(c.control->Focused());
        EXPECT_EQ(Look(*c.control), focused);
    }
}
}  // namespace
