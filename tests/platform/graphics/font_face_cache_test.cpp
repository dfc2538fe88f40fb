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
}  // namespace
