#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include <scrivet/platform/graphics/font.h>
#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {
// Names past a short string's inline room, so a font's data freed while a
// holder is left points that holder at freed memory.
TFont Named(const std::string& name)
{
    TFont font;
    font.SetName(name);
    TextWidth(font, "w");  // the face resolved and held by the font
    return font;
}

TEST(FontReleases, HoldersEndedInRunsGiveUpExactlyTheirCopies)
{
    constexpr int Fonts = 200;
    std::vector<TFont> kept;
    // Holders whose destructors never run, as a page's words freed at once:
    // runs of one font's copies (1 to 3 long), a font coming back after others.
    std::vector<std::unique_ptr<unsigned char[]>> holders;
    auto hold = [&holders](const TFont& font) {
        holders.emplace_back(new unsigned char[sizeof(TFont)]);
        new (holders.back().get()) TFont(font);
    };
    {
        std::vector<TFont> made;
        for (int i = 0; i < Fonts; ++i) made.push_back(Named("Released run font number " + std::to_string(i)));
        for (int i = 0; i < Fonts; ++i) {
            for (int copy = 0; copy <= i % 3; ++copy) hold(made[i]);
            if (i > 0 && i % 7 == 0) hold(made[i - 1]);
        }
        for (int i = 0; i < Fonts; i += 10) kept.push_back(made[i]);
    }
    const int held = FontFaceCount();
    {
        TFontReleases releases;
        for (auto& holder : holders) releases.Add(*std::launder(reinterpret_cast<TFont*>(holder.get())));
    }
    holders.clear();

    // What only the holders held is let go (and freed past the idle faces kept) ...
    EXPECT_LE(FontFaceCount(), held - (Fonts - static_cast<int>(kept.size())) + IdleFacesKept);
    // ... and what is held elsewhere is intact, though new fonts took the
    // numbers the others gave back.
    std::vector<TFont> after;
    for (int i = 0; i < Fonts; ++i) after.push_back(Named("Font made after the release " + std::to_string(i)));
    for (std::size_t k = 0; k < kept.size(); ++k)
        EXPECT_EQ(kept[k].Name(), "Released run font number " + std::to_string(10 * k));
}
}  // namespace
