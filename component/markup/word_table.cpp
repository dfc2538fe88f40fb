/*
 * Builds, for a font face, a table that classifies each of the 256 byte values, and keeps a few
 * such tables for reuse. The header's For answers from the current table while the font is
 * unchanged; otherwise Follow looks for a table of the same face and fills one only when there is
 * none. Refresh fills the current table again in place, so a reference already handed out sees the
 * new entries.
 */
#include <scrivet/component/markup/word_table.h>

#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
void Fill(const TFont& font, TWordTable::TEntries& entries)
{
    const int16_t* advances = AsciiAdvances(font);
    for (std::size_t c = 0; c < 128; ++c) {
        const int16_t advance = advances[c];
        // Special is the sign bit, so one test for a negative entry separates the bytes needing
        // care from plain advances.
        entries[c] = advance >= 0                    ? advance
                     : advance == UnmeasuredAdvance ? TWordTable::Special | TWordTable::Unmeasured
                                                     : TWordTable::Special | TWordTable::Measured;
    }
    for (std::size_t c = 128; c < entries.size(); ++c) {
        const bool rightToLeft = (c >= 0xD6 && c <= 0xE0) || c == 0xE2 || c == 0xEF || c == 0xF0;
        const bool spaceless = c == 0xC2 || (c >= 0xE0 && c <= 0xED) || c == 0xEF || c == 0xF0;
        // So 0xC3 is only Measured, while 0xD7 is also MayBeRightToLeft and Shaped.
        entries[c] = TWordTable::Special | TWordTable::Measured | (rightToLeft ? TWordTable::MayBeRightToLeft : 0) |
                     (spaceless ? TWordTable::MayBeSpaceless : 0) | (c >= 0xCC ? TWordTable::Shaped : 0);
    }
    // These two loops must come after the ASCII one, as they overwrite the advances stored there
    // for the same characters.
    for (const unsigned char c : {' ', '|', '{'}) entries[c] = TWordTable::Special | TWordTable::EndsWord;
    for (const unsigned char c : {'_', '&'}) entries[c] = TWordTable::Special | TWordTable::ChangesCaption;
}
}  // namespace

const TWordTable::TEntries& TWordTable::Follow(const TFont& font)
{
    lastFont_ = font;
    // The tables kept hold their fonts' faces, so an equal address is the same face.
    const TFontFace* face = &font.Face();
    for (std::size_t i = 0; i < count_; ++i)
        if (&tables_[i].font.Face() == face) {
            current_ = &tables_[i];
            return current_->entries;
        }
    // No table has this face: slots are taken in turn, so a fifth face overwrites slot 0, and
    // assigning the font lets go of the face held there.
    current_ = &tables_[next_];
    next_ = (next_ + 1) % Kept;
    if (count_ < Kept) ++count_;
    current_->font = font;
    Fill(font, current_->entries);
    return current_->entries;
}

void TWordTable::Refresh()
{
    if (current_) Fill(current_->font, current_->entries);
}

}  // namespace scrivet
