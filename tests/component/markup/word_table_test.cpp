// The word table's bits for bytes outside ASCII: a word the scripts' checks
// find right-to-left or written without spaces always holds a byte with the
// bit that sends it to that check, so the pass asks only the words that can be.
#include <gtest/gtest.h>

#include <string>

#include <scrivet/component/markup/word_table.h>
#include <scrivet/platform/graphics/scripts.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
class WordTableTest : public AppFixture {};

TEST_F(WordTableTest, EveryWordTheScriptChecksFindHoldsAByteWithItsBit)
{
    TWordTable table;
    const TWordTable::TEntries& entries = table.For(TFont());
    // The checks look at a sequence's first two bytes, and at a third after
    // E2 and F0; these thirds are all they tell apart.
    const unsigned char thirds[] = {'a', 0x80, 0x8B, 0x8F, 0x9F, 0xA0, 0xA7, 0xAB, 0xAE, 0xBF};
    int rightToLeft = 0, spaceless = 0;
    for (int lead = 0; lead < 256; ++lead)
        for (int next = 0; next < 256; ++next)
            for (const unsigned char third : thirds) {
                const std::string word{static_cast<char>(lead), static_cast<char>(next), static_cast<char>(third)};
                int32_t seen = 0;
                for (const char c : word) {
                    const int32_t entry = entries[static_cast<unsigned char>(c)];
                    if (entry < 0) seen |= entry;
                }
                if (HoldsRightToLeft(word)) {
                    ++rightToLeft;
                    ASSERT_TRUE(seen & TWordTable::MayBeRightToLeft) << lead << " " << next << " " << int{third};
                }
                if (HoldsSpacelessRun(word)) {
                    ++spaceless;
                    ASSERT_TRUE(seen & TWordTable::MayBeSpaceless) << lead << " " << next << " " << int{third};
                }
                // Shaped: any byte from 0xCC on, which the pass measures by shaping.
                const bool shaped = lead >= 0xCC || next >= 0xCC || third >= 0xCC;
                ASSERT_EQ((seen & TWordTable::Shaped) != 0, shaped) << lead << " " << next << " " << int{third};
            }
    EXPECT_GT(rightToLeft, 0);
    EXPECT_GT(spaceless, 0);
}
}  // namespace
