/*
 * Checks the table of character advances that a font gives, indexed by character code, against
 * widths measured as text. Fonts are built from a name, a height and styles, and the table is
 * looked at before and after the step that should fill it. Equal fonts see the same table, so the
 * checks that nothing is measured yet hold only for a font that no earlier test has measured.
 */
#include <gtest/gtest.h>

#include <string>

#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/font.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
TFont FontOf(const std::string& name, int height, TFontStyles style = {})
{
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(style);
    return font;
}

bool PrintableMeasured(const TFont& font)
{
    const int16_t* advance = AsciiAdvances(font);
    // Codes 32 to 126 are the printable ones; 127 is a control character, so the loop ends before
    // it.
    for (int c = 32; c < 127; ++c)
        if (advance[c] == UnmeasuredAdvance) return false;
    return true;
}

TEST(AsciiAdvances, MeasuredAtOnceAsEachWouldBeOnItsOwn)
{
    // Underlining changes no advance but makes a face of its own, measured lazily.
    const TFont ready = FontOf("DejaVu Sans", -23);
    const TFont lazy = FontOf("DejaVu Sans", -23, {fsUnderline});
    // Must come before the measuring call, which fills the table for good as far as this test can
    // see.
    EXPECT_FALSE(PrintableMeasured(ready));
    MeasureAsciiAdvances(ready);
    EXPECT_TRUE(PrintableMeasured(ready));
    EXPECT_EQ(AsciiAdvances(ready)[7], UnmeasuredAdvance) << "control characters are left to be met";
    // Even a signed char can hold 127, so the counter reaches its end without overflow.
    for (char c = 32; c < 127; ++c)
        EXPECT_EQ(AsciiAdvances(ready)[static_cast<unsigned char>(c)], TextWidth(lazy, std::string(1, c))) << c;
    EXPECT_EQ(TextWidth(ready, "Words, measured."), TextWidth(lazy, "Words, measured."));
}

TEST(AsciiAdvances, ANameWithoutAFaceFallsBackInEveryStyle)
{
    // The regular face first, so the bold one takes what was learned of the name;
    // an installed name first, so no answer is taken for another name.
    for (const char* name : {"DejaVu Serif", "No Such Face Anywhere"}) {
        const bool installed = std::string(name) == "DejaVu Serif";
        for (const TFontStyles style : {TFontStyles{}, TFontStyles{fsBold}, TFontStyles{fsBold, fsItalic}}) {
            // Apart from the name both fonts are alike, so a difference in width comes from the
            // face.
            const int width = TextWidth(FontOf(name, -15, style), "Wide words, Wm");
            const int fallback = TextWidth(FontOf("DejaVu Sans", -15, style), "Wide words, Wm");
            if (installed)
                EXPECT_NE(width, fallback) << name << " keeps its own face";
            else
                EXPECT_EQ(width, fallback) << name << " is drawn in the default face";
        }
    }
}

class ShownBox : public AppFixture {};

TEST_F(ShownBox, TheBoxsFontIsMeasuredWhenItIsShownAtItsZoom)
{
    for (const int zoom : {100, 150}) {
        TScrivet box(nullptr);
        box.SetBounds(0, 0, 300, 200);
        // Each zoom has a height of its own, so neither pass meets a face the other measured: -17
        // at 150 percent is about -25, not -19.
        const TFont font = FontOf("DejaVu Sans Mono", zoom == 100 ? -19 : -17);
        box.SetFont(font);
        box.SetZoom(zoom);
        const TFont zoomed = box.ZoomedFont(font);
        EXPECT_EQ(zoomed.Height() == font.Height(), zoom == 100);
        EXPECT_FALSE(PrintableMeasured(zoomed)) << zoom;
        box.Show();
        EXPECT_TRUE(PrintableMeasured(zoomed)) << zoom;
    }
}
}  // namespace
