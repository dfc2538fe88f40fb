#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
// A copy of what a label showed, held by value, so a test can go on using it after another Build
// has freed the labels.
struct Placed {
    std::string caption;
    int left;
    int top;
};

class ContentPassTest : public PageFixture {
protected:
    // Each word label's caption and place, in the order placed.
    std::vector<Placed> Layout() const
    {
        std::vector<Placed> words;
        for (const TSILabel* label : Words()) words.push_back({label->Caption(), label->Left(), label->Top()});
        return words;
    }
};

TEST_F(ContentPassTest, WordsFlowOneSpaceApartFromTheIndent)
{
    Build({"one two"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].caption, "one");
    EXPECT_EQ(words[0].left, 10);
    EXPECT_EQ(words[0].top, 5);
    EXPECT_EQ(words[1].left, 10 + W("one") + Space());
    EXPECT_EQ(words[1].top, 5);
}

TEST_F(ContentPassTest, LinesAdvanceByTheLineHeightAndEmptyLinesCount)
{
    // Neither the empty line nor the one of three spaces places a label, yet each takes a line
    // height, so "b", at index 3, sits at 5 + 48 = 53.
    Build({"a", "", "   ", "b"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].top, 5);
    EXPECT_EQ(words[1].top, 5 + 3 * 16);
    EXPECT_EQ(words[1].left, 10);
}

TEST_F(ContentPassTest, EverySpaceAdvancesIncludingLeadingOnes)
{
    Build({"  a   b"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].left, 10 + 2 * Space());
    EXPECT_EQ(words[1].left, 10 + 2 * Space() + W("a") + 3 * Space());
}

TEST_F(ContentPassTest, BarsEndWordsWithoutAGap)
{
    // The bar ends "a" and takes no width, so "b" starts right at its end; the line of bars alone
    // adds no empty label, which the count of two proves.
    Build({"a|b", "|||"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].caption, "a");
    EXPECT_EQ(words[1].caption, "b");
    EXPECT_EQ(words[1].left, words[0].left + W("a"));
}

TEST_F(ContentPassTest, CommandsAreTakenOutOfTheText)
{
    struct Case {
        std::string line;
        std::vector<std::string> captions;
        int gapInSpaces;  // between the first word's end and the second's start
    };
    // A space is put before an opening brace, so the first case gets its gap of 1 though none was
    // written. The second has two written spaces besides the added one, yet counts 2, not 3.
    const Case cases[] = {
        {"Hello{zz}World", {"Hello", "World"}, 1},
        {"Hello {zz} World", {"Hello", "World"}, 2},
        {"Hello {} World", {"Hello", "World"}, 2},
    };
    for (const auto& c : cases) {
        Build({c.line});
        auto words = Layout();
        ASSERT_EQ(words.size(), c.captions.size()) << c.line;
        for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i].caption, c.captions[i]) << c.line;
        EXPECT_EQ(words[1].left - words[0].left - W(words[0].caption), c.gapInSpaces * Space()) << c.line;
    }
}

TEST_F(ContentPassTest, ALineStartingWithACommandStartsOneSpaceIn)
{
    Build({"{zz}word"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].left, 10 + Space());
}

TEST_F(ContentPassTest, AnUnclosedBraceTakesTheRestOfTheLine)
{
    Build({"before {zz after", "next"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].caption, "before");
    EXPECT_EQ(words[1].caption, "next");
    EXPECT_EQ(words[1].top, 5 + 16);
}

TEST_F(ContentPassTest, AClosingBraceAloneIsPartOfAWord)
{
    Build({"a}b"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].caption, "a}b");
}

TEST_F(ContentPassTest, UnderscoresJoinWordsIntoOneLabel)
{
    Build({"New_York"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].caption, "New York");
}

TEST_F(ContentPassTest, TheWrapLimitIsExactAtItsEdge)
{
    // The limit is the width less the indent, the left margin and 10.
    const int end = 10 + W("pre") + Space() + W("word");
    // The limit is the width less 30, so this width puts it exactly at the end of "word"; the
    // width set further down puts it at end - 1, and the word no longer fits.
    box.SetWidth(end + 30);
    Build({"pre word"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].top, 5) << "a word ending on the limit stays";
    EXPECT_EQ(words[1].left + W("word"), end);

    box.SetWidth(end + 29);
    Build({"pre word"});
    words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].top, 5 + 16) << "a word ending one past the limit wraps";
    EXPECT_EQ(words[1].left, 10);
}

TEST_F(ContentPassTest, AWordAgainstACommandAtTheEdgeWrapsToTheIndentAndTheWordAfterFollows)
{
    const int end = 10 + W("preambles") + Space() + W("bold,");
    // The limit is now end - 1, so "bold," misses by one pixel. It must wrap even though a brace
    // and not a space follows it, and "a" must go on from its new place, not from the old line.
    box.SetWidth(end + 29);
    Build({"preambles bold,{fontstyle=n}a"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1].caption, "bold,");
    EXPECT_EQ(words[1].left, 10);
    EXPECT_EQ(words[1].top, 5 + 16);
    EXPECT_EQ(words[2].caption, "a");
    EXPECT_EQ(words[2].top, 5 + 16);
    EXPECT_EQ(words[2].left, 10 + W("bold,") + Space()) << "the pass puts a space before a brace";
}

