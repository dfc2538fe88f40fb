#pragma once
// Starts the demonstration program's form as the program does, and frees it
// after the test.
#include "demo/form1.h"
#include "platform/application.h"
#include "platform/native_input.h"
#include "tests/support/app_fixture.h"

class DemoFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Application->CreateForm(Form1);
    }

    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        AppFixture::TearDown();
    }

    // A real mouse click in the middle of the button.
    static void Press(TButton& button) { SendNativeClick(button, mbLeft, button.Width() / 2, button.Height() / 2); }
};
