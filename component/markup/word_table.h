#pragma once
// What the content pass's scanner reads of each byte of a word, in one look:
// for a byte of plain ASCII that neither ends the word nor keeps it from being
// its own caption, its advance in the text font when that is known; for every
// other byte a negative entry whose bits say what it is. A word of advances
// only is as wide as their sum, as TextWidth would measure it.
#include <array>
#include <cstdint>
#include <limits>

#include <scrivet/platform/graphics/font.h>

namespace scrivet {

class TWordTable {
public:
    using TEntries = std::array<int32_t, 256>;
    // The bits of a negative entry.
    static constexpr int32_t Special = std::numeric_limits<int32_t>::min();
    static constexpr int32_t EndsWord = 1;        // a space, a bar or a brace
    static constexpr int32_t ChangesCaption = 2;  // an underscore shows as a space, an ampersand marks an accelerator
    static constexpr int32_t Measured = 4;        // outside plain ASCII, or shaped: TextWidth measures the word
    static constexpr int32_t Unmeasured = 8;      // an advance the font has not measured yet
    // Lead bytes outside ASCII, by what a word holding one may be (see
    // HoldsRightToLeft and HoldsSpacelessRun, which look no further than these),
    // and the bytes of characters that are shaped, not summed from advances.
    static constexpr int32_t MayBeRightToLeft = 16;
    static constexpr int32_t MayBeSpaceless = 32;
    static constexpr int32_t Shaped = 64;

    // The entries for font; a copy of the font last asked for finds them at once.
    const TEntries& For(const TFont& font)
    {
        return current_ && font.SharesData(lastFont_) ? current_->entries : Follow(font);
    }
    // Reads the advances of the last font asked for again, once measuring may
    // have added some.
    void Refresh();

private:
    struct TFaceTable {
        TFont font;  // keeps the face, and so its address, alive
        TEntries entries;
    };
    const TEntries& Follow(const TFont& font);

    // A page uses a few faces; past these the oldest table is made again.
    static constexpr std::size_t Kept = 4;
    std::array<TFaceTable, Kept> tables_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    TFaceTable* current_ = nullptr;
    TFont lastFont_;
};

}  // namespace scrivet
