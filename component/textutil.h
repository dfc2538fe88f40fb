#pragma once
// Text helpers of the content pass. Strings are UTF-8 byte strings of at most
// 255 bytes: a longer argument is read as its first 255 bytes and a result
// that would grow longer is cut there. Positions and indexes count from 1; an
// index or mode out of range yields the empty string (0 for a count).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>

namespace scrivet {

inline constexpr std::size_t MaxShortString = 255;

// Cuts s to at most MaxShortString bytes without splitting a well-formed UTF-8
// sequence; bytes that are not UTF-8 count as single characters.
SCRIVET_API std::string CutShortString(std::string s);
SCRIVET_API void CutShortStringInPlace(std::string& s);
// The same cut at limit bytes.
SCRIVET_API void CutStringInPlace(std::string& s, std::size_t limit);

SCRIVET_API std::string ReplaceChar(std::string_view S, char OldChar, char NewChar);
// An empty T deletes every C.
SCRIVET_API std::string ReplaceCharByText(std::string_view S, char C, std::string_view T);

SCRIVET_API std::string RemoveSpaces(std::string_view S);
SCRIVET_API std::string TrimSpaces(std::string_view S);
// Mode 1: RemoveSpaces, mode 2: TrimSpaces.
SCRIVET_API std::string StripSpaces(std::string_view S, int Mode);

// Only a to z change; every other byte stays.
SCRIVET_API std::string UpperStr(std::string_view S);
SCRIVET_API bool HasChar(std::string_view S, char C);

// Words are maximal runs of non-spaces.
SCRIVET_API int WordCount(std::string_view S);
SCRIVET_API std::string NthWord(std::string_view S, int N);
// As NthWord with "=" as the separator; spaces belong to the parts.
SCRIVET_API std::string NthPart(std::string_view S, int N);
// The same part as a view into S, for callers that only read it.
SCRIVET_API std::string_view NthPartView(std::string_view S, int N);

// Fields are separated by "|"; a trailing "|" adds no empty field.
SCRIVET_API int FieldCount(std::string_view S);
SCRIVET_API std::string NthField(std::string_view S, int N);
// Calls each(index, field) for the first count fields of S at most, in order
// from index 0, each as a view into S trimmed of spaces as TrimSpaces trims it
// (NthField and TrimSpaces in one pass over S).
template <typename F>
void ForEachTrimmedField(std::string_view S, int count, F each);

// Mode 1: words, mode 2: fields.
SCRIVET_API int ItemCount(std::string_view S, int Mode);
// Mode 1: words, mode 2: fields, mode 3: "="-separated parts.
SCRIVET_API std::string NthItem(std::string_view S, int Mode, int N);

// Leading spaces, an optional sign, then decimal digits or "$" and hex digits,
// and nothing else. Throws EConvertError on anything else or outside int32.
SCRIVET_API int32_t ReadNumber(std::string_view S);

// S as the helpers read it: its first MaxShortString bytes, no sequence split.
SCRIVET_API std::string_view ShortView(std::string_view S);

template <typename F>
void ForEachTrimmedField(std::string_view S, int count, F each)
{
    S = ShortView(S);
    // A field starts at each bar but a last one: a trailing bar adds none.
    std::size_t start = 0;
    for (int i = 0; i < count && start < S.size(); ++i) {
        const std::size_t end = std::min(S.find('|', start), S.size());
        std::string_view field = S.substr(start, end - start);
        const std::size_t first = field.find_first_not_of(' ');
        field = first == std::string_view::npos ? std::string_view() : field.substr(first, field.find_last_not_of(' ') - first + 1);
        each(i, field);
        start = end + 1;
    }
}

}  // namespace scrivet
