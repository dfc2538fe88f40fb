#pragma once
// Text helpers of the content pass. Strings are UTF-8 byte strings of at most
// 255 bytes: a longer argument is read as its first 255 bytes and a result
// that would grow longer is cut there. Positions and indexes count from 1; an
// index or mode out of range yields the empty string (0 for a count).
#include <cstdint>
#include <string>
#include <string_view>

namespace scrivet {

inline constexpr std::size_t MaxShortString = 255;

// Cuts s to at most MaxShortString bytes without splitting a well-formed UTF-8
// sequence; bytes that are not UTF-8 count as single characters.
std::string CutShortString(std::string s);
void CutShortStringInPlace(std::string& s);
// The same cut at limit bytes.
void CutStringInPlace(std::string& s, std::size_t limit);

std::string ReplaceChar(std::string_view S, char OldChar, char NewChar);
// An empty T deletes every C.
std::string ReplaceCharByText(std::string_view S, char C, std::string_view T);

std::string RemoveSpaces(std::string_view S);
std::string TrimSpaces(std::string_view S);
// Mode 1: RemoveSpaces, mode 2: TrimSpaces.
std::string StripSpaces(std::string_view S, int Mode);

// Only a to z change; every other byte stays.
std::string UpperStr(std::string_view S);
bool HasChar(std::string_view S, char C);

// Words are maximal runs of non-spaces.
int WordCount(std::string_view S);
std::string NthWord(std::string_view S, int N);
// As NthWord with "=" as the separator; spaces belong to the parts.
std::string NthPart(std::string_view S, int N);
// The same part as a view into S, for callers that only read it.
std::string_view NthPartView(std::string_view S, int N);

// Fields are separated by "|"; a trailing "|" adds no empty field.
int FieldCount(std::string_view S);
std::string NthField(std::string_view S, int N);

// Mode 1: words, mode 2: fields.
int ItemCount(std::string_view S, int Mode);
// Mode 1: words, mode 2: fields, mode 3: "="-separated parts.
std::string NthItem(std::string_view S, int Mode, int N);

// Leading spaces, an optional sign, then decimal digits or "$" and hex digits,
// and nothing else. Throws EConvertError on anything else or outside int32.
int32_t ReadNumber(std::string_view S);

}  // namespace scrivet
