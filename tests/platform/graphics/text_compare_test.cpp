// The form texts are compared in to find one in the other.
#include <gtest/gtest.h>

#include <scrivet/platform/graphics/textcompare.h>

using namespace scrivet;

namespace {
struct CompareCase {
    const char* name;
    std::string source;
    bool foldCase;
    std::string compared;
    // Where each byte comes from; empty when it is the source's own.
    std::vector<uint32_t> sourceAt;
};

class ComparedTexts : public testing::TestWithParam<CompareCase> {};

TEST_P(ComparedTexts, FormAndWhereEachByteComesFrom)
{
    const CompareCase& c = GetParam();
    const TComparedText result = ComparedText(c.source, c.foldCase);
    EXPECT_EQ(result.text, c.compared);
    EXPECT_EQ(result.sourceAt, c.sourceAt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComparedTexts,
    testing::Values(
        CompareCase{"AsciiFolded", "Word", true, "word", {0, 1, 2, 3, 4}},
        CompareCase{"AsciiAsItIsWithMatchCase", "Word", false, "Word", {}},
        // "Привет": each Cyrillic letter two bytes, the capital folded.
        CompareCase{"CyrillicFolded", "\xD0\x9F\xD1\x80\xD0\xB8", true, "\xD0\xBF\xD1\x80\xD0\xB8", {0, 0, 2, 2, 4, 4, 6}},
        CompareCase{"ThornFolded", "\xC3\x9E", true, "\xC3\xBE", {0, 0, 2}},
        // "e" and a combining acute become one "é", from the source's whole cluster.
        CompareCase{"CombiningAccentComposed", "cafe\xCC\x81s", false, "caf\xC3\xA9s", {0, 1, 2, 3, 3, 6, 7}},
        CompareCase{"ComposedAndFolded", "E\xCC\x81", true, "\xC3\xA9", {0, 0, 3}},
        CompareCase{"IdeographsAsTheyAre", "\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82", true, "\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82", {}},
        // Kana with a combining voicing mark is no text that stays as it is:
        // "か" and U+3099 compose to "が".
        CompareCase{"KanaVoicingComposed", "\xE3\x81\x8B\xE3\x82\x99", true, "\xE3\x81\x8C", {0, 0, 0, 6}}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });
}  // namespace
