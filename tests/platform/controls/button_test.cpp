/*
 * Checks which mouse and key input makes a button on a shown form call its click handler, and what
 * happens when that handler misbehaves. The fixture logs the sender of every click its own handler
 * receives. A parameterised suite built on the same fixture runs one body over a table of keys,
 * while a held key needs a hand-made event and has its own test. The final tests swap in handlers
 * that delete the form or throw.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
class ButtonTest : public AppFixture {
protected:
    TForm* form = new TForm(nullptr);
    TButton* button = new TButton(form);
    std::vector<TComponent*> senders;

    void SetUp() override
    {
        AppFixture::SetUp();
        form->SetBounds(0, 0, 300, 200);
        button->SetParent(form);
        button->SetBounds(20, 20, 120, 30);
        button->SetCaption("&Go");
        button->SetOnClick([this](TComponent* sender) { senders.push_back(sender); });
        form->Show();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. The pointer is null if a handler has
        // already deleted the form.
        delete form;
        AppFixture::TearDown();
    }
    void Click() { SendNativeClick(*button, mbLeft, 60, 15); }
};

TEST_F(ButtonTest, ANativeClickRaisesOnClickOnce)
{
    EXPECT_EQ(NativeWidget<QPushButton>(*button)->text(), "&Go");
    Click();
    EXPECT_EQ(senders, std::vector<TComponent*>{button});
}

// One key press with its modifiers and the number of clicks it should cause, 0 for keys the button
// must ignore.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

// The test framework finds this overload by the argument's type and prints the case's name in its
// messages instead of the raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// Adds the key table to the fixture, so each case gets a fresh form, button and sender list.
class ButtonKeys : public ButtonTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeys, AKeyOnTheFocusedButtonPressesItOrNot)
{
    QWidget* widget = NativeWidget(*button);
    // The window has to be active before the button can hold the keyboard focus, so activation is
    // awaited first and the focus is asserted before the key is sent.
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
    button->SetFocus();
    ASSERT_TRUE(button->Focused());
    QTest::keyClick(widget, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(senders.size(), static_cast<std::size_t>(GetParam().clicks));
}

// Return and the keypad's Enter are different key codes in Qt, so each has a case. The names also
// become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         testing::Values(KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                         KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, 1},
                                         KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                         KeyCase{"ControlReturn", Qt::Key_Return, Qt::ControlModifier, 0},
                                         KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, 0}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, AHeldReturnPressesTheButtonOnce)
{
    QWidget* widget = NativeWidget(*button);
    QTest::keyPress(widget, Qt::Key_Return);
    // The last argument marks the event as an auto-repeat, as a held key produces. The widget thus
    // sees two presses and one release, yet a single click is expected.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(widget, &repeat);
    QTest::keyRelease(widget, Qt::Key_Return);
    EXPECT_EQ(senders, std::vector<TComponent*>{button});
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTheMouse)
{
    button->SetEnabled(false);
    Click();
    EXPECT_TRUE(senders.empty());
}

TEST_F(ButtonTest, AHandlerMayFreeTheFormOfItsOwnButton)
{
    // The button is destroyed while its own click is still being handled, so the code that called
    // the handler must not touch it afterwards. Setting form to null keeps TearDown from deleting
    // it twice.
    button->SetOnClick([this](TComponent*) {
        delete form;
        form = nullptr;
    });
    Click();
    EXPECT_EQ(form, nullptr);
    Application->ProcessMessages();
}

TEST_F(ButtonTest, AFailingHandlerIsReportedAsAMessage)
{
    // The exception must not escape through the event delivery into the test; its text is expected
    // as the only message the fixture collected.
    button->SetOnClick([](TComponent*) { throw EConvertError("'x' is not a number"); });
    Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"'x' is not a number"});
}
}  // namespace
