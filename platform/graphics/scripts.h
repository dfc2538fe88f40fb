#pragma once
// What a page needs to know of the world's scripts beyond a font's advances:
// where a run without spaces may break, and in what order the words of a line
// holding right-to-left text stand. Text is UTF-8 as everywhere (a byte outside
// a valid sequence is the Windows-1252 character of that code).
#include <cstddef>
#include <string_view>
#include <vector>

namespace scrivet {

// Whether text holds a character of a script written without spaces between
// words (ideographs, kana, hangul, Thai, Lao, Khmer, Myanmar, their
// punctuation), a zero-width space or a soft hyphen: only such a run breaks
// inside. A look at the bytes; plain ASCII is never such a run.
bool HoldsSpacelessRun(std::string_view text);
// Whether text holds a right-to-left character (Hebrew, Arabic, Syriac,
// Thaana, N'Ko and their presentation forms, or a right-to-left mark).
bool HoldsRightToLeft(std::string_view text);

// The byte offsets inside text (never 0 nor its length) after which a line may
// break by Unicode's line-breaking rules, kept only where a script written
// without spaces breaks: beside one of its characters, or after a zero-width
// space or a soft hyphen; never between Latin letters or digits, nor after a
// hyphen-minus. In increasing order, into places (its room kept from call to call).
void RunBreakPlaces(std::string_view text, std::vector<std::size_t>& places);

// Whether text ends in a soft hyphen, which a line broken there shows as a hyphen.
bool EndsWithSoftHyphen(std::string_view text);

// The words of a line (one text each; an empty one stands for an item, such as
// an icon, that is neutral) in visual order, left to right, by Unicode's
// bidirectional algorithm applied at word level, the words a space apart:
// the indexes of words, into order. rightToLeft chooses the paragraph's direction.
// Whether a line of such words alone, in either paragraph direction, has them
// all at one right-to-left level, so that it reads them in reverse: the
// word's first strong letter is right-to-left, and it holds nothing that the
// algorithm joins to the words beside it (no digit, no embedding).
bool ReadsRightToLeftAlone(std::string_view word);

void VisualWordOrder(const std::vector<std::string_view>& words, bool rightToLeft, std::vector<int>& order);

}  // namespace scrivet