TEST_F(ContentPassTest, ATooWideWordLeavesItsLineEmptyAndStartsTheNext)
{
    // The limit is 60 - 30 = 30, which leaves 20 pixels from the indent. The word is too wide for
    // any line here, so it wraps once, to top 21, and is placed there although it runs over.
    box.SetWidth(60);
    Build({"extraordinarily"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].left, 10);
    EXPECT_EQ(words[0].top, 5 + 16);
}

TEST_F(ContentPassTest, WrappedWordsContinueOnTheNextLine)
{
    box.SetWidth(120);
    Build({"aaa bbb ccc ddd eee fff ggg hhh"});
    auto words = Layout();
    ASSERT_EQ(words.size(), 8u);
    int limit = 120 - 10 - 10 - 10;
    int lines = 1;
    for (size_t i = 1; i < words.size(); ++i) {
        EXPECT_LE(words[i].left + W(words[i].caption), limit);
        // A change of top marks a wrap: the word must then restart at the indent exactly one line
        // lower; otherwise it must follow its predecessor by one space.
        if (words[i].top != words[i - 1].top) {
            ++lines;
            EXPECT_EQ(words[i].top, words[i - 1].top + 16);
            EXPECT_EQ(words[i].left, 10);
        } else
            EXPECT_EQ(words[i].left, words[i - 1].left + W(words[i - 1].caption) + Space());
    }
    EXPECT_GT(lines, 1);
}

TEST_F(ContentPassTest, ALineIsCutAt255CharactersAndItsLastWordDropped)
{
    // 254 characters, then a word: the space appended to the line falls past
    // the cut, so the word has no space to end it.
    std::string line = std::string(250, 'x') + " " + "tail";
    ASSERT_EQ(line.size(), 255u);
    Build({line});
    auto words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].caption.size(), 250u);

    // The spaces put before braces can push the end of a line past the cut.
    std::string braces = std::string(236, 'y') + " {a}{b}{c}{d} last";
    ASSERT_EQ(braces.size(), 254u);
    // The spaces added before the four braces and at the end make this 259 characters. The y's and
    // the written space take 237, the commands with their added spaces reach 253, the next space
    // is 254 and "l" is 255: the cut leaves "l" with no space behind it, so it is dropped.
    Build({braces});
    words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].caption, std::string(236, 'y'));
}

TEST_F(ContentPassTest, TheCutNeverSplitsAUtf8Character)
{
    // "é" is two bytes; put it across byte 255.
    std::string line = std::string(253, 'a') + " \xC3\xA9";
    Build({line});
    auto words = Layout();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].caption, std::string(253, 'a'));
}

// The pass sums the widths of plain ASCII words itself; every kind of word must
// still be as wide as its caption measured, in every face a page uses, with
// characters met for the first time (a size no other test uses) included.
TEST_F(ContentPassTest, EveryWordIsAsWideAsItsCaptionMeasured)
{
    // Besides plain ASCII these hold multi-byte characters, a lone byte that is not valid UTF-8, a
    // control character and an underscore that turns into a space. The literal before "5" is split
    // because the hex escape would otherwise take in the 5.
    const std::vector<std::string> words{
        "plain", "~`^@", "na\xC3\xAFve", "caf\xE9", "\x01x", "\xE2\x82\xAC" "5", "a_b", "x"};
    for (const std::string size : {"", "{fontsize=29} "}) {
        SCOPED_TRACE(size);
        std::string line = size;
        for (const std::string& word : words) line += word + " ";
        // More faces than the pass keeps tables for, and back to the first ones.
        const std::string sizes = "{fontsize=8} wide {fontsize=9} wide {fontsize=11} wide {fontsize=12} wide "
                                  "{fontsize=14} wide {fontsize=8} wide {fontsize=14} wide {fontsize=normal} wide";
        Build({line, "end|of|line", sizes});
        // Eight words on the first line, three between the bars and eight times "wide"; the size
        // commands place nothing.
        ASSERT_EQ(Words().size(), words.size() + 3 + 8);
        for (const TSILabel* label : Words()) {
            SCOPED_TRACE(label->Caption());
            // Each label is measured with its own font, because the commands change the font along
            // the page.
            EXPECT_EQ(label->Width(), TextWidth(label->Font(), label->Caption()));
        }
    }
}

