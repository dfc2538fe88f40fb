// Which words a line of them alone reverses: those whose first strong letter
// reads right to left and that hold nothing the bidirectional algorithm joins
// to the words beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/platform/graphics/scripts.h>

using namespace scrivet;

TEST(ScriptsTest, AWordReadsRightToLeftAloneByItsFirstStrongLetterAndNoDigitOrEmbedding)
{
    struct Case {
        std::string word;
        bool alone;
    };
    const std::vector<Case> cases{
        {"שלום", true},
        {"مرحبا", true},
        {"«שלום»", true},           // punctuation before the first letter
        {"שלוםabc", true},          // a Latin letter after it
        {"\xE2\x80\x8F!", true},     // a right-to-left mark
        {"abcשלום", false},         // a Latin letter first
        {"שלום2", false},           // a digit, which the algorithm joins to its neighbours
        {"\xD9\xA3", false},         // an Arabic-Indic digit
        {"\xE2\x80\xAB" "שלום", false},  // an embedding
        {"!?", false},               // no strong letter
        {"plain", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadsRightToLeftAlone(c.word), c.alone) << c.word;
}
