#pragma once
// The one measuring facility: label sizing, TextWidth and drawing all go through
// it, so measured and drawn text agree to the pixel.
//
// Text is UTF-8; a byte that does not begin a valid UTF-8 sequence stands for
// the Windows-1252 character of that code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/graphics/font.h>

namespace scrivet {

constexpr int DefaultFontSize = 10;
// The desktop's default interface face.
SCRIVET_API std::string DefaultFontName();

// The face for a name, height and style, counted as held by the caller until
// it calls ReleaseFontFace. Faces nobody holds are kept for reuse, the most
// recently released IdleFacesKept of them; older ones are freed.
SCRIVET_API const TFontFace& ResolveFontFace(const std::string& name, int height, TFontStyles style);
SCRIVET_API void RetainFontFace(const TFontFace& face);
SCRIVET_API void ReleaseFontFace(const TFontFace& face);
constexpr int IdleFacesKept = 128;
// How many faces exist, held or idle.
SCRIVET_API int FontFaceCount();

// The text as UTF-8 throughout: each byte that stands for a Windows-1252
// character written as that character, so texts of either spelling compare.
SCRIVET_API std::string Utf8Text(std::string_view text);

SCRIVET_API int TextWidth(const TFont& font, std::string_view text);
// For a text made only of characters the face draws at their own advance
// whatever stands beside them (ideographs, kana, hangul syllables): widthTo[i],
// for each i at a character's start or the text's end, is TextWidth of the
// text's first i bytes, so any stretch between two such places is as wide as
// the difference. False, with widthTo unspecified, for any other text.
// ideographsAlone, when asked, tells on the way whether the text is ideographs
// alone, each of three bytes (U+3400 to U+4DBF, U+4E00 to U+9FFF), after each
// of which a line may break.
SCRIVET_API bool AdditiveWidths(const TFont& font, std::string_view text, std::vector<int>& widthTo,
                                bool* ideographsAlone = nullptr);
// The advances TextWidth sums for the characters of codes 0 to 127 in the font,
// in pixels; UnmeasuredAdvance for one not measured yet, ShapedAdvance for one
// that needs the shaped path. A text of those characters whose advances are all
// known is as wide as their sum. The table is the font's face's, valid while the
// font is unchanged; measuring may fill in more of it.
SCRIVET_API const int16_t* AsciiAdvances(const TFont& font);
constexpr int16_t UnmeasuredAdvance = -1;
constexpr int16_t ShapedAdvance = -2;
// Measures the advances of the printable characters of codes 32 to 126 in the
// font now, where a box takes its font, so that its first page does not load
// each glyph as it meets it. Those already measured are not measured again.
SCRIVET_API void MeasureAsciiAdvances(const TFont& font);
// Height of a line of text in the font: ascent plus descent.
SCRIVET_API int TextHeight(const TFont& font);
// Distance from the top of a line to its baseline.
SCRIVET_API int TextAscent(const TFont& font);

}  // namespace scrivet