TEST_F(ContentPassTest, ASecondPassFreesTheFirstPage)
{
    Build({"one two three"});
    ASSERT_EQ(box.ControlCount(), 3);
    Build({"four"});
    ASSERT_EQ(box.ControlCount(), 1);
    EXPECT_EQ(Layout()[0].caption, "four");
    // The box owns its labels as well as showing them, so a freed label must leave the component
    // list too, not just the controls.
    EXPECT_EQ(box.ComponentCount(), 1);
    Build({});
    EXPECT_EQ(box.ControlCount(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ContentPassTest, LabelsGetTheBoxColoursAndSelectionFlag)
{
    box.SetSelColor(clYellow);
    box.SetNonSelColor(clAqua);
    box.SetSelectEnable(false);
    Build({"word"});
    auto* label = dynamic_cast<TSILabel*>(box.Controls(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->SelColor(), clYellow);
    EXPECT_EQ(label->NonSelColor(), clAqua);
    EXPECT_FALSE(label->SelectEnable());
    EXPECT_EQ(label->Tag(), 0);
    EXPECT_EQ(label->Owner(), &box);
    EXPECT_EQ(label->Parent(), &box);
    EXPECT_EQ(label->Width(), W("word"));
}

TEST_F(ContentPassTest, PositionsPastSixteenBitsDoNotFoldBack)
{
    std::vector<std::string> lines(2100, "w");
    Build(lines);
    auto words = Layout();
    ASSERT_EQ(words.size(), 2100u);
    EXPECT_EQ(words.back().top, 5 + 2099 * 16);
    // 5 + 2099 * 16 is 33589; this check makes sure the page is long enough to pass the largest
    // signed 16-bit value.
    EXPECT_GT(words.back().top, 32767);
}

// The standard section of the settings file.
class StandardSectionTest : public ContentPassTest {};

TEST_F(StandardSectionTest, AllFourKeysApply)
{
    WriteSettings("[ScrivetStandard]\nFontsize=14\nFontname=DejaVu Serif\nLineheight=22\nFontcolor=red\n");
    Build({"a", "b"});
    EXPECT_EQ(box.Font().Size(), 14);
    EXPECT_EQ(box.Font().Name(), "DejaVu Serif");
    EXPECT_EQ(box.Font().Color(), clRed);
    EXPECT_EQ(box.LineHeight(), 22);
    auto words = Layout();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].top, 5 + 22);
    auto* label = dynamic_cast<TSILabel*>(box.Controls(0));
    EXPECT_EQ(label->Font().Name(), "DejaVu Serif");
    EXPECT_EQ(label->Width(), TextWidth(box.Font(), "a"));
}

TEST_F(StandardSectionTest, TheSettingsFileIsFoundWhateverTheCaseOfItsName)
{
    std::ofstream((Home() / "dravento.ini").string()) << "[ScrivetStandard]\nFontsize=14\n";
    Build({"a"});
    EXPECT_EQ(box.Font().Size(), 14);
}

TEST_F(StandardSectionTest, TheFirstFailingReadEndsTheStep)
{
    struct Case {
        std::string settings;
        int size;
        std::string name;
        int16_t lineHeight;
        TColor color;
    };
    const TFont original;
    // The keys take effect in the order size, name, line height, colour, and a value that is no
    // number stops the step there, keeping what was applied before it. A missing name is no
    // failure: the last case keeps the original name and still takes line height 30.
    const Case cases[] = {
        // No file at all: nothing changes.
        {"", original.Size(), original.Name(), 16, original.Color()},
        // A size that is no number applies none of the four keys.
        {"[ScrivetStandard]\nFontsize=big\nFontname=DejaVu Serif\nLineheight=30\nFontcolor=red\n", original.Size(),
         original.Name(), 16, original.Color()},
        // A line height that is no number applies the size and the name only.
        {"[scrivetstandard]\nFONTSIZE=12\nfontname=DejaVu Serif\nLineheight=tall\nFontcolor=red\n", 12,
         "DejaVu Serif", 16, original.Color()},
        // Numbers but no colour: the font turns black.
        {"[ScrivetStandard]\nFontsize=12\nLineheight=30\n", 12, original.Name(), 30, clBlack},
    };
    for (const auto& c : cases) {
        // A new component for each case, since the font and line height set by one case would
        // carry over into the next.
        TScrivet fresh(nullptr);
        if (c.settings.empty())
            std::filesystem::remove(Home() / "DRAVENTO.INI");
        else
            WriteSettings(c.settings);
        fresh.SetContents();
        EXPECT_EQ(fresh.Font().Size(), c.size) << c.settings;
        EXPECT_EQ(fresh.Font().Name(), c.name) << c.settings;
        EXPECT_EQ(fresh.LineHeight(), c.lineHeight) << c.settings;
        EXPECT_EQ(fresh.Font().Color(), c.color) << c.settings;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StandardSectionTest, TheLineHeightSetterStillGuardsTheFileValue)
{
    // Against a font 13 pixels high, -14 is refused and the line height stays.
    WriteSettings("[ScrivetStandard]\nFontsize=10\nLineheight=-14\nFontcolor=blue\n");
    Build({"a"});
    ASSERT_EQ(box.Font().Height(), -13);
    EXPECT_EQ(box.LineHeight(), 16);
    // A refused line height is not a failed read: unlike "tall" in the test above, it lets the
    // colour still be applied.
    EXPECT_EQ(box.Font().Color(), clBlue);
}
}  // namespace
