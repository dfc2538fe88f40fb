// The pass's table of shaped widths: every word finds its own entry again,
// however many words came after it, and only its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/component/markup/word_widths.h>

using namespace scrivet;

TEST(WordWidthsTest, EachWordFindsItsOwnEntryAgainAfterTheTableGrew)
{
    // Words of every length round the hash's steps of eight bytes, many of
    // them the start of another or differing only in their last byte.
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) words.push_back(std::string(i % 21, '\xD8') + std::to_string(i));
    TWordWidths table;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool added = false;
        TWordWidths::TWord& entry = table.Entry(words[i], added);
        ASSERT_TRUE(added) << i;
        entry = {static_cast<int>(i), i % 2 == 0};
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool added = true;
        const TWordWidths::TWord entry = table.Entry(words[i], added);
        EXPECT_FALSE(added) << i;
        EXPECT_EQ(entry.width, static_cast<int>(i));
        EXPECT_EQ(entry.readsRightToLeft, i % 2 == 0);
    }
}
