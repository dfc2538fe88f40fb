#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/platform/graphics/font.h>
#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {
TFont Named(const std::string& name)
{
    TFont font;
    font.SetName(name);
    return font;
}

TEST(FontFaceCache, FacesNoFontHoldsAreFreedPastTheIdleLimit)
{
    const int before = FontFaceCount();
    for (int i = 0; i < 500; ++i) TextWidth(Named("Churn" + std::to_string(i)), "w");
    EXPECT_LE(FontFaceCount(), before + IdleFacesKept);
}

TEST(FontFaceCache, AHeldFaceOutlivesTheChurnAndAReleasedOneIsReused)
{
    TFont held = Named("Held face");
    held.SetSize(13);
    const int width = TextWidth(held, "Hello");
    const TFontFace* face = &held.Face();
    for (int i = 0; i < 3 * IdleFacesKept; ++i) TextWidth(Named("Other" + std::to_string(i)), "w");
    EXPECT_EQ(&held.Face(), face);
    EXPECT_EQ(TextWidth(held, "Hello"), width);

    // A copy changed only in colour keeps the face; an equal font made anew finds it.
    TFont red = held;
    red.SetColor(clRed);
    EXPECT_EQ(&red.Face(), face);
    TFont again = Named("Held face");
    again.SetSize(13);
    EXPECT_EQ(&again.Face(), face);
}

TEST(FontFaceCache, APageOfDistinctNamesKeepsOnlyTheFacesItsFontsHold)
{
    const int before = FontFaceCount();
    {
        std::vector<TFont> fonts;
        for (int i = 0; i < 200; ++i) {
            fonts.push_back(Named("Page" + std::to_string(i)));
            TextWidth(fonts.back(), "w");
        }
        EXPECT_GE(FontFaceCount(), before + 200) << "held faces are never freed";
    }
    EXPECT_LE(FontFaceCount(), before + IdleFacesKept);
}
TEST(FontFaceCache, AShapedWordMeasuredAgainHasTheWidthItsOwnFaceShapedIt)
{
    // Each face remembers the words it shaped: the same word in a larger face
    // is measured there, and each face gives its own width again.
    TFont small = Named("DejaVu Sans");
    small.SetSize(10);
    TFont large = small;
    large.SetSize(20);
    const std::string word = "\xD9\x84\xD8\xA7\xD9\x85";  // lam, alef, meem: lam and alef join in one glyph
    const int narrow = TextWidth(small, word);
    const int wide = TextWidth(large, word);
    EXPECT_GT(wide, narrow + narrow / 2);
    EXPECT_EQ(TextWidth(small, word), narrow);
    EXPECT_EQ(TextWidth(large, word), wide);
    // The text shaped, not its letters summed one by one.
    int letters = 0;
    for (const std::string letter : {"\xD9\x84", "\xD8\xA7", "\xD9\x85"}) letters += TextWidth(small, letter);
    EXPECT_NE(narrow, letters);
}
}  // namespace
