/*
 * Checks what the host is shown by a pass that meets bad commands, and where words land after a
 * failing line or a wrap. Build runs one pass over the lines; Messages keeps what was shown across
 * the passes of a test, while the number shown is limited afresh in each pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <scrivet/component/markup/content_pass.h>
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/core/application.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
using PassMessagesTest = PageFixture;

TEST_F(PassMessagesTest, AFloodShowsTheFirstMessagesAndThenOneCount)
{
    std::vector<std::string> lines(50, "{fontsize=abc}");
    // This makes 51 failing commands in all: ten are shown and 41 counted. The font name fails at
    // index 20, past those ten, so its own text must not appear.
    lines.insert(lines.begin() + 20, "{fontname=" + std::string(40, 'n') + "}");
    Build(lines);
    std::vector<std::string> expected(TContentPass::MessagesShownPerPass, "Scrivet : fontsize failing");
    expected.push_back("Scrivet : 41 more messages of this page not shown");
    EXPECT_EQ(Messages(), expected);

    // Each pass counts afresh.
    Build({"{fontsize=abc}"});
    EXPECT_EQ(Messages().size(), expected.size() + 1);
    EXPECT_EQ(Messages().back(), "Scrivet : fontsize failing");
}

TEST_F(PassMessagesTest, MessagesOfEveryKindCountTowardsTheFlood)
{
    const std::string bad = (Home() / "bad.bmp").string();
    std::ofstream(bad) << "not a bitmap";
    // Eight pictures and four sizes make 12 messages; the ten shown keep their order, 8 and then
    // 2, and the last 2 are only counted.
    std::vector<std::string> lines(8, "{picture=" + bad + "}");
    lines.insert(lines.end(), 4, "{fontsize=abc}");
    Build(lines);
    std::vector<std::string> expected(8, "Picture Error, " + bad);
    expected.insert(expected.end(), 2, "Scrivet : fontsize failing");
    expected.push_back("Scrivet : 2 more messages of this page not shown");
    EXPECT_EQ(Messages(), expected);
}

TEST_F(PassMessagesTest, AFewMessagesShowAsTheyAre)
{
    // Exactly the number shown per pass, so no closing count may follow.
    std::vector<std::string> lines(TContentPass::MessagesShownPerPass, "{fontsize=abc}");
    Build(lines);
    EXPECT_EQ(Messages(), std::vector<std::string>(lines.size(), "Scrivet : fontsize failing"));
}

// The per-line guard, reached by a message presenter that fails while a
// command's own message shows.
TEST_F(PassMessagesTest, AFailureInALineEndsItWithTheLineAndPositionAndTheNextLineComesOneLower)
{
    std::vector<std::string> shown;
    Application->SetMessagePresenter([&](const std::string& m) {
        shown.push_back(m);
        // Throwing for this text alone lets the error message that the guard then shows get
        // through.
        if (m == "Scrivet : fontsize failing") throw EConvertError("presenter failed");
    });
    Build({"a b", "x {fontsize=abc} y z", "c"});
    // The prepared line is "x  {fontsize=abc} y z ": its closing brace is character 17.
    EXPECT_EQ(shown, (std::vector<std::string>{"Scrivet : fontsize failing", "ERROR Scrivet: SetContents line 1 character 17"}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b", "x", "c"}));
    EXPECT_EQ(Word("x").Top(), 5 + 16);
    EXPECT_EQ(Word("c").Top(), 5 + 2 * 16);
    EXPECT_EQ(Word("c").Left(), 10);
}

TEST_F(PassMessagesTest, WordsAfterAWrapFollowTheWrappedWordOnItsNewLine)
{
    // "ab" and "ba" measure the same; exactly two fit on a line.
    const int w = W("ab");
    ASSERT_EQ(W("ba"), w);
    // The wrap limit is this width less 30, the exact end of a second word: 10 + w + Space() + w.
    box.SetWidth(10 + 2 * w + Space() + 30);
    Build({"ab ba ab ba ab"});
    std::vector<std::pair<int, int>> placed;
    for (const TSILabel* label : Words()) placed.emplace_back(label->Left(), label->Top());
    const int second = 10 + w + Space();
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{10, 5}, {second, 5}, {10, 21}, {second, 21}, {10, 37}}));
}
}  // namespace
