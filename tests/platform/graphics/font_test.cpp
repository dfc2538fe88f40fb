/*
 * Checks TFont as a value: how size and height convert, what names and sizes it refuses, and how
 * style changes the measured width. Changing a copy must leave the font it came from as it was,
 * also when many other fonts are freed and made in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/graphics/font.h>
#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {
TEST(Font, SizeAndHeightConvertAtNinetySixPixelsPerInch)
{
    struct Case {
        int size;
        int height;
    };
    // Height is minus the size times 96 / 72, rounded: 8 gives 10.67 and so -11, 10 gives 13.33
    // and so -13. The sign is turned over, so size -12 gives height 16.
    const Case cases[] = {{8, -11}, {10, -13}, {12, -16}, {14, -19}, {0, 0}, {-12, 16}};
    for (const auto& c : cases) {
        TFont f;
        f.SetSize(c.size);
        EXPECT_EQ(f.Height(), c.height) << c.size;
        EXPECT_EQ(f.Size(), c.size) << c.size;
    }
    TFont f;
    // The way back rounds too: 13 * 72 / 96 is 9.75, which becomes 10.
    f.SetHeight(-13);
    EXPECT_EQ(f.Size(), 10);
}

TEST(Font, CopiesAreIndependentValues)
{
    TFont a;
    a.SetColor(clRed);
    TFont b = a;
    EXPECT_EQ(a, b);
    b.SetStyle({fsBold});
    b.SetColor(clBlue);
    EXPECT_EQ(a.Color(), clRed);
    EXPECT_TRUE(a.Style().Empty());
    EXPECT_TRUE(b.Style().Contains(fsBold));
    // Widths are whole numbers, so this asks for at least the same width, not a greater one.
    EXPECT_GT(TextWidth(b, "Wide words"), TextWidth(a, "Wide words") - 1);
}

// Fonts are found by number, and a freed font's number is given out again:
// each font keeps its own values while others come and go around it.
TEST(Font, EachKeepsItsValuesWhileOthersComeAndGo)
{
    constexpr int count = 300;
    std::vector<TFont> fonts(count);
    for (int i = 0; i < count; ++i) fonts[i].SetColor(i);
    std::vector<TFont> kept;
    for (int i = 0; i < count; i += 2) kept.push_back(fonts[i]);
    // Frees only the odd fonts, since kept still holds the even ones; kept[i] is a copy of fonts[2
    // * i] and so has colour 2 * i.
    fonts.clear();
    for (int i = 0; i < count; ++i) {
        fonts.emplace_back();
        fonts.back().SetHeight(-(i % 40 + 1));
    }
    for (int i = 0; i < count / 2; ++i) EXPECT_EQ(kept[i].Color(), 2 * i);
    for (int i = 0; i < count; ++i) EXPECT_EQ(fonts[i].Height(), -(i % 40 + 1));
    TFont copy = kept[1];
    copy.SetColor(clRed);
    EXPECT_EQ(kept[1].Color(), 2);
    EXPECT_FALSE(copy.SharesData(kept[1]));
}

TEST(Font, TheFacilityRejectsWhatItCannotHold)
{
    TFont f;
    // One character over the limit: 31 are accepted further down.
    EXPECT_THROW(f.SetName(std::string(32, 'x')), EFontError);
    EXPECT_THROW(f.SetName("bad\tname"), EFontError);
    EXPECT_THROW(f.SetSize(2000), EFontError);
    EXPECT_THROW(f.SetHeight(-3000), EFontError);
    EXPECT_EQ(f, TFont()) << "a refused value leaves the font as it was";
    f.SetName(std::string(31, 'x'));
    EXPECT_EQ(f.Name(), std::string(31, 'x'));
    // A face that is not installed is kept by name and still measures.
    f.SetName("Some Face");
    EXPECT_EQ(f.Name(), "Some Face");
    EXPECT_GT(TextWidth(f, "text"), 0);
}

TEST(Font, StylesChangeTheMeasure)
{
    TFont plain;
    TFont bold = plain;
    bold.SetStyle({fsBold});
    EXPECT_GT(TextWidth(bold, "Measured words"), TextWidth(plain, "Measured words"));
}
}  // namespace
