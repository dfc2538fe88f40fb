#include <gtest/gtest.h>

#include <string>

#include "demo/form1.h"
#include <scrivet/platform/forms/form_reader.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// Descriptions of the demo's form from elsewhere, each lacking a control its
// button's handler uses.
class DemoFormFromElsewhere : public AppFixture, public testing::WithParamInterface<const char*> {};

TEST_P(DemoFormFromElsewhere, PressingTheButtonWithAControlMissingDoesNothing)
{
    // The parameter goes in after the button: "" leaves the button alone on the form, the other
    // two add just the memo or just the box.
    const std::string text = std::string("object Form1: TForm1\n") +
                             "  object Button1: TButton\n"
                             "    OnClick = Button1Click\n"
                             "  end\n" +
                             GetParam() + "end\n";
    TForm1 form(nullptr);
    ReadComponent(text, form);
    ASSERT_NE(form.Button1, nullptr);
    form.Button1->Click();
    // A control the text does not name leaves its pointer null, so each check runs only for the
    // description that has it.
    if (form.Scrivet1) {
        EXPECT_EQ(form.Scrivet1->ControlCount(), 0);
    }
    if (form.Memo1) {
        EXPECT_EQ(form.Memo1->Lines().Count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, DemoFormFromElsewhere,
                         testing::Values("", "  object Memo1: TMemo\n  end\n", "  object Scrivet1: TScrivet\n  end\n"));
}  // namespace
