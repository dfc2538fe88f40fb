#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <string>

#include <scrivet/component/items/wordlabel.h>
#include "tests/demo/demo_fixture.h"
#include "tests/platform/native_widget.h"

using namespace scrivet;

namespace {
// The demonstration form, shown and active, used by the keyboard and by clicks
// that the toolkit delivers as the desktop's own.
class DemoKeyboard : public DemoFixture {
protected:
    void SetUp() override
    {
        DemoFixture::SetUp();
        Form1->Show();
        QWidget* window = NativeWidget(*Form1);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void ClickAt(TWinControl& control, TPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        // The click goes to the native widget behind the control, so focus changes the way it does
        // for a user. The point is relative to that widget.
        QWidget* target = QtWindowPeer::FromPeer(&control.Peer())->Container();
        QTest::mouseClick(target, button, Qt::NoModifier, QPoint(point.x, point.y));
    }
    // Sent to whichever widget has the focus, as real typing is, so something must hold it.
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Which of the form's controls holds focus.
    static std::string FocusName()
    {
        // The casts give the list a single element type, which the loop needs.
        for (TWinControl* c : {static_cast<TWinControl*>(Form1->Memo1), static_cast<TWinControl*>(Form1->Button1),
                               static_cast<TWinControl*>(Form1->Button2), static_cast<TWinControl*>(Form1->Scrivet1)})
            if (c->Focused()) return c->Name();
        return "none";
    }

    // Null until the page has been built, which the tests use to tell whether Button1 did its
    // work.
    static const TSILabel* FirstWord()
    {
        for (int i = 0; i < Form1->Scrivet1->ControlCount(); ++i)
            if (auto* label = dynamic_cast<const TSILabel*>(Form1->Scrivet1->Controls(i))) return label;
        return nullptr;
    }
};

TEST_F(DemoKeyboard, AClickOnTheBoxTakesTheFocusAndTypingGoesWhereTheFocusIs)
{
    // Button1 fills the box, so this click must come before a word is looked up.
    ClickAt(*Form1->Button1, {20, 10});
    const TSILabel* word = FirstWord();
    ASSERT_NE(word, nullptr);
    const TPoint onWord{word->Left() + word->Width() / 2, word->Top() + word->Height() / 2};
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Puts the focus back on the memo, so each mouse button has to move it by itself.
        ClickAt(*Form1->Memo1, {2, 5});
        ASSERT_EQ(FocusName(), "Memo1");
        ClickAt(*Form1->Scrivet1, onWord, button);
        EXPECT_EQ(FocusName(), "Scrivet1") << "after a click on a word with button " << button;
    }
    ClickAt(*Form1->Memo1, {2, 5});
    ClickAt(*Form1->Scrivet1, {Form1->Scrivet1->ClientWidth() - 5, Form1->Scrivet1->ClientHeight() - 5});
    EXPECT_EQ(FocusName(), "Scrivet1") << "after a click beside the words";
    ClickAt(*Form1->Memo1, {2, 5});
    // The click near the left edge set the caret before the first character, so the typed text
    // lands in front.
    QTest::keyClicks(QApplication::focusWidget(), "Typed ");
    EXPECT_EQ(Form1->Memo1->Lines()[0], "Typed Put your text here.");
}

TEST_F(DemoKeyboard, TabGoesRoundTheMemoTheButtonsAndTheBoxAndReturnPressesAndCloses)
{
    bool closed = false;
    QObject scope;
    // Run blocks until the form closes, so the steps are queued first and carried out inside its
    // loop. The timers are tied to scope and cannot fire once the test has returned.
    QTimer::singleShot(0, &scope, [&] {
        Form1->Memo1->SetFocus();
        std::string visited;
        // There are four stops, so the fifth Tab shows that the round closes and starts again.
        for (int i = 0; i < 5; ++i) {
            Key(Qt::Key_Tab);
            visited += FocusName() + " ";
        }
        EXPECT_EQ(visited, "Button1 Button2 Scrivet1 Memo1 Button1 ");

        Key(Qt::Key_Return);
        EXPECT_NE(FirstWord(), nullptr) << "Return on \"Set text to Scrivet\" builds the page";
        Key(Qt::Key_Tab);
        // A failure here leaves only the lambda: the form stays open, closed stays false, and the
        // timer below has to end Run.
        ASSERT_EQ(FocusName(), "Button2");
        Key(Qt::Key_Return);
        closed = true;
    });
    // Turns a form that does not close into a failure after 20 seconds, where the test would
    // otherwise hang.
    QTimer::singleShot(20000, &scope, [] {
        ADD_FAILURE() << "Return on \"Close\" did not end Run";
        QCoreApplication::exit(1);
    });
    Application->Run();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Form1->Visible());
}
}  // namespace
