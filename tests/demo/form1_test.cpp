#include <gtest/gtest.h>

#include <string>

#include "demo/form1_description.h"
#include <scrivet/platform/forms/form_writer.h>
#include "tests/demo/demo_fixture.h"

using namespace scrivet;

namespace {
using DemoForm = DemoFixture;

TEST_F(DemoForm, IsTheMainFormWithTheControlsWhereTheyBelong)
{
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Name(), "Form1");
    // Rectangles are left, top, right, bottom, so the sums spell out position plus size: 435 wide
    // and 323 high.
    EXPECT_EQ(Form1->BoundsRect(), (TRect{223, 135, 223 + 435, 135 + 323}));
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Font().Color(), clWindowText);
    EXPECT_EQ(Form1->Font().Height(), -13);
    EXPECT_EQ(Form1->Font().Name(), "System");
    EXPECT_TRUE(Form1->Font().Style().Empty());
    EXPECT_EQ(Form1->PixelsPerInch(), 96);
    EXPECT_EQ(Form1->TextHeight(), 16);

    struct Placed {
        TWinControl* control;
        const char* name;
        TRect bounds;
        int tabOrder;
    };
    const Placed placed[] = {
        {Form1->Memo1, "Memo1", {24, 8, 24 + 369, 8 + 89}, 0},
        {Form1->Button1, "Button1", {24, 104, 24 + 201, 104 + 33}, 1},
        {Form1->Button2, "Button2", {272, 104, 272 + 121, 104 + 33}, 2},
        {Form1->Scrivet1, "Scrivet1", {24, 152, 24 + 369, 152 + 129}, 3},
    };
    // The two counts rule out a further component or control that the table does not list.
    ASSERT_EQ(Form1->ComponentCount(), 4);
    ASSERT_EQ(Form1->ControlCount(), 4);
    for (const Placed& p : placed) {
        ASSERT_NE(p.control, nullptr) << p.name;
        // The form's field and the lookup by name must lead to the same object.
        EXPECT_EQ(p.control, Form1->FindComponent(p.name));
        EXPECT_EQ(p.control->Owner(), Form1) << p.name;
        EXPECT_EQ(p.control->Parent(), Form1) << p.name;
        EXPECT_EQ(p.control->BoundsRect(), p.bounds) << p.name;
        EXPECT_EQ(p.control->TabOrder(), p.tabOrder) << p.name;
        EXPECT_TRUE(p.control->ParentFont()) << p.name;
        EXPECT_EQ(p.control->Font(), Form1->Font()) << p.name;
    }

    const TMemo& memo = *Form1->Memo1;
    ASSERT_EQ(memo.Lines().Count(), 5);
    EXPECT_EQ(memo.Lines()[0], "Put your text here.");
    EXPECT_EQ(memo.Lines()[1], "{drawline}");
    EXPECT_EQ(memo.Lines()[2], "{fontcolor=red} {nonewline}");
    EXPECT_EQ(memo.Lines()[3], "Don't be afraid to experiment !");
    // Only the length of the long line is compared; its wording is not checked here.
    EXPECT_EQ(memo.Lines()[4].size(), 113u);
    EXPECT_EQ(memo.ScrollBars(), ssBoth);
    EXPECT_FALSE(memo.WordWrap());
    EXPECT_FALSE(memo.ReadOnly());

    EXPECT_EQ(Form1->Button1->Caption(), "Set text to Scrivet");
    EXPECT_EQ(Form1->Button2->Caption(), "Close");
    EXPECT_TRUE(Form1->Button1->OnClick());
    EXPECT_TRUE(Form1->Button2->OnClick());

    const TScrivet& box = *Form1->Scrivet1;
    EXPECT_EQ(box.LineHeight(), 16);
    EXPECT_TRUE(box.ClickEnable());
    EXPECT_TRUE(box.ShowEntryPoints());
    EXPECT_EQ(box.LeftMargin(), 10);
    EXPECT_EQ(box.TopMargin(), 5);
    EXPECT_TRUE(box.SelectEnable());
    EXPECT_FALSE(box.OnWordClick());
    EXPECT_FALSE(box.OnIconClick());
    EXPECT_FALSE(box.FullBMPPathPrompt());
    // The box starts empty although the memo has text: the page is built only when Button1 is
    // pressed.
    EXPECT_EQ(box.Lines().Count(), 0);
    EXPECT_EQ(box.ControlCount(), 0);
}

TEST_F(DemoForm, WritingItBackGivesItsDescription)
{
    // A property that loading changes, or that writing leaves out or adds, makes the two sides
    // differ.
    EXPECT_EQ(DescribeComponent(*Form1), ParseFormDescription(Form1Description));
}
}  // namespace
