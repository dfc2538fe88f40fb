#pragma once
// The backend's side of the measuring facility: faces, decoding, drawing.
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <string_view>

#include <scrivet/platform/graphics/font.h>

class QPainter;

namespace scrivet {

struct TFontFace {
    QFont font;
    QFontMetrics metrics;
    QRawFont raw;
    int ascent = 0;
    int height = 0;

    // Advances of the characters below FastRange, filled on first use; a
    // character that needs shaping or a fallback face sends the whole text down
    // the shaped path.
    static constexpr char32_t FastRange = 0x800;
    static constexpr int16_t Unknown = -1;
    static constexpr int16_t Shaped = -2;
    static constexpr uint32_t NoGlyph = UINT32_MAX;
    mutable std::array<int16_t, FastRange> advance;
    mutable std::array<uint32_t, FastRange> glyph;
    // Advances of the ideographs, kana, hangul syllables and full-width forms
    // met so far, each measured alone (in the fallback face when this one lacks
    // it): they are never shaped, so a run of them is as wide as their sum.
    // Kana and the main ideograph blocks, from WideFirst on, in a table made
    // on first use; the rest by character.
    static constexpr char32_t WideFirst = 0x3000;
    static constexpr char32_t WideEnd = 0xA000;
    mutable std::unique_ptr<std::array<int16_t, WideEnd - WideFirst>> wideTable;
    mutable std::unordered_map<char32_t, int16_t> wideAdvance;
    int16_t WideAdvance(char32_t c) const;
    // The widths of the texts this face shaped, so that a word is shaped once
    // while the face lives, not again on every page built in it. Texts longer
    // than ShapedLongest are shaped each time; past ShapedKept texts the face
    // forgets them all and starts again.
    static constexpr std::size_t ShapedLongest = 256;
    static constexpr std::size_t ShapedKept = 16384;
    struct TTextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    mutable std::unordered_map<std::string, int, TTextHash, std::equal_to<>> shapedWidth;
    int ShapedWidth(std::string_view text) const;

    // The fonts that hold this face; at 0 it waits in the idle list.
    mutable int holders = 0;
    mutable std::list<const TFontFace*>::iterator idleSlot;
    std::tuple<std::string, int, uint32_t> key;

    TFontFace(const QFont& f, std::tuple<std::string, int, uint32_t> cacheKey);
    int16_t Advance(char32_t c) const;
};

// UTF-8, with bytes outside valid sequences taken as Windows-1252.
QString DecodeText(std::string_view text);
// The same, added to the end of out.
void AppendDecodedText(QString& out, std::string_view text);

// Draws text with its top-left corner at (x, y), placed glyph by glyph at the
// same advances TextWidth sums.
void DrawText(QPainter& painter, const TFont& font, const QColor& color, int x, int y, std::string_view text);

}  // namespace scrivet
