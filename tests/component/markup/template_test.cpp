/*
 * Checks how markup kept in a section of the settings file is spliced into a line, first as plain
 * string work through ExpandTemplate, then as words placed on a page. Apart from the test without
 * a settings file, the page tests write the settings, call Build and read the labels back by
 * caption, position and font. Expected positions are sums of measured widths, so they don't depend
 * on a particular font.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <scrivet/component/markup/template.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
using CaptionList = std::vector<std::string>;

class TemplateTest : public PageFixture {};

// pos counts from 1: with 3 the brace of "ab}cd" goes and "}XY" takes its place, and with 1 the a
// goes the same way. Positions 0 and 6 lie outside the five characters and change nothing. The
// section name matches in either case.
TEST_F(TemplateTest, TheCharacterAtPosIsReplacedByABraceAndTheMarkup)
{
    WriteSettings("[t]\nmarkup=XY\n[empty]\nmarkup=\n[other]\nkey=XY\n");
    // 249 letters and "}bcdef" make 255 characters, the longest line kept, so the two that XY adds
    // push e and f off the end.
    const std::string filler(249, 'a');
    struct Case {
        std::string line;
        std::string name;
        int16_t pos;
        std::string result;
    };
    const std::vector<Case> cases{
        {"ab}cd", "t", 3, "ab}XYcd"},
        {"ab}cd", "T", 3, "ab}XYcd"},
        {"ab}cd", "t", 1, "}XYb}cd"},
        {"ab}cd", "t", 5, "ab}c}XY"},
        {"ab}cd", "t", 6, "ab}cd"},
        {"ab}cd", "t", 0, "ab}cd"},
        {"ab}cd", "missing", 3, "ab}cd"},
        {"ab}cd", "empty", 3, "ab}cd"},
        {"ab}cd", "other", 3, "ab}cd"},
        {"ab}cd", "", 3, "ab}cd"},
        {filler + "}bcdef", "t", 250, filler + "}XYbcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.pos) + " of " + c.line);
        EXPECT_EQ(ExpandTemplate(c.line, c.name, c.pos), c.result);
    }
}

TEST_F(TemplateTest, WithoutASettingsFileTheLineStaysAsItWas)
{
    EXPECT_EQ(ExpandTemplate("ab}cd", "t", 3), "ab}cd");
    Build({"a {template=t} b"});
    EXPECT_EQ(Captions(), (CaptionList{"a", "b"}));
    EXPECT_EQ(Word("b").Left(), 10 + W("a") + 2 * Space());
}

TEST_F(TemplateTest, TheMarkupIsScannedBehindTheClosingBraceSkippingOneSpace)
{
    // Quotes keep the leading spaces of a value in the settings file.
    struct Case {
        std::string markup;
        int spacesBeforeFirstWord;
    };
    const std::vector<Case> cases{
        {"x y", 0},
        {"\" x y\"", 0},
        {"\"  x y\"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        WriteSettings("[t]\nmarkup=" + c.markup + "\n");
        Build({"a {template=t} b"});
        ASSERT_EQ(Captions(), (CaptionList{"a", "x", "y", "b"}));
        // Two spaces precede x even when the markup has none, the same two that precede b when
        // nothing is spliced. Only a second leading space moves x further.
        EXPECT_EQ(Word("x").Left(), 10 + W("a") + (2 + c.spacesBeforeFirstWord) * Space());
        EXPECT_EQ(Word("y").Left(), Word("x").Left() + W("x") + Space());
        EXPECT_EQ(Word("b").Left(), Word("y").Left() + W("y") + Space());
    }
}

// A command inside markup does not end the word, and the space right after its brace is dropped,
// so both colour cases give "abcd". The font set there also carries on past the markup to b.
TEST_F(TemplateTest, AWordInTheMarkupRunsOnAcrossACommandAndTakesTheLaterFont)
{
    struct Case {
        std::string markup;
        std::function<void(TFont&)> change;
    };
    const std::vector<Case> cases{
        {"ab{fontcolor=red}cd", [](TFont& f) { f.SetColor(clRed); }},
        {"ab{fontcolor=red} cd", [](TFont& f) { f.SetColor(clRed); }},
        {"ab{fontsize=20}cd", [](TFont& f) { f.SetSize(20); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        WriteSettings("[t]\nmarkup=" + c.markup + "\n");
        Build({"a {template=t} b"});
        ASSERT_EQ(Captions(), (CaptionList{"a", "abcd", "b"}));
        const TFont later = BoxFontWith(c.change);
        EXPECT_EQ(Word("abcd").Font(), later);
        EXPECT_EQ(Word("b").Font(), later);
        EXPECT_EQ(Word("abcd").Left(), 10 + W("a") + 2 * Space());
    }
}

TEST_F(TemplateTest, TemplatesInsideMarkupExpandInTurn)
{
    WriteSettings("[outer]\nmarkup={template=inner} z\n[inner]\nmarkup=y\n");
    Build({"a {template=outer} b", "c"});
    EXPECT_EQ(Captions(), (CaptionList{"a", "y", "z", "b", "c"}));
    EXPECT_EQ(Word("c").Top(), Word("a").Top() + box.LineHeight());
}

// Without its closing brace the command's text is dropped, not shown as a word, so the second line
// places a2 alone.
TEST_F(TemplateTest, AMissingSectionOrClosingBraceSplicesNothing)
{
    WriteSettings("[t]\nmarkup=x\n");
    Build({"a {template=nope} b", "a2 {template=t"});
    EXPECT_EQ(Captions(), (CaptionList{"a", "b", "a2"}));
    EXPECT_EQ(Word("b").Left(), 10 + W("a") + 2 * Space());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Each expansion brings in another copy of the command, so only the length limit ends it.
TEST_F(TemplateTest, ASelfExpandingTemplateStopsWhenTheLineIsFull)
{
    // The line is " {template=x}" and then 14-byte copies of "x {template=x}",
    // cut at 255: 17 whole copies and "x {t" of an eighteenth, whose x is still
    // followed by a space and placed; "{t" is no command.
    struct Case {
        std::string markup;
        int wordsPlaced;
    };
    const std::vector<Case> cases{
        {"x {template=x}", 18},
        {"{template=x}", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        WriteSettings("[x]\nmarkup=" + c.markup + "\n");
        Build({"{template=x}", "after"});
        const auto words = Words();
        // Asserted because the loop below indexes words up to this count.
        ASSERT_EQ(static_cast<int>(words.size()), c.wordsPlaced + 1);
        for (int i = 0; i < c.wordsPlaced; ++i) {
            EXPECT_EQ(words[i]->Caption(), "x");
            EXPECT_EQ(words[i]->Left(), 10 + Space() + i * (W("x") + Space()));
        }
        // The first line takes its height even when it placed no word.
        EXPECT_EQ(Word("after").Top(), 5 + box.LineHeight());
        EXPECT_EQ(Word("after").Left(), 10);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
    }
}
}  // namespace
