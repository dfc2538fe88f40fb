// Runs written without spaces: broken where their script breaks, and read,
// copied and clicked as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {

class ScriptRunsTest : public PageFixture {
protected:
    int WrapLimit() const { return box.Width() - 2 * box.LeftMargin() - 10; }

    // The captions of the labels, those that continue a run joined to the one before.
    std::vector<std::string> Runs() const
    {
        std::vector<std::string> runs;
        for (const TSILabel* label : Words()) {
            if (label->ContinuesRun() && !runs.empty()) runs.back() += label->Caption();
            else runs.push_back(label->Caption());
        }
        return runs;
    }
};

const std::string Chinese = "我们的生活充满了各种各样的挑战，但是只要我们坚持不懈地努力，就一定能够克服困难，取得成功。";
const std::string Japanese = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。「何でも薄暗い」所で泣いていた。";
const std::string Thai = "ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรคระหว่างคำจึงต้องตัดคำตามพจนานุกรม";

TEST_F(ScriptRunsTest, ARunWithoutSpacesWrapsInsideTheRoomAndReadsBackWhole)
{
    box.SetLineLimit(0);  // the doubled Chinese sentence is 276 bytes
    for (const std::string& run : {Chinese, Japanese, Thai, Chinese + Chinese}) {
        for (const int width : {400, 250, 120}) {
            SCOPED_TRACE(std::to_string(width) + " " + run.substr(0, 12));
            box.SetWidth(width);
            Build({run, "after"});
            const auto words = Words();
            if (10 + W(run) > WrapLimit()) EXPECT_GT(words.size(), 2u);
            for (const TSILabel* label : words)
                EXPECT_LE(label->Left() + label->Width(), WrapLimit()) << label->Caption();
            EXPECT_EQ(Runs(), (std::vector<std::string>{run, "after"}));
            box.SelectAll();
            EXPECT_EQ(box.SelectedText(), run + "\nafter");
            // Every line but the last is filled: the next piece would not have fitted on it.
            for (std::size_t i = 0; i + 2 < words.size(); ++i)
                if (words[i + 1]->Top() > words[i]->Top())
                    EXPECT_GT(words[i]->Left() + words[i]->Width() + 3 * W("。"), WrapLimit() - W("。") * 2);
        }
    }
}

TEST_F(ScriptRunsTest, NoLineStartsWithClosingPunctuationNorEndsWithAnOpeningBracket)
{
    for (int width = 100; width <= 400; width += 7) {
        box.SetWidth(width);
        // Kana, small kana and the prolonged sound mark among ideographs, no punctuation.
        Build({Chinese, Japanese, "東京でちょっと待ってくださいコーヒーを飲みましょう東京でちょっと待ってください"});
        for (const TSILabel* label : Words()) {
            const std::string caption = label->Caption();
            for (const std::string closing : {"。", "，", "！", "」", "ょ", "っ", "ー"})
                EXPECT_FALSE(caption.starts_with(closing)) << width << " " << caption;
            EXPECT_FALSE(caption.ends_with("「")) << width << " " << caption;
        }
    }
}

TEST_F(ScriptRunsTest, ARunThatFitsStaysOneLabelAndLatinWordsNeverBreakInside)
{
    Build({"短い文です。 well-known/path-like_words café"});
    EXPECT_EQ(Captions(), (std::vector<std::string>{"短い文です。", "well-known/path-like words", "café"}));
    box.SetWidth(60);
    Build({"averyveryverylong-hyphenated/word", "caféscaféscafés"});
    EXPECT_EQ(Captions(), (std::vector<std::string>{"averyveryverylong-hyphenated/word", "caféscaféscafés"}));
}

TEST_F(ScriptRunsTest, ASoftHyphenShowsOnlyWhereTheLineBreaksAndAZeroWidthSpaceBreaks)
{
    const std::string shy = "\xC2\xAD";
    const std::string zwsp = "\xE2\x80\x8B";
    const std::string word = "extra" + shy + "ordinarily" + shy + "long";
    box.SetWidth(400);
    Build({word});
    ASSERT_EQ(Words().size(), 1u);
    EXPECT_FALSE(Words()[0]->HyphenAtEnd());
    box.SetWidth(40 + W("extraordinarily-"));  // the room from x 10 to the wrap limit
    Build({word, "super" + zwsp + "califragilistic"});
    const auto words = Words();
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0]->Caption(), "extra" + shy + "ordinarily" + shy);
    EXPECT_TRUE(words[0]->HyphenAtEnd());
    EXPECT_EQ(words[0]->Width(), W("extraordinarily-"));
    EXPECT_EQ(words[1]->Caption(), "long");
    EXPECT_FALSE(words[1]->HyphenAtEnd());
    EXPECT_EQ(words[2]->Caption(), "super" + zwsp);
    EXPECT_EQ(words[3]->Caption(), "califragilistic");
    box.SelectAll();
    EXPECT_EQ(box.SelectedText(), word + "\nsuper" + zwsp + "califragilistic");
}

TEST_F(ScriptRunsTest, ARunOfIdeographsAloneFillsEachLineToTheCharacter)
{
    // No punctuation nor kana: a line may break after every character.
    const std::string run = "我们的生活充满了各种各样的挑战但是只要我们坚持不懈地努力就一定能够克服困难取得成功";
    const std::size_t Char = 3;
    const std::vector<std::vector<std::string>> befores = {{}, {"a"}, {"several", "words", "before"}};
    for (const std::vector<std::string>& before : befores) {
        std::string line;
        for (const std::string& word : before) line += word + " ";
        for (int width = 60; width <= 420; width += 9) {
            SCOPED_TRACE(std::to_string(width) + " after '" + line + "'");
            box.SetWidth(width);
            Build({line + run, "after"});
            const auto words = Words();
            ASSERT_GT(words.size(), before.size() + 1);
            const std::vector<TSILabel*> pieces(words.begin() + static_cast<std::ptrdiff_t>(before.size()), words.end() - 1);
            std::string read;
            for (const TSILabel* piece : pieces) {
                const std::string caption = piece->Caption();
                EXPECT_EQ(piece->ContinuesRun(), !read.empty());
                read += caption;
                EXPECT_EQ(piece->Width(), W(caption));
                EXPECT_LE(piece->Left() + piece->Width(), WrapLimit()) << caption;
                // The line is full: its next character would not have fitted.
                if (read.size() < run.size())
                    EXPECT_GT(piece->Left() + piece->Width() + W(run.substr(read.size(), Char)), WrapLimit()) << caption;
            }
            EXPECT_EQ(read, run);
            // The run starts behind the words before it when one character fits there.
            if (!before.empty()) {
                const TSILabel* last = words[before.size() - 1];
                const int behind = last->Left() + last->Width() + W(" ");
                EXPECT_EQ(pieces.front()->Top() == last->Top(), behind + W(run.substr(0, Char)) <= WrapLimit());
            }
        }
    }
}

TEST_F(ScriptRunsTest, ACharacterWiderThanTheLineIsPlacedAsALongWordIs)
{
    box.SetWidth(30 + W("汉") / 2);  // a room of less than one ideograph
    Build({"汉字"});
    const auto words = Words();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->Left(), 10);
    EXPECT_GT(words[0]->Top(), 5);  // wrapped, as a word wider than the room is
    EXPECT_GT(words[1]->Top(), words[0]->Top());
}

}  // namespace
