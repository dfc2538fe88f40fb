/*
 * Drives a push button on a shown form with simulated mouse and key input and checks what reaches
 * its click handler. The fixture's handler appends each sender to a list, so one comparison tells
 * both how often the handler ran and for which component. Two tests replace that handler, one to
 * delete the form during the click and one to throw.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/button.h"
#include "platform/exceptions.h"
#include "platform/form.h"
#include "platform/native_input.h"
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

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
        // Null here after the test whose handler deletes the form; deleting null does nothing.
        delete form;
        AppFixture::TearDown();
    }
    // The point is relative to the button: (60, 15) is the middle of its 120 x 30 area.
    void Click() { SendNativeClick(*button, mbLeft, 60, 15); }
};

TEST_F(ButtonTest, ANativeClickRaisesOnClickOnce)
{
    EXPECT_EQ(NativeWidget<QPushButton>(*button)->text(), "&Go");
    Click();
    EXPECT_EQ(senders, std::vector<TComponent*>{button});
}

TEST_F(ButtonTest, TheSpaceKeyPressesTheButton)
{
    QTest::keyClick(NativeWidget(*button), Qt::Key_Space);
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
    button->SetOnClick([this](TComponent*) {
        delete form;
        form = nullptr;
    });
    Click();
    EXPECT_EQ(form, nullptr);
    // Handles what the click left queued while the form is already gone.
    Application->ProcessMessages();
}

TEST_F(ButtonTest, AFailingHandlerIsReportedAsAMessage)
{
    button->SetOnClick([](TComponent*) { throw EConvertError("'x' is not a number"); });
    Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"'x' is not a number"});
}
}  // namespace
