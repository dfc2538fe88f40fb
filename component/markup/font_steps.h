#pragma once
// The font changes a content pass has made. A page changes its text font the
// same few ways on line after line (a colour on, back to normal); a change made
// again gives the very font it gave before, shared and with its face resolved,
// instead of a new copy that looks its face up once more.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <scrivet/platform/graphics/font.h>

namespace scrivet {

enum class TFontStep : uint8_t { Color, Style };

class TFontSteps {
public:
    // The font Step with Argument gave from the very font From (a copy sharing
    // its data) when it was last remembered, or null.
    const TFont* Find(TFontStep step, const TFont& from, std::string_view argument) const;
    // Remembers that Step with Argument made To from From, and returns the font to
    // go on with: a remembered font equal to To where there is one, so that the
    // steps from it are found again.
    const TFont& Remember(TFontStep step, const TFont& from, std::string_view argument, const TFont& to);

private:
    struct TStep {
        TFontStep step = TFontStep::Color;
        std::string argument;
        TFont from;
        TFont to;
    };
    // A page uses a few fonts; past this the oldest step is forgotten.
    static constexpr std::size_t Kept = 16;
    std::array<TStep, Kept> steps_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

}  // namespace scrivet
