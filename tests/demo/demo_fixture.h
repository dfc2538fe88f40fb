#pragma once
// Starts the demonstration program's form as the program does, and frees it
// after the test.
#include "demo/form1.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/support/app_fixture.h"

class DemoFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        scrivet::Application->CreateForm(Form1);
    }

    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        AppFixture::TearDown();
    }

    // A real mouse click in the middle of the button.
    static void Press(scrivet::TButton& button) { scrivet::SendNativeClick(button, scrivet::mbLeft, button.Width() / 2, button.Height() / 2); }
};
