#include <scrivet/component/textutil.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/platform/base/exceptions.h>

using namespace scrivet;

namespace {

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

std::string RepeatText(std::string_view text, int n)
{
    std::string result;
    for (int i = 0; i < n; ++i) result += text;
    return result;
}

TEST(TextUtilCut, CutsAt255BytesWithoutSplittingUtf8)
{
    struct Case {
        std::string text;
        std::size_t length;
    };
    const std::string euro = "\xE2\x82\xAC";
    const std::string smiley = "\xF0\x9F\x98\x80";
    const Case cases[] = {
        {"", 0},
        {Repeat('a', 255), 255},
        {Repeat('a', 256), 255},
        {Repeat('a', 300), 255},
        {Repeat('a', 253) + "\xC3\xA9" + "b", 255},  // ends just before the cut
        {Repeat('a', 254) + "\xC3\xA9" + "b", 254},  // 2-byte sequence straddles
        {Repeat('a', 253) + euro, 253},              // 3-byte, one byte dropped
        {Repeat('a', 254) + euro, 254},              // 3-byte, two bytes dropped
        {Repeat('a', 252) + smiley, 252},
        {Repeat('a', 253) + smiley, 253},
        {Repeat('a', 254) + smiley, 254},
        // Not UTF-8: single-byte characters, cut at 255 exactly.
        {Repeat('a', 254) + "\xE9\xE9", 255},
        {Repeat('a', 254) + "\xC3" + "b", 255},
        {Repeat('a', 253) + "\xE2\x82" + "x", 255},
        {Repeat('a', 254) + "\xC0\x80", 255},         // overlong
        {Repeat('a', 253) + "\xED\xA0\x80", 255},     // surrogate
        {Repeat('a', 254) + "\xE2\x82", 255},         // sequence cut off by the end
        {Repeat('a', 250) + Repeat('\x80', 6), 255},  // stray continuation bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const std::string cut = CutShortString(c.text);
        EXPECT_EQ(cut, c.text.substr(0, c.length));
        std::string inPlace = c.text;
        CutShortStringInPlace(inPlace);
        EXPECT_EQ(inPlace, cut);
    }
}

TEST(TextUtilSpaces, RemoveTrimAndStrip)
{
    struct Case {
        std::string_view text, removed, trimmed;
    };
    const Case cases[] = {
        {"", "", ""},
        {"    ", "", ""},
        {"abc", "abc", "abc"},
        {"  a b  c  ", "abc", "a b  c"},
        {"\ta b\t", "\tab\t", "\ta b\t"},  // only character 32 is a space
        {" x", "x", "x"},
        {"x ", "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RemoveSpaces(c.text), c.removed);
        EXPECT_EQ(TrimSpaces(c.text), c.trimmed);
        EXPECT_EQ(StripSpaces(c.text, 1), c.removed);
        EXPECT_EQ(StripSpaces(c.text, 2), c.trimmed);
        for (const int mode : {-1, 0, 3}) EXPECT_EQ(StripSpaces(c.text, mode), "");
    }
}

TEST(TextUtilReplace, ReplaceCharAndReplaceCharByText)
{
    EXPECT_EQ(ReplaceChar("a_b_c", '_', ' '), "a b c");
    EXPECT_EQ(ReplaceChar("abc", 'x', 'y'), "abc");
    EXPECT_EQ(ReplaceChar("", 'x', 'y'), "");

    struct Case {
        std::string text;
        char c;
        std::string replacement, expected;
    };
    const Case cases[] = {
        {"a b c", ' ', "", "abc"},
        {"{x}{y}", '{', " {", " {x} {y}"},
        {"a|b", '|', " | ", "a | b"},
        {"abc", 'x', "yyy", "abc"},
        {"", 'x', "y", ""},
        {Repeat('x', 200), 'x', "ab", RepeatText("ab", 128).substr(0, 255)},
        // Growth past 255 bytes does not leave half of a UTF-8 character.
        {Repeat('x', 128), 'x', "\xC3\xA9", RepeatText("\xC3\xA9", 127)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceCharByText(c.text, c.c, c.replacement), c.expected);
    }
}

TEST(TextUtilCase, UpperStrAndHasChar)
{
    struct Case {
        std::string_view text, upper;
    };
    const Case cases[] = {
        {"", ""},
        {"fontcolor=Red", "FONTCOLOR=RED"},
        {"a{b}1_z", "A{B}1_Z"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "GR\xC3\xBC\xC3\x9F"
         "E"},                       // UTF-8 letters stay
        {"\xE9t\xE9", "\xE9T\xE9"},  // Windows-1252 letters stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpperStr(c.text), c.upper);
    }

    EXPECT_TRUE(HasChar("abc", 'c'));
    EXPECT_TRUE(HasChar("a|b", '|'));
    EXPECT_FALSE(HasChar("abc", 'C'));
    EXPECT_FALSE(HasChar("", 'a'));
    EXPECT_FALSE(HasChar("", '\0'));
}

// Mode 1 splits at spaces, 2 at '|' and 3 at '='. The items are what NthItem must return for 1 up
// to their number.
struct SplitCase {
    std::string_view text;
    int mode;  // as NthItem takes it
    std::vector<std::string> items;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase; without it a failing parameter would be printed as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << "mode " << c.mode << " \"" << c.text << '"'; }

class TextUtilSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TextUtilSplit, CountsAndPicksEveryItem)
{
    const SplitCase& c = GetParam();
    const int count = static_cast<int>(c.items.size());
    switch (c.mode) {
    case 1: EXPECT_EQ(WordCount(c.text), count); break;
    case 2: EXPECT_EQ(FieldCount(c.text), count); break;
    default: break;
    }
    if (c.mode != 3) {
        EXPECT_EQ(ItemCount(c.text, c.mode), count);
    }
    if (c.mode == 2) {
        // In one pass, trimmed, up to a count of fields.
        for (const int most : {count + 2, count, count - 1, 0}) {
            std::vector<std::string> fields;
            ForEachTrimmedField(c.text, most, [&](int i, std::string_view field) {
                EXPECT_EQ(i, static_cast<int>(fields.size()));
                fields.emplace_back(field);
            });
            std::vector<std::string> expected;
            for (int n = 1; n <= std::min(most, count); ++n) expected.push_back(TrimSpaces(NthField(c.text, n)));
            EXPECT_EQ(fields, expected) << "at most " << most;
        }
    }
    for (const int n : {-1, 0, count + 1, count + 2}) EXPECT_EQ(NthItem(c.text, c.mode, n), "") << "item " << n;
    for (int n = 1; n <= count; ++n) {
        const std::string& expected = c.items[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(NthItem(c.text, c.mode, n), expected) << "item " << n;
        switch (c.mode) {
        case 1: EXPECT_EQ(NthWord(c.text, n), expected); break;
        case 2: EXPECT_EQ(NthField(c.text, n), expected); break;
        case 3: EXPECT_EQ(NthPart(c.text, n), expected); break;
        default: break;
        }
    }
}

// A run of spaces is one separator, and leading or trailing ones make no word. Tabs, '=' and '|'
// belong to the word.
INSTANTIATE_TEST_SUITE_P(Words, TextUtilSplit,
                         testing::Values(SplitCase{"", 1, {}}, SplitCase{"   ", 1, {}}, SplitCase{"a", 1, {"a"}},
                                         SplitCase{"  Put your  text here.  ", 1, {"Put", "your", "text", "here."}},
                                         SplitCase{"a\tb c", 1, {"a\tb", "c"}},
                                         SplitCase{"a=b c|d", 1, {"a=b", "c|d"}}));

INSTANTIATE_TEST_SUITE_P(Fields, TextUtilSplit,
                         testing::Values(SplitCase{"", 2, {}}, SplitCase{"a", 2, {"a"}},
                                         SplitCase{"a|b", 2, {"a", "b"}}, SplitCase{"|a", 2, {"", "a"}},
                                         SplitCase{"a||b", 2, {"a", "", "b"}}, SplitCase{"a|", 2, {"a"}},
                                         SplitCase{"|", 2, {""}}, SplitCase{"||", 2, {"", ""}},
                                         SplitCase{"a|b|", 2, {"a", "b"}}, SplitCase{" a | b ", 2, {" a ", " b "}},
                                         SplitCase{"a|   |b", 2, {"a", "   ", "b"}},
                                         SplitCase{"3|goRowSelect", 2, {"3", "goRowSelect"}}));

// Here a run of '=' is one separator and empty parts vanish, unlike with fields: "==x==y=" gives
// just x and y. Spaces stay in the parts.
INSTANTIATE_TEST_SUITE_P(EqualsSeparated, TextUtilSplit,
                         testing::Values(SplitCase{"", 3, {}}, SplitCase{"a = b", 3, {"a ", " b"}},
                                         SplitCase{"fontcolor=red", 3, {"fontcolor", "red"}},
                                         SplitCase{"==x==y=", 3, {"x", "y"}}, SplitCase{"drawline", 3, {"drawline"}},
                                         SplitCase{"a b", 3, {"a b"}}, SplitCase{"===", 3, {}}));

TEST(TextUtilSplitModes, UnknownModesYieldNothing)
{
    for (const int mode : {-1, 0, 3, 4}) EXPECT_EQ(ItemCount("a b|c", mode), 0) << mode;
    for (const int mode : {-1, 0, 4}) EXPECT_EQ(NthItem("a b|c=d", mode, 1), "") << mode;
}

TEST(TextUtilLongArguments, ReadOnlyTheFirst255Bytes)
{
    EXPECT_EQ(WordCount(Repeat('a', 255) + " b"), 1);
    EXPECT_EQ(NthWord(Repeat('a', 255) + " b", 2), "");
    EXPECT_EQ(TrimSpaces(Repeat(' ', 200) + Repeat('x', 100)), Repeat('x', 55));
    EXPECT_EQ(FieldCount(Repeat('|', 300)), 255);
    int fields = 0;
    std::string last;
    ForEachTrimmedField(Repeat('|', 250) + Repeat('x', 10), 1000, [&](int, std::string_view field) {
        ++fields;
        last = field;
    });
    EXPECT_EQ(fields, 251);
    EXPECT_EQ(last, "xxxxx");
    EXPECT_FALSE(HasChar(Repeat('a', 255) + "b", 'b'));
}

TEST(TextUtilReadNumber, ReadsDecimalAndHex)
{
    struct Case {
        std::string_view text;
        int32_t value;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"-0", 0},
        {"$1A", 26},
        {"$ff", 255},
        {"$fF", 255},
        {" -$10", -16},
        {"+$10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0000000000002147483647", 2147483647},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", -2147483647 - 1},
        {"65537", 65537},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextUtilReadNumber, RejectsEverythingElse)
{
    const std::string_view cases[] = {
        "",
        "   ",
        "+",
        "-",
        "$",
        "-$",
        "+$",
        "42 ",
        " 4 2",
        "4a",
        "abc",
        "$G",
        "0x1A",
        "1.5",
        "1e3",
        "++5",
        "- 5",
        "$-5",
        "\t5",
        "2147483648",
        "-2147483649",
        "$80000000",
        "$FFFFFFFF",
        "-$80000001",
        "99999999999999999999",
        "5\r",
    };
    for (const std::string_view text : cases) EXPECT_THROW(ReadNumber(text), EConvertError) << '"' << text << '"';
}

TEST(TextUtilReadNumber, FailureNamesTheText)
{
    try {
        ReadNumber("abc");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

}  // namespace
