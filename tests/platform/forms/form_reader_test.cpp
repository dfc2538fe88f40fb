/*
 * Builds a form from a text description through registered classes and writes it back as a
 * description. The sample form is registered with its fields and methods, after which
 * ReadComponent can create children, fill the form's fields, set values and connect events by
 * name. The tests compare the live objects with the sample text, then the written text with the
 * sample, and check what is left out when values are stored defaults. A table of faulty
 * descriptions pins each message and checks that nothing created before the fault stays on the
 * form. Registration must come before reading, which the fixture's SetUp takes care of.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/memo.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/native_input.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/form_writer.h>
#include <scrivet/platform/forms/properties.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
class TSampleForm : public TForm {
public:
    using TForm::TForm;

    // The fields start as null and are filled when a component of the same name is read. They do
    // not own it: the form does, as its owner.
    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    TScrollBox* Box1 = nullptr;

    // Fits a click event, as it takes the sender alone, and records each call so that a test can
    // check both the number and the sender.
    void ButtonClick(TComponent* Sender) { clicks.push_back(Sender); }
    // Published like ButtonClick but with one parameter more, so that a click event naming it must
    // be refused.
    void BoxResized(TComponent* Sender, int Width) { (void)Sender, (void)Width; }

    std::vector<TComponent*> clicks;
};

// A component that is no control, so it holds none.
class TSampleData : public TComponent {
public:
    using TComponent::TComponent;
};

void RegisterSampleForm()
{
    // The static is initialised on the first call only, so the classes are registered once per
    // process although each test's SetUp comes through here.
    static const bool registered = [] {
        RegisterClass(
            TClassBuilder<TSampleData>("TSampleData").Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0).Build());
        // Only what the sample form adds is named here. Left, Caption, Font and the other
        // properties in the sample are known through the description of TForm given as the parent
        // class.
        RegisterClass(TClassBuilder<TSampleForm>("TSampleForm", ClassOf<TForm>())
                          .Field("Memo1", &TSampleForm::Memo1)
                          .Field("Button1", &TSampleForm::Button1)
                          .Field("Box1", &TSampleForm::Box1)
                          .Method("ButtonClick", &TSampleForm::ButtonClick)
                          .Method("BoxResized", &TSampleForm::BoxResized)
                          .Build());
        return true;
    }();
    (void)registered;
}

// Every value differs from its stored default, in the order the writer writes.
const char* const Sample = R"(object Sample: TSampleForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'It''s a form'
  Color = $00C0FFEE
  Font.Color = clNavy
  Font.Height = -20
  Font.Name = 'DejaVu Serif'
  Font.Style = [fsBold, fsItalic]
  PixelsPerInch = 120
  Tag = -7
  TextHeight = 24
  object Memo1: TMemo
    Left = 1
    Top = 2
    Width = 150
    Height = 60
    Color = clYellow
    Enabled = False
    Lines.Strings = (
      'one'
      'tab'#9'between'
      '')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 1
    TabStop = False
    Visible = False
    WordWrap = False
  end
  object Button1: TButton
    Left = 160
    Top = 2
    Width = 80
    Height = 30
    Caption = '&Go'
    OnClick = ButtonClick
    TabOrder = 0
  end
  object Box1: TScrollBox
    Left = 1
    Top = 70
    Width = 290
    Height = 120
    BorderStyle = bsNone
    Color = clWhite
    Font.Color = clRed
    Font.Height = -11
    Font.Name = 'DejaVu Sans Mono'
    Font.Style = []
    ParentFont = False
    TabOrder = 2
    TabStop = True
    Tag = 2147483647
    object Inner: TButton
      Left = 5
      Top = 6
      Width = 40
      Height = 20
      TabOrder = 0
    end
  end
end
)";

class FormReaderTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the classes are registered, so a test body can
        // read at once.
        AppFixture::SetUp();
        RegisterSampleForm();
    }

    // Made while the fixture is built, before SetUp registers its class, so only reading and
    // writing may depend on the registration.
    std::unique_ptr<TSampleForm> form = std::make_unique<TSampleForm>(nullptr);
};

TEST_F(FormReaderTest, CreatesTheComponentsAndSetsEveryKindOfValue)
{
    ReadComponent(Sample, *form);

    EXPECT_EQ(form->Name(), "Sample");
    // The rectangle holds edges, not sizes: 10 + 300 = 310 and 20 + 200 = 220.
    EXPECT_EQ(form->BoundsRect(), (TRect{10, 20, 310, 220}));
    EXPECT_EQ(form->Caption(), "It's a form");
    EXPECT_EQ(form->Color(), 0x00C0FFEE);
    EXPECT_EQ(form->Font().Color(), clNavy);
    EXPECT_EQ(form->Font().Height(), -20);
    EXPECT_EQ(form->Font().Name(), "DejaVu Serif");
    EXPECT_EQ(form->Font().Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(form->PixelsPerInch(), 120);
    EXPECT_EQ(form->TextHeight(), 24);
    EXPECT_EQ(form->Tag(), -7);

    // Memo1, Button1, Box1 and Inner: the form owns Inner too, although Inner lies in Box1.
    ASSERT_EQ(form->ComponentCount(), 4);
    // These are asserted, not just expected, because the lines below reach through the pointers.
    ASSERT_NE(form->Memo1, nullptr);
    ASSERT_NE(form->Button1, nullptr);
    ASSERT_NE(form->Box1, nullptr);
    EXPECT_EQ(form->Memo1, form->FindComponent("Memo1"));
    EXPECT_EQ(form->Memo1->Lines().Count(), 3);
    EXPECT_EQ(form->Memo1->Lines()[1], "tab\tbetween");
    EXPECT_EQ(form->Memo1->Color(), clYellow);
    EXPECT_FALSE(form->Memo1->Enabled());
    EXPECT_FALSE(form->Memo1->Visible());
    EXPECT_TRUE(form->Memo1->ReadOnly());
    EXPECT_EQ(form->Memo1->ScrollBars(), ssVertical);
    EXPECT_FALSE(form->Memo1->WordWrap());
    // The sample gives Memo1 no font of its own, so it goes on using its parent's.
    EXPECT_TRUE(form->Memo1->ParentFont());
    EXPECT_EQ(form->Memo1->Font(), form->Font());
    EXPECT_EQ(form->Button1->Caption(), "&Go");
    EXPECT_EQ(form->Box1->BorderStyle(), bsNone);
    EXPECT_EQ(form->Box1->Tag(), 2147483647);
    EXPECT_FALSE(form->Box1->ParentFont());
    EXPECT_EQ(form->Box1->Font().Name(), "DejaVu Sans Mono");
    // An empty set is a value like any other: it has to replace the bold italic that Box1 would
    // otherwise share with the form.
    EXPECT_TRUE(form->Box1->Font().Style().Empty());

    for (TControl* c : {static_cast<TControl*>(form->Memo1), static_cast<TControl*>(form->Button1),
                        static_cast<TControl*>(form->Box1)}) {
        EXPECT_EQ(c->Owner(), form.get());
        EXPECT_EQ(c->Parent(), form.get());
    }
    // Memo1 is read before Button1 but asks for the later place, so the numbers come from the text
    // and not from the order of reading.
    EXPECT_EQ(form->Button1->TabOrder(), 0);
    EXPECT_EQ(form->Memo1->TabOrder(), 1);
    EXPECT_EQ(form->Box1->TabOrder(), 2);
    EXPECT_FALSE(form->Memo1->TabStop());
    // The sample says nothing of TabStop for Button1, so this is the button's own default; Box1
    // has to ask for it.
    EXPECT_TRUE(form->Button1->TabStop());
    EXPECT_TRUE(form->Box1->TabStop());

    auto* inner = dynamic_cast<TButton*>(form->FindComponent("Inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Owner(), form.get());
    EXPECT_EQ(inner->Parent(), form->Box1);
    // The font follows the parent, Box1, and not the owner, the form, whose font differs.
    EXPECT_EQ(inner->Font(), form->Box1->Font());
}

TEST_F(FormReaderTest, WritingBackGivesTheSameDescription)
{
    ReadComponent(Sample, *form);
    // The tree comparison tells a wrong value from a wrong layout: if it holds and the text
    // comparison below fails, the fault lies in the printing.
    EXPECT_EQ(DescribeComponent(*form), ParseFormDescription(Sample));
    EXPECT_EQ(WriteComponent(*form), Sample);
}

TEST_F(FormReaderTest, NewComponentsWriteOnlyWhatHasNoStoredDefault)
{
    form->SetName("Plain");
    for (TWinControl* c :
         std::vector<TWinControl*>{new TMemo(form.get()), new TButton(form.get()), new TScrollBox(form.get())})
        c->SetParent(form.get());
    // The elements of a braced list are evaluated from left to right, so the components are the
    // memo, the button and the scroll box in that order.
    form->Components(0)->SetName("Memo1");
    form->Components(1)->SetName("Button1");
    form->Components(2)->SetName("Box1");

    TDescObject written = DescribeComponent(*form);
    auto names = [](const TDescObject& o) {
        std::vector<std::string> list;
        for (const auto& p : o.properties) list.push_back(p.name);
        return list;
    };
    // Place, size, font, PixelsPerInch and TextHeight have no stored default and are written even
    // when untouched. The children write no font, since they still use the form's, but they do
    // write their tab order.
    EXPECT_EQ(names(written), (std::vector<std::string>{"Left", "Top", "Width", "Height", "Font.Color", "Font.Height",
                                                        "Font.Name", "Font.Style", "PixelsPerInch", "TextHeight"}));
    ASSERT_EQ(written.children.size(), 3u);
    for (const TDescObject& child : written.children)
        EXPECT_EQ(names(child), (std::vector<std::string>{"Left", "Top", "Width", "Height", "TabOrder"}))
            << child.className;
}

TEST_F(FormReaderTest, AnEventCallsThePublishedMethodItNames)
{
    ReadComponent(Sample, *form);
    form->Show();
    TButton& button = *form->Button1;
    // The point lies within the button, which is 80 by 30, so the click travels from native input
    // through the button to the form's method.
    SendNativeClick(button, mbLeft, 10, 10);
    EXPECT_EQ(form->clicks, (std::vector<TComponent*>{&button}));
}

TEST_F(FormReaderTest, AHandlerSetInCodeHasNoNameAndIsNotWritten)
{
    ReadComponent(Sample, *form);
    // Replaces the handler that reading connected. A description can name only published methods,
    // and a function set in code is none.
    form->Button1->SetOnClick([](TComponent*) {});
    const TDescObject written = DescribeComponent(*form);
    for (const TDescProperty& p : written.children.at(1).properties) EXPECT_NE(p.name, "OnClick");
}

TEST_F(FormReaderTest, AComponentThatIsNoControlIsOwnedButHasNoParent)
{
    // Data1 is owned by the form, so it is found among the components, but it is not counted among
    // the controls.
    const std::string text = "object Sample: TSampleForm\n  object Data1: TSampleData\n    Tag = 3\n  end\nend\n";
    ReadComponent(text, *form);
    ASSERT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(form->Components(0)->Tag(), 3);
    EXPECT_EQ(form->ControlCount(), 0);
    // Only the children are compared, as the form itself also writes values the text does not
    // give, such as its bounds.
    EXPECT_EQ(DescribeComponent(*form).children, ParseFormDescription(text).children);
}

// Setting each number as soon as its control is read would go wrong: Memo1, alone, would get 0
// instead of 2, Button1 would get 1, and Button2 at 0 would push them to 1 and 2. The numbers can
// be settled only once the siblings are there. Button2 also shows that a component needs no field
// in the form.
TEST_F(FormReaderTest, TabOrdersNotInReadingOrderReadBackAsWritten)
{
    const std::string text = "object Sample: TSampleForm\n"
                             "  object Memo1: TMemo\n    TabOrder = 2\n  end\n"
                             "  object Button1: TButton\n    TabOrder = 1\n  end\n"
                             "  object Button2: TButton\n    TabOrder = 0\n  end\n"
                             "end\n";
    ReadComponent(text, *form);
    std::vector<int> orders;
    for (const char* name : {"Memo1", "Button1", "Button2"})
        orders.push_back(dynamic_cast<TWinControl*>(form->FindComponent(name))->TabOrder());
    EXPECT_EQ(orders, (std::vector<int>{2, 1, 0}));
}

TEST_F(FormReaderTest, AnUnregisteredClassCannotBeWritten)
{
    TForm plain(nullptr);
    // The form owns this bare component, so describing the form must describe it too, and no class
    // is registered for it here.
    new TComponent(&plain);
    EXPECT_THROW(DescribeComponent(plain), Exception);
}

struct BadDescription {
    const char* name;
    std::string text;
    std::string message;
};

std::string WithButton(const std::string& buttonLines)
{
    return "object Sample: TSampleForm\n"
           "  object Memo1: TMemo\n"
           "    Left = 1\n"
           "  end\n"
           "  object Button1: TButton\n" +
           buttonLines +
           "  end\n"
           "end\n";
}

void PrintTo(const BadDescription& bad, std::ostream* out) { *out << bad.name; }

class FormReaderFaults : public FormReaderTest, public testing::WithParamInterface<BadDescription> {};

// The reader has created Memo1, and mostly Button1 too, before it meets the faults in the texts
// from WithButton. The counts and null fields therefore show that it takes back what it made, and
// leaves no field pointing at a freed component.
TEST_P(FormReaderFaults, RejectedWithTheLineAndNoHalfBuiltForm)
{
    try {
        ReadComponent(GetParam().text, *form);
        FAIL() << "read without complaint";
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(form->Memo1, nullptr);
    EXPECT_EQ(form->Button1, nullptr);
}

// Range faults must be found before a number is narrowed: 4294967296 cut to 32 bits would be 0, a
// valid width. With both limits at 1073741823, the largest left plus the largest width is
// 2147483646, which still fits a 32-bit integer. The messages name the class that was being read
// and list the accepted names in full, so a new member of a listed set or enumeration changes the
// text expected here.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormReaderFaults,
    testing::Values(
        BadDescription{"OtherClass", "object Sample: TForm\nend\n",
                       "line 1: the description is of TForm, not of TSampleForm"},
        BadDescription{"UnknownClass", WithButton("  end\n  object Player1: TMediaPlayer\n"),
                       "line 7: unknown class 'TMediaPlayer'"},
        BadDescription{"UnknownProperty", WithButton("    Colour = clRed\n"),
                       "line 6: unknown property 'Colour' of TButton"},
        BadDescription{"UnknownMethod", WithButton("    OnClick = Button1Click\n"),
                       "line 6: TSampleForm has no published method 'Button1Click'"},
        BadDescription{"MethodOfAnotherShape", WithButton("    OnClick = BoxResized\n"),
                       "line 6: method 'BoxResized' does not fit event OnClick of TButton"},
        BadDescription{"StringForInteger", WithButton("    Left = '10'\n"), "line 6: Left of TButton takes an integer"},
        BadDescription{"IntegerForBoolean", WithButton("    Enabled = 1\n"),
                       "line 6: Enabled of TButton takes True or False"},
        BadDescription{"IdentForString", WithButton("    Caption = Go\n"), "line 6: Caption of TButton takes a string"},
        BadDescription{"UnknownColour", WithButton("  end\n  object Memo2: TMemo\n    Color = clPink\n"),
                       "line 8: Color of TMemo takes a colour"},
        BadDescription{"UnknownEnumValue", WithButton("  end\n  object Memo2: TMemo\n    ScrollBars = ssAll\n"),
                       "line 8: ScrollBars of TMemo takes one of ssNone, ssHorizontal, ssVertical, ssBoth"},
        BadDescription{"UnknownSetMember", WithButton("    Font.Style = [fsBold, fsShadow]\n"),
                       "line 6: Font.Style of TButton takes a set of fsBold, fsItalic, fsUnderline, fsStrikeOut"},
        BadDescription{"StringForList", WithButton("  end\n  object Memo2: TMemo\n    Lines.Strings = 'one'\n"),
                       "line 8: Lines.Strings of TMemo takes a list of strings"},
        BadDescription{"IntegerOutOfRange", WithButton("    Width = 4294967296\n"),
                       "line 6: 4294967296 is out of range for Width of TButton (0 to 1073741823)"},
        BadDescription{"NegativeWidth", WithButton("    Width = -2147483648\n"),
                       "line 6: -2147483648 is out of range for Width of TButton (0 to 1073741823)"},
        BadDescription{"OnlyTheHeightOutOfRange", WithButton("    Height = 1073741824\n"),
                       "line 6: 1073741824 is out of range for Height of TButton (0 to 1073741823)"},
        BadDescription{"LeftNearTheIntegerLimit", WithButton("    Left = 2147483647\n"),
                       "line 6: 2147483647 is out of range for Left of TButton (-1073741823 to 1073741823)"},
        BadDescription{"FieldOfAnotherClass", "object Sample: TSampleForm\n  object Memo1: TButton\n  end\nend\n",
                       "line 2: field Memo1 of TSampleForm cannot hold a TButton"},
        BadDescription{"SameNameTwice", WithButton("  end\n  object Memo1: TMemo\n"),
                       "line 7: a second component named 'Memo1'"},
        BadDescription{"ControlInsideNoControl",
                       WithButton("  end\n  object Data1: TSampleData\n    object Inner: TButton\n    end\n"),
                       "line 8: TSampleData cannot hold TButton"},
        BadDescription{"FontNameTooLong", WithButton("    Font.Name = 'A Font Name Far Too Long For Fonts'\n"),
                       "line 6: Font.Name: Font name 'A Font Name Far Too Long For Fonts' is longer than 31 "
                       "characters"}),
    [](const testing::TestParamInfo<BadDescription>& info) { return std::string(info.param.name); });
}  // namespace
