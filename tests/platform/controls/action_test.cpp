// Actions: their shortcuts run them while their form's window is active, and
// only while they are enabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include <scrivet/platform/controls/action.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/memo.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// Keeps a form whose window is active, since shortcuts depend on that, and a list of the actions
// that ran, in order.
class ActionTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        form->Show();
        QWidget* window = NativeWidget(*form);
        window->activateWindow();
        // A fatal failure here makes the test framework skip the test body, so no key is sent to
        // an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        form.reset();
        AppFixture::TearDown();
    }
    // Creates an action owned by the form. Its handler compares the sender with the action it
    // captured and then logs the run, so tests need only look at runs.
    TAction* Action(TShortCut key, std::vector<TShortCut> more = {})
    {
        auto* a = new TAction(form.get());
        a->SetShortCut(key);
        a->SetSecondaryShortCuts(std::move(more));
        a->SetOnExecute([this, a](TComponent* sender) {
            EXPECT_EQ(sender, a);
            runs.push_back(a);
        });
        return a;
    }
    // Sends the key where a user's typing would go: to the focused widget, or to the form's window
    // when nothing has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : NativeWidget(*form);
        QTest::keyClick(target, key, modifiers);
    }
    std::unique_ptr<TForm> form;
    std::vector<TAction*> runs;
};

TEST_F(ActionTest, EachShortCutRunsItsActionAndADisabledOneNothing)
{
    TAction* back = Action(ShortCut(VK_LEFT, {ssAlt}), {ShortCut(VK_BACK)});
    TAction* find = Action(ShortCut('F', {ssCtrl}));
    // Function key codes are consecutive, so VK_F1 + 2 is F3.
    TAction* again = Action(ShortCut(VK_F1 + 2), {ShortCut(VK_F1 + 2, {ssShift})});
    Press(Qt::Key_Left, Qt::AltModifier);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_F, Qt::ControlModifier);
    Press(Qt::Key_F3);
    Press(Qt::Key_F3, Qt::ShiftModifier);
    // Left without Alt belongs to no action, so six presses give five runs.
    Press(Qt::Key_Left);
    EXPECT_EQ(runs, (std::vector<TAction*>{back, back, find, again, again}));

    runs.clear();
    find->SetEnabled(false);
    Press(Qt::Key_F, Qt::ControlModifier);
    // Execute reports whether the action ran. The disabled attempts by key and by call add
    // nothing, so the one entry expected below comes from the call after enabling.
    EXPECT_FALSE(find->Execute());
    find->SetEnabled(true);
    EXPECT_TRUE(find->Execute());
    EXPECT_EQ(runs, (std::vector<TAction*>{find}));
}

TEST_F(ActionTest, KeysATextBoxUsesForEditingStayWithIt)
{
    Action(ShortCut(VK_BACK));
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(0, 0, 200, 100);
    // With the focus in the memo, Press sends Backspace there, although an action claims the same
    // key.
    memo->SetFocus();
    QApplication::processEvents();
    Press(Qt::Key_Backspace);
    EXPECT_TRUE(runs.empty()) << "Backspace edits the memo";
}

TEST_F(ActionTest, AnActionFreedByItsOwnShortCutEndsCleanly)
{
    TAction* close = Action(ShortCut(VK_ESCAPE));
    // Replaces the logging handler with one that deletes the action while it is still executing.
    // The form's component count then shows that the action has left its owner.
    close->SetOnExecute([close](TComponent*) { delete close; });
    Press(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(form->ComponentCount(), 0);
}
}  // namespace
