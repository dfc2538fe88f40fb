/*
 * Runs the markup commands through whole pages and reads their effect back from the placed words:
 * font, left edge, top and reported messages. Most tests walk a table of cases, building one page
 * for each and comparing it with expected values measured in the same fonts. Commands take effect
 * in the order written and last past the end of their line, but each Build starts again from the
 * box's settings. Messages pile up over several builds, so tests that expect one note the count
 * first and look only at what came after. The last test checks that commands with nearly equal
 * texts are not mistaken for each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <scrivet/platform/core/application.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
using MessageList = std::vector<std::string>;
const MessageList NoMessage;
const MessageList FontNameFailing{"Scrivet : fontname failing"};
const MessageList FontSizeFailing{"Scrivet : fontsize failing"};

// Adds to the page fixture a way to look at the messages of one build alone.
class CommandsTest : public PageFixture {
protected:
    // The argument is the number of messages noted before the build and must not exceed the
    // present number. With nothing new the result is empty and equals NoMessage.
    MessageList MessagesSince(std::size_t first) const
    {
        return {Messages().begin() + static_cast<std::ptrdiff_t>(first), Messages().end()};
    }
};

TEST_F(CommandsTest, NameAndArgumentAreSplitAtRunsOfEquals)
{
    struct Case {
        std::string command;
        bool turnsRed;
    };
    // Case and blanks in the name do not count, and equals signs before the name are skipped. The
    // argument ends at the next equals sign, so "red=blue" gives red. In "{=red}" the word red
    // becomes the name, which no command has.
    const std::vector<Case> cases{
        {"{fontcolor=red}", true},
        {"{FONTCOLOR=Red}", true},
        {"{font color=red}", true},
        {"{ Font Color =red}", true},
        {"{FontColor = Red}", false},  // the argument keeps its space
        {"{fontcolor==red}", true},
        {"{fontcolor=red=blue}", true},
        {"{=fontcolor=red}", true},
        {"{=red}", false},
        {"{colour=red}", false},
        {"{fontcolo=red}", false},
        {"{fontcolorfontcolor=red}", false},  // longer than any command's name
        {"{fontcolor}", false},
        {"{}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Build({c.command + " w"});
        ASSERT_EQ(Captions(), std::vector<std::string>{"w"});
        // The word stands one space from the margin in each case, so even an unknown command takes
        // no room and its text is not shown.
        EXPECT_EQ(Word("w").Left(), 10 + Space());
        EXPECT_EQ(Word("w").Font().Color(), c.turnsRed ? clRed : box.Font().Color());
        EXPECT_EQ(Messages(), NoMessage);
    }
}

TEST_F(CommandsTest, ACommandWithoutItsClosingBraceStillRuns)
{
    // The argument ends with the space added to every line: a size still reads
    // once spaces are removed, a colour name no longer matches.
    Build({"{fontsize=14", "w"});
    // The word stands on the line after the command, which also shows that the size lasts past the
    // line it was set on.
    EXPECT_EQ(Word("w").Font().Size(), 14);

    Build({"{fontcolor=red", "w"});
    EXPECT_EQ(Word("w").Font().Color(), box.Font().Color());

    Build({"a {nonewline", "w"});
    EXPECT_EQ(Word("w").Top(), Word("a").Top());
    EXPECT_EQ(Messages(), NoMessage);
}

TEST_F(CommandsTest, NormalBringsBackTheBoxSettingWhereTheCommandAllowsIt)
{
    // The box gets settings of its own, so that going back to them can be told from going back to
    // some built-in default.
    TFont font = box.Font();
    font.SetName("DejaVu Sans Mono");
    font.SetSize(12);
    font.SetColor(clNavy);
    font.SetStyle({fsBold});
    box.SetFont(font);
    box.SetLeftMargin(14);
    box.SetLineHeight(18);

    using Probe = std::function<std::string()>;
    // Each probe turns its value into text, so that one table can hold colours, names, sizes and
    // distances alike.
    const Probe color = [&] { return std::to_string(Word("w").Font().Color()); };
    const Probe name = [&] { return Word("w").Font().Name(); };
    const Probe size = [&] { return std::to_string(Word("w").Font().Size()); };
    const Probe style = [&] { return std::to_string(Word("w").Font().Style().Bits()); };
    // Measured between the second and third lines, where a height or margin set on the first line
    // is already in force.
    const Probe lineHeight = [&] { return std::to_string(Word("y").Top() - Word("x").Top()); };
    const Probe indent = [&] { return std::to_string(Word("x").Left()); };

    struct Case {
        std::string change;
        std::string reset;
        bool restores;
        Probe probe;
    };
    // The colour command compares its argument with the blanks left in, so "nor mal" is an unknown
    // colour and changes nothing. The other commands listed with blanks drop them first and accept
    // "nor Mal".
    const std::vector<Case> cases{
        {"{fontcolor=red}", "{fontcolor=normal}", true, color},
        {"{fontcolor=red}", "{FontColor=N}", true, color},
        {"{fontcolor=red}", "{fontcolor= normal}", false, color},
        {"{fontcolor=red}", "{fontcolor=normal }", false, color},
        {"{fontcolor=red}", "{fontcolor=nor mal}", false, color},
        {"{fontcolor=red}", "{fontcolor=pink}", false, color},
        {"{fontname=DejaVu Serif}", "{fontname=normal}", true, name},
        {"{fontname=DejaVu Serif}", "{fontname = nor Mal }", true, name},
        {"{fontsize=20}", "{fontsize=Normal}", true, size},
        {"{fontsize=20}", "{fontsize = no rmal}", true, size},
        {"{fontstyle=u}", "{fontstyle=n}", true, style},
        {"{fontstyle=u}", "{fontstyle=NORMAL}", true, style},
        {"{lineheight=30}", "{lineheight=normal}", true, lineHeight},
        {"{lineheight=30}", "{lineheight = Nor mal }", true, lineHeight},
        {"{leftmargin=40}", "{leftmargin=normal}", true, indent},
        {"{leftmargin=40}", "{leftmargin = NORMAL }", true, indent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change + c.reset);
        Build({"w", "x", "y"});
        const std::string boxValue = c.probe();
        Build({c.change + " w", "x", "y"});
        const std::string changed = c.probe();
        // Makes sure the change shows at all; otherwise a reset that does nothing would pass as
        // one that works.
        ASSERT_NE(changed, boxValue);
        Build({c.change + c.reset + " w", "x", "y"});
        EXPECT_EQ(c.probe(), c.restores ? boxValue : changed);
        EXPECT_EQ(Messages(), NoMessage);
    }
}

TEST_F(CommandsTest, FontCommandsChangeOnlyTheWordsPlacedAfterThem)
{
    struct Case {
        std::string command;
        std::function<void(TFont&)> change;
    };
    const std::vector<Case> cases{
        {"{fontcolor=red}", [](TFont& f) { f.SetColor(clRed); }},
        {"{fontname=DejaVu Serif}", [](TFont& f) { f.SetName("DejaVu Serif"); }},
        {"{fontsize=14}", [](TFont& f) { f.SetSize(14); }},
        {"{fontstyle=bi}", [](TFont& f) { f.SetStyle({fsBold, fsItalic}); }},
    };
    const TFont boxFont = box.Font();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const TFont expected = BoxFontWith(c.change);
        // The command stands between two words of one line, so the same page shows the font before
        // it, after it and on the next line.
        Build({"a " + c.command + " b c", "d"});
        EXPECT_EQ(Word("a").Font(), boxFont);
        for (const char* later : {"b", "c", "d"}) EXPECT_EQ(Word(later).Font(), expected) << later;
        // Both spaces before the brace are measured in the old font, those after it in the new.
        EXPECT_EQ(Word("b").Left(), 10 + W("a") + 2 * Space());
        EXPECT_EQ(Word("c").Left(), Word("b").Left() + TextWidth(expected, "b") + TextWidth(expected, " "));
        EXPECT_EQ(Word("d").Left(), 10);
        // The commands work on the page's font and leave the box's own untouched, which is why the
        // next Build begins with it again.
        EXPECT_EQ(box.Font(), boxFont);

        Build({"e"});
        EXPECT_EQ(Word("e").Font(), boxFont);
    }
}

// Colour and style changes made again from the same font give the font they
// gave before; every word must still get the font of the commands before it.
TEST_F(CommandsTest, FontChangesMadeOnLineAfterLineGiveEachWordItsFont)
{
    struct Expected {
        std::string word;
        TColor color;
        TFontStyles style;
    };
    const TColor normal = box.Font().Color();
    std::vector<std::string> lines;
    std::vector<Expected> expected;
    // Each round ends in the box's colour with no style, so the next round makes the same changes
    // from the same fonts. The round number keeps the words distinct, as Word looks them up by
    // their text.
    for (int round = 0; round < 3; ++round) {
        const std::string n = std::to_string(round);
        lines.push_back("{fontcolor=red} a" + n + " {fontstyle=b} b" + n + " {fontstyle=n} c" + n +
                        " {fontcolor=n} d" + n);
        lines.push_back("{fontstyle=b} e" + n + " {fontcolor=blue} f" + n + " {fontcolor=red} g" + n);
        // Starts in the red and bold left by the line before, then drops first the colour and then
        // the style, which gives four different fonts on one line.
        lines.push_back("h" + n + " {fontstyle=i} i" + n + " {fontcolor=n} j" + n + " {fontstyle=n} k" + n);
        expected.push_back({"a" + n, clRed, {}});
        expected.push_back({"b" + n, clRed, {fsBold}});
        expected.push_back({"c" + n, clRed, {}});
        expected.push_back({"d" + n, normal, {}});
        expected.push_back({"e" + n, normal, {fsBold}});
        expected.push_back({"f" + n, clBlue, {fsBold}});
        expected.push_back({"g" + n, clRed, {fsBold}});
        expected.push_back({"h" + n, clRed, {fsBold}});  // a font lasts past its line
        expected.push_back({"i" + n, clRed, {fsItalic}});
        expected.push_back({"j" + n, normal, {fsItalic}});
        expected.push_back({"k" + n, normal, {}});
    }
    // More changes than a pass keeps in mind: every colour name, twice over.
    const std::vector<std::pair<std::string, TColor>> colors{
        {"black", clBlack}, {"maroon", clMaroon}, {"green", clGreen},   {"olive", clOlive},
        {"navy", clNavy},   {"purple", clPurple}, {"teal", clTeal},     {"gray", clGray},
        {"silver", clSilver}, {"red", clRed},     {"lime", clLime},     {"yellow", clYellow},
        {"blue", clBlue},   {"fuchsia", clFuchsia}, {"aqua", clAqua},   {"white", clWhite}};
    // Sixteen colours in two rounds make 32 changes. By the second round the early ones have been
    // followed by many others and must still give the right font.
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, color] : colors) {
            const std::string word = name + std::to_string(round);
            lines.push_back("{fontcolor=" + name + "} " + word);
            expected.push_back({word, color, {}});
        }
    Build(lines);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.word);
        EXPECT_EQ(Word(e.word).Font().Color(), e.color);
        EXPECT_EQ(Word(e.word).Font().Style(), e.style);
        // Compares the label's width with its own font, so a width measured in one font and kept
        // for another would show.
        EXPECT_EQ(Word(e.word).Width(), TextWidth(Word(e.word).Font(), e.word));
    }
}

TEST_F(CommandsTest, FontSizeReadsANumberOrFailsWithAMessage)
{
    struct Case {
        std::string command;
        int size;
        MessageList messages;
    };
    // Blanks are removed before the number is read, and $ marks hexadecimal, so $10 is 16. 65548
    // is 65536 + 12 and gives 12, but 4294967308, which is 12 past 32 bits, fails instead of
    // wrapping. A failure leaves the 20 set just before.
    const std::vector<Case> cases{
        {"{fontsize = 1 2}", 12, NoMessage},
        {"{fontsize=$10}", 16, NoMessage},
        {"{fontsize=65548}", 12, NoMessage},  // only the low 16 bits count
        {"{fontsize=1536}", 1536, NoMessage},  // 2048 pixels, the largest the fonts hold
        {"{fontsize=1537}", 20, FontSizeFailing},
        {"{fontsize=3000}", 20, FontSizeFailing},
        {"{fontsize=abc}", 20, FontSizeFailing},
        {"{fontsize}", 20, FontSizeFailing},
        {"{fontsize=}", 20, FontSizeFailing},
        {"{fontsize=4294967308}", 20, FontSizeFailing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Noted before each build, since the messages of earlier cases are still in the list.
        const std::size_t before = Messages().size();
        Build({"{fontsize=20}" + c.command + " w"});
        EXPECT_EQ(Word("w").Font().Size(), c.size);
        EXPECT_EQ(MessagesSince(before), c.messages);
    }
}

TEST_F(CommandsTest, FontNameTakesTheTrimmedArgumentOrFailsWithAMessage)
{
    const std::string longest(TFont::MaxNameLength, 'F');
    struct Case {
        std::string command;
        std::string name;
        MessageList messages;
    };
    // The length is checked after trimming: the longest name passes with blanks around it, and one
    // more letter fails. An empty name keeps the face in force without a message, while a tab
    // inside the name is reported.
    const std::vector<Case> cases{
        {"{fontname =  Some Face }", "Some Face", NoMessage},
        {"{fontname=dejavu sans mono}", "dejavu sans mono", NoMessage},
        {"{fontname}", "DejaVu Serif", NoMessage},
        {"{fontname=   }", "DejaVu Serif", NoMessage},
        {"{fontname=  " + longest + "  }", longest, NoMessage},
        {"{fontname=" + longest + "F}", "DejaVu Serif", FontNameFailing},
        {"{fontname=Deja\tVu}", "DejaVu Serif", FontNameFailing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::size_t before = Messages().size();
        Build({"{fontname=DejaVu Serif}" + c.command + " w"});
        EXPECT_EQ(Word("w").Font().Name(), c.name);
        EXPECT_EQ(MessagesSince(before), c.messages);
    }
}

TEST_F(CommandsTest, AFaceThatIsNotInstalledIsKeptAndMeasuredLikeTheWordsDrawn)
{
    Build({"{fontname=Some Face} word next"});
    const TFont expected = BoxFontWith([](TFont& f) { f.SetName("Some Face"); });
    EXPECT_EQ(Word("word").Font(), expected);
    // The place of the next word is computed from a font of the same missing name, so measuring
    // must use the same replacement face in both places.
    EXPECT_EQ(Word("next").Left(), Word("word").Left() + TextWidth(expected, "word") + TextWidth(expected, " "));
}

TEST_F(CommandsTest, FontStyleSetsTheLettersItFinds)
{
    TFont font = box.Font();
    // With underline as the box's style, a real reset gives underline and an argument without
    // known letters gives no style, so the two can be told apart.
    font.SetStyle({fsUnderline});
    box.SetFont(font);
    struct Case {
        std::string command;
        TFontStyles style;
    };
    const std::vector<Case> cases{
        {"{fontstyle=bi}", {fsBold, fsItalic}},
        {"{fontstyle=underline}", {fsUnderline, fsItalic}},
        {"{fontstyle=bold}", {fsBold}},
        {"{FontStyle=S}", {fsStrikeOut}},
        {"{fontstyle=xyz}", {}},
        {"{fontstyle}", {}},
        {"{fontstyle = normal}", {}},  // no NORMAL with its spaces, and none of B, I, U, S
        {"{fontstyle=n}", {fsUnderline}},
        {"{fontstyle=normal}", {fsUnderline}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // All four styles are on before the command, so each case also shows that styles it does
        // not name are switched off.
        Build({"{fontstyle=bius}" + c.command + " w"});
        EXPECT_EQ(Word("w").Font().Style(), c.style);
    }
}

TEST_F(CommandsTest, LineHeightTakesAnyNumberAndIgnoresTheRest)
{
    struct Case {
        std::string command;
        int lineHeight;
    };
    // $14 is 20, and 65556 is 65536 + 20. Zero and negative numbers are taken as they are, so
    // lines may lie on each other or run upwards. An argument that is no number keeps the 30 and
    // gives no message.
    const std::vector<Case> cases{
        {"", 30},
        {"{lineheight = 2 5}", 25},
        {"{lineheight=$14}", 20},
        {"{lineheight=65556}", 20},  // only the low 16 bits count
        {"{lineheight=0}", 0},
        {"{lineheight=-8}", -8},
        {"{lineheight=x}", 30},
        {"{lineheight}", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Build({"{lineheight=30}" + c.command + " w", "a", "b"});
        EXPECT_EQ(Word("a").Top() - Word("w").Top(), c.lineHeight);
        EXPECT_EQ(Word("b").Top() - Word("a").Top(), c.lineHeight);
    }
    EXPECT_EQ(Messages(), NoMessage);
}

TEST_F(CommandsTest, TabAdvancesByFiveTimesTheWidthOfCharacterEleven)
{
    const TFont big = BoxFontWith([](TFont& f) { f.SetSize(20); });
    struct Case {
        std::string line;
        TFont tabFont;
    };
    // The argument of TAB makes no difference, and the tab is measured in the font in force where
    // it stands, as the last case shows.
    const std::vector<Case> cases{
        {"a {tab} b", box.Font()},
        {"a {TAB=3} b", box.Font()},
        {"a {fontsize=20}{tab} b", big},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Build({c.line});
        // "\v" is the character with code 11.
        EXPECT_EQ(Word("b").Left(), 10 + W("a") + 2 * Space() + 5 * TextWidth(c.tabFont, "\v"));
    }
}

TEST_F(CommandsTest, NoNewLineKeepsTheNextLineOnTheSameY)
{
    for (const std::string command : {"{nonewline}", "{NoNewLine=yes}", "{no new line}", "{nonewline"}) {
        SCOPED_TRACE(command);
        Build({"a " + command, "b", "c"});
        EXPECT_EQ(Word("b").Top(), Word("a").Top());
        // The next line starts at the left margin and not behind "a", so only its height is
        // shared. The line after it moves down as usual, as one command holds back one line break.
        EXPECT_EQ(Word("b").Left(), 10);
        EXPECT_EQ(Word("c").Top(), Word("a").Top() + box.LineHeight());
    }
}

TEST_F(CommandsTest, LeftMarginMovesTheStartOfTheFollowingLines)
{
    struct Case {
        std::string command;
        int indent;
    };
    // 65566 is 65536 + 30, and $20 is 32. Unlike the line height, an argument that is no number
    // does not keep the value before: the margin goes from 50 back to the box's 10.
    const std::vector<Case> cases{
        {"", 50},
        {"{leftmargin=30}", 30},
        {"{leftmargin = 2 5}", 25},
        {"{leftmargin=$20}", 32},
        {"{leftmargin=65566}", 30},  // only the low 16 bits count
        {"{leftmargin=-5}", -5},
        {"{leftmargin=abc}", 10},
        {"{leftmargin}", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Build({"{leftmargin=50}" + c.command + " a", "b", "c"});
        // The command's own line has already begun at 10, so its words stay there and the new
        // margin shows from the next line on.
        EXPECT_EQ(Word("a").Left(), 10 + Space());
        EXPECT_EQ(Word("b").Left(), c.indent);
        EXPECT_EQ(Word("c").Left(), c.indent);
    }
    EXPECT_EQ(Messages(), NoMessage);

    // A margin does not outlast its page.
    Build({"d"});
    EXPECT_EQ(Word("d").Left(), 10);
}

TEST_F(CommandsTest, LeftMarginMovesWrappedWordsAndTheWrapLimit)
{
    // The limit is Width - FIndent - LeftMargin - 10, with FIndent 30 once the command has run.
    const std::string line = "{lineheight=40} {leftmargin=30} one two";
    // Where "two" ends when it stays on the first line: the margin of 10, three spaces and both
    // words.
    const int end = 10 + 3 * Space() + W("one") + W("two");
    struct Case {
        int width;
        int twoLeft;
        int twoTop;
    };
    // The limit is Width - 30 - 10 - 10. At a width of end + 50 it equals end, and a word ending
    // exactly there still fits. One pixel less and "two" wraps to the new margin of 30, one new
    // line height of 40 below the top of 5.
    const std::vector<Case> cases{
        {end + 30 + 10 + 10, 10 + 3 * Space() + W("one"), 5},
        {end + 30 + 10 + 10 - 1, 30, 5 + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        box.SetBounds(0, 0, c.width, 300);
        Build({line});
        EXPECT_EQ(Word("one").Left(), 10 + 2 * Space());
        EXPECT_EQ(Word("two").Left(), c.twoLeft);
        EXPECT_EQ(Word("two").Top(), c.twoTop);
    }
}

TEST_F(CommandsTest, APageUsingEveryCommandIsDrawn)
{
    // The template must be in the settings before the page that names it is built.
    WriteSettings(
        "[signature]\n"
        "markup={fontcolor=teal}-- the {fontstyle=u}Scrivet {fontstyle=n}team {fontcolor=normal}\n");
    box.SetBounds(0, 0, 420, 340);
    Build({
        "{fontsize=14} {fontstyle=b} Markup commands {fontstyle=n} {fontsize=normal}",
        "Plain words, then {fontcolor=red} red words {fontcolor=N} and back again.",
        "{fontname=DejaVu Serif} A serif face, {fontname=normal} then the box's own.",
        "{fontstyle=bi} bold italic, {fontstyle=u} underlined, {fontstyle=s} struck, {fontstyle=n} plain.",
        "{lineheight=30} A taller line follows this one.",
        "{lineheight=normal} {tab} After one tab {tab} and another.",
        "First half, {nonewline}",
        "{tab}{tab}{tab}{tab} second half on the same line.",
        "{leftmargin=40} From the next line on, the text starts further in and wraps at a nearer edge.",
        "This line starts at the new margin and ends it. {leftmargin=normal}",
        "Back at the box's margin.",
        "{template=signature}",
    });
    EXPECT_EQ(Messages(), NoMessage);
    // This word occurs only in the template, so finding it underlined shows that the template was
    // filled in and its own commands were run.
    EXPECT_EQ(Word("Scrivet").Font().Style(), TFontStyles{fsUnderline});
    box.Show();
    Application->ProcessMessages();
    const auto path = ArtefactPath("commands_page.png");
    ASSERT_TRUE(box.SaveScreenshot(path.string()));
    // A coarse check that a picture was written at all; it does not compare what was drawn.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
}  // namespace

// The pass remembers the commands it read by their text: texts of every length
// that differ in one byte anywhere, and more of them than it keeps, are each
// read as written.
TEST_F(CommandsTest, CommandsThatDifferInOneByteAreReadApart)
{
    std::vector<std::string> lines;
    std::vector<std::string> texts;
    for (const std::string base : {"x", "abcdefg", "abcdefghijklmnop", "abcdefghijklmnopqrstuvwxyz"}) {
        // The loop runs one step past the last byte, and that extra step leaves the base as it is.
        // The four bases give 2 + 8 + 17 + 27 = 54 different texts.
        for (std::size_t at = 0; at <= base.size(); ++at) {
            // The base itself, then with one byte changed at each place.
            std::string text = base;
            if (at < base.size()) text[at] = 'Z';
            texts.push_back(text);
            // The text after HIDDEN comes back as the caption of a label with a positive tag, so
            // each argument can be compared byte for byte.
            lines.push_back("{hidden=" + text + "} w");
        }
    }
    // Again in the same order: the first ones were pushed out meanwhile.
    const std::vector<std::string> firstLines = lines, firstTexts = texts;
    lines.insert(lines.end(), firstLines.begin(), firstLines.end());
    texts.insert(texts.end(), firstTexts.begin(), firstTexts.end());
    // Names that share their first and last bytes with a colour's command.
    lines.push_back("{fontcolor=red} red {fontcolor=n} plain {fontcolor=rex} still {fontcolxr=red} more");
    Build(lines);

    std::vector<std::string> hidden;
    for (const TSILabel* label : Words())
        if (label->Tag() > 0) hidden.push_back(label->Caption());
    // Stops here if the counts differ, as the loop below reads hidden at each index of texts.
    ASSERT_EQ(hidden.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(hidden[i], texts[i]) << i;
    EXPECT_EQ(Word("red").Font().Color(), clRed);
    // "still" follows a colour that does not exist and "more" a command that does not exist.
    // Taking either for the red command read earlier would turn its word red.
    for (const char* plain : {"plain", "still", "more"})
        EXPECT_EQ(Word(plain).Font().Color(), box.Font().Color()) << plain;
    EXPECT_EQ(Messages(), NoMessage);
}
