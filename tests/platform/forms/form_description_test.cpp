/*
 * Parses form descriptions from text into a tree of objects, properties and children, and prints
 * such a tree back. One test compares the printed text with the source and then looks into the
 * tree, another feeds a looser layout, and a table of faulty texts pins the exact error message
 * with its line. The parser knows no property names or types: it records what kind of value was
 * written and leaves its meaning to others.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <scrivet/platform/forms/form_description.h>

using namespace scrivet;

namespace {
TEST(FormDescriptionText, PrintsWhatItParsedForEveryKindOfValue)
{
    // Written as the printer writes, so printing the parse gives the text back.
    const std::string text =
        "object Form1: TForm1\n"
        "  Left = -13\n"
        "  Color = $00C0FFEE\n"
        "  Caption = 'It''s'#9'tabbed'#13#10\n"
        "  Hint = ''\n"
        "  Word = 'caf\xC3\xA9'\n"
        "  Enabled = False\n"
        "  Font.Style = [fsBold, fsItalic]\n"
        "  Anchors = []\n"
        "  Lines.Strings = (\n"
        "    'one'\n"
        "    ''\n"
        "    'three')\n"
        "  Empty.Strings = ()\n"
        "  object TTimer\n"
        "    Interval = 9223372036854775807\n"
        "  end\n"
        "  object Panel1: TPanel\n"
        "    object Inner: TButton\n"
        "      OnClick = InnerClick\n"
        "    end\n"
        "  end\n"
        "end\n";
    TDescObject root = ParseFormDescription(text);
    // This holds only for text in the printer's own layout, down to indentation and the order of
    // properties.
    EXPECT_EQ(PrintFormDescription(root), text);

    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    // A dotted name such as Font.Style counts as one property, and the nested objects are not
    // among the ten.
    ASSERT_EQ(root.properties.size(), 10u);
    EXPECT_EQ(root.properties[0].value.integer, -13);
    EXPECT_EQ(root.properties[1].value.integer, 0x00C0FFEE);
    // The number alone does not tell how it was written; without this flag the colour would not
    // print with its dollar sign.
    EXPECT_TRUE(root.properties[1].value.hex);
    // A doubled quote stands for one quote, and the character codes between the quoted parts join
    // them into a single string.
    EXPECT_EQ(root.properties[2].value.text, "It's\ttabbed\r\n");
    EXPECT_EQ(root.properties[3].value.type, TDescValue::Type::String);
    // False is kept as a plain identifier, since only the property it is meant for can tell that
    // it is a boolean.
    EXPECT_EQ(root.properties[5].value.type, TDescValue::Type::Ident);
    EXPECT_EQ(root.properties[6].value.items, (std::vector<std::string>{"fsBold", "fsItalic"}));
    EXPECT_EQ(root.properties[8].value.items, (std::vector<std::string>{"one", "", "three"}));
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "");
    EXPECT_EQ(root.children[0].className, "TTimer");
    EXPECT_EQ(root.children[1].children.at(0).properties.at(0).line, 20);
}

TEST(FormDescriptionText, AcceptsLooserLayoutThanItPrints)
{
    // Line breaks, spaces round the equals sign and a plus sign are free here. $a is 10, and code
    // 72, the quoted i and hexadecimal code 21 (33) join to "Hi!".
    TDescObject root = ParseFormDescription(
        "object F: TF Left=$a Top = +4 Caption = #72'i'#$21 Font.Style=[ fsBold ] Lines.Strings=('a' 'b') end");
    ASSERT_EQ(root.properties.size(), 5u);
    EXPECT_EQ(root.properties[0].value.integer, 10);
    EXPECT_EQ(root.properties[1].value.integer, 4);
    EXPECT_EQ(root.properties[2].value.text, "Hi!");
    EXPECT_EQ(root.properties[4].value.items.size(), 2u);
}

struct BadText {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BadText& bad, std::ostream* out) { *out << bad.name; }

class FormDescriptionSyntax : public testing::TestWithParam<BadText> {};

TEST_P(FormDescriptionSyntax, NamesTheLineOfTheFault)
{
    try {
        ParseFormDescription(GetParam().text);
        // FAIL returns from the test and throws nothing, so the handler below does not see it.
        FAIL() << "read without complaint";
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FormDescriptionSyntax,
    testing::Values(
        BadText{"Empty", "", "line 1: 'object' expected"},
        BadText{"NoObject", "\n\nform F: TF\nend", "line 3: 'object' expected"},
        BadText{"NoEnd", "object F: TF\n  Left = 1\n", "line 3: 'end' of F missing"},
        BadText{"UnterminatedString", "object F: TF\n  Caption = 'open\nend", "line 2: unterminated string"},
        BadText{"NoEquals", "object F: TF\n  Left 5\nend", "line 2: '=' expected after Left"},
        BadText{"NoValue", "object F: TF\n  Left =\nend", "line 3: a value expected for Left"},
        BadText{"MalformedNumber", "object F: TF\n  Left = 12px\nend", "line 2: malformed number"},
        BadText{"HugeNumber", "object F: TF\n  Left = 99999999999999999999\nend", "line 2: number out of range"},
        BadText{"JustPastInt64", "object F: TF\n  Left = 9223372036854775808\nend", "line 2: number out of range"},
        BadText{"CodeAboveByte", "object F: TF\n  Caption = #256\nend", "line 2: character code 256 is not a byte"},
        BadText{"SetWithoutComma", "object F: TF\n  Style = [fsBold fsItalic]\nend", "line 2: ',' or ']' expected"},
        BadText{"NumberInList", "object F: TF\n  Lines.Strings = ('a' 1)\nend", "line 2: a string or ')' expected"},
        BadText{"StrayCharacter", "object F: TF\n  Left = 1 ;\nend", "line 2: unexpected character ';'"},
        BadText{"TextAfterEnd", "object F: TF\nend\nend", "line 3: text after the end of F"}),
    [](const testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

// The digits alone are one past the largest positive number, which the table above rejects, so the
// sign has to count before the range is judged.
TEST(FormDescriptionText, TheMostNegativeNumberStillReads)
{
    TDescObject root = ParseFormDescription("object F: TF\n  Left = -9223372036854775808\nend");
    EXPECT_EQ(root.properties.at(0).value.integer, INT64_MIN);
}
}  // namespace
