/*
 * Checks how a label's caption becomes the text it shows and how wide that text is. StripAccelChar
 * takes the ampersands out first, and the automatic size is then measured on what is left, in the
 * label's own font. The last test looks at the measuring alone, with bytes outside ASCII.
 */
#include <gtest/gtest.h>

#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {
// The position counts in the shown text, not the caption. In "&&&x" the first pair becomes one
// ampersand and the third marks x, now at 1. In "&a&b" the first mark wins, though both are
// dropped.
TEST(StripAccelChar, AmpersandsMarkAndEscape)
{
    struct Case {
        std::string caption;
        std::string shown;
        size_t accel;
    };
    const size_t none = std::string::npos;
    const Case cases[] = {
        {"plain", "plain", none}, {"&File", "File", 0},   {"Sa&ve", "Save", 2}, {"A&&B", "A&B", none},
        {"&&&x", "&x", 1},        {"end&", "end", none}, {"&a&b", "ab", 0},    {"", "", none},
    };
    for (const auto& c : cases) {
        TAccelText t = StripAccelChar(c.caption);
        EXPECT_EQ(t.text, c.shown) << c.caption;
        EXPECT_EQ(t.accelPos, c.accel) << c.caption;
    }
}

TEST(Label, AutoSizeTakesTheShownTextInItsFont)
{
    TLabel label(nullptr);
    label.SetCaption("Hello");
    EXPECT_EQ(label.Width(), TextWidth(label.Font(), "Hello"));
    EXPECT_EQ(label.Height(), TextHeight(label.Font()));
    label.SetCaption("&Hello");
    EXPECT_EQ(label.Width(), TextWidth(label.Font(), "Hello"));
    label.SetCaption("A&&B");
    EXPECT_EQ(label.Width(), TextWidth(label.Font(), "A&B"));

    TFont big = label.Font();
    big.SetSize(24);
    label.SetFont(big);
    EXPECT_EQ(label.Width(), TextWidth(big, "A&B"));
    // Guards the line above, which would also hold if the size had no effect on measuring.
    EXPECT_GT(label.Width(), TextWidth(TFont(), "A&B"));
    // Giving the label its own font ends its following of the parent's.
    EXPECT_FALSE(label.ParentFont());

    label.SetAutoSize(false);
    label.SetCaption("a much longer caption");
    // Still the width of the caption before, as automatic sizing was off when the longer one came.
    EXPECT_EQ(label.Width(), TextWidth(big, "A&B"));
}

TEST(TextMeasure, WordsAddUpAndUnusualBytesStillMeasure)
{
    TFont font;
    EXPECT_EQ(TextWidth(font, ""), 0);
    // Widths are plain sums of the characters' own, with no kerning between them.
    EXPECT_EQ(TextWidth(font, "ab"), TextWidth(font, "a") + TextWidth(font, "b"));
    // UTF-8 and a lone Windows-1252 byte both measure as one character.
    EXPECT_EQ(TextWidth(font, "\xC3\xA9"), TextWidth(font, "\xE9"));
    EXPECT_GT(TextWidth(font, "\xE2\x82\xAC"), 0);
    EXPECT_EQ(TextWidth(font, "\x80"), TextWidth(font, "\xE2\x82\xAC")) << "0x80 is the euro sign";
    // Text beyond the fast table (CJK, combining marks) goes through shaping.
    EXPECT_GT(TextWidth(font, "\xE6\x97\xA5\xE6\x9C\xAC"), 0);
    EXPECT_GT(TextWidth(font, "e\xCC\x81"), 0);
}
}  // namespace
