#include <scrivet/component/textutil.h>

#include <algorithm>

#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

namespace {

// Length of the well-formed UTF-8 sequence that starts at s[i], or 0 when the
// bytes there are no such sequence (or it runs past the end of s).
std::size_t SequenceLength(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (c < low || c > high) return 0;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

std::size_t CutLength(std::string_view s, std::size_t limit)
{
    if (s.size() <= limit) return s.size();
    // A sequence straddling the cut starts at most three bytes before it.
    for (std::size_t back = 1; back <= 3 && back <= limit; ++back) {
        const std::size_t start = limit - back;
        if (SequenceLength(s, start) > back) return start;
    }
    return limit;
}

std::size_t ShortLength(std::string_view s) { return CutLength(s, MaxShortString); }

std::string_view Short(std::string_view s) { return s.substr(0, ShortLength(s)); }

int CountRuns(std::string_view s, char separator)
{
    int count = 0;
    bool inRun = false;
    for (const char c : Short(s)) {
        if (c == separator) {
            inRun = false;
        } else if (!inRun) {
            inRun = true;
            ++count;
        }
    }
    return count;
}

std::string_view NthRun(std::string_view s, char separator, int n)
{
    if (n < 1) return {};
    s = Short(s);
    // Plain loops: the runs are a few bytes, shorter than a search call's setup.
    const std::size_t size = s.size();
    std::size_t pos = 0;
    while (true) {
        while (pos < size && s[pos] == separator) ++pos;
        if (pos == size) return {};
        std::size_t end = pos;
        while (end < size && s[end] != separator) ++end;
        if (--n == 0) return s.substr(pos, end - pos);
        if (end == size) return {};
        pos = end;
    }
}

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void ThrowNotInteger(std::string_view s)
{
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}

}  // namespace

std::string CutShortString(std::string s)
{
    CutShortStringInPlace(s);
    return s;
}

void CutShortStringInPlace(std::string& s) { CutStringInPlace(s, MaxShortString); }

void CutStringInPlace(std::string& s, std::size_t limit)
{
    if (s.size() > limit) s.resize(CutLength(s, limit));
}

std::string ReplaceChar(std::string_view S, char OldChar, char NewChar)
{
    std::string result(Short(S));
    for (char& c : result)
        if (c == OldChar) c = NewChar;
    return result;
}

std::string ReplaceCharByText(std::string_view S, char C, std::string_view T)
{
    S = Short(S);
    T = Short(T);
    std::string result;
    result.reserve(S.size() + T.size());
    for (std::size_t start = 0; start <= S.size();) {
        const std::size_t hit = S.find(C, start);
        if (hit == std::string_view::npos) {
            result.append(S.substr(start));
            break;
        }
        result.append(S.substr(start, hit - start)).append(T);
        start = hit + 1;
    }
    CutShortStringInPlace(result);
    return result;
}

std::string RemoveSpaces(std::string_view S)
{
    S = Short(S);
    std::string result;
    result.reserve(S.size());
    for (const char c : S) {
        if (c != ' ') result += c;
    }
    return result;
}

std::string_view ShortView(std::string_view S) { return Short(S); }

std::string TrimSpaces(std::string_view S)
{
    S = Short(S);
    const std::size_t first = S.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(S.substr(first, S.find_last_not_of(' ') - first + 1));
}

std::string StripSpaces(std::string_view S, int Mode)
{
    switch (Mode) {
    case 1: return RemoveSpaces(S);
    case 2: return TrimSpaces(S);
    default: return {};
    }
}

std::string UpperStr(std::string_view S)
{
    std::string result(Short(S));
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

bool HasChar(std::string_view S, char C) { return Short(S).find(C) != std::string_view::npos; }

int WordCount(std::string_view S) { return CountRuns(S, ' '); }

std::string NthWord(std::string_view S, int N) { return std::string(NthRun(S, ' ', N)); }

std::string NthPart(std::string_view S, int N) { return std::string(NthPartView(S, N)); }

std::string_view NthPartView(std::string_view S, int N) { return NthRun(S, '=', N); }

// Splitting at every "|" gives the fields, except that an empty piece after
// the last "|" (or of the empty string) is none.
int FieldCount(std::string_view S)
{
    S = Short(S);
    if (S.empty()) return 0;
    const auto bars = static_cast<int>(std::count(S.begin(), S.end(), '|'));
    return S.back() == '|' ? bars : bars + 1;
}

std::string NthField(std::string_view S, int N)
{
    if (N < 1) return {};
    S = Short(S);
    std::size_t start = 0;
    for (int i = 1;; ++i) {
        const std::size_t end = S.find('|', start);
        if (i == N) return std::string(S.substr(start, end - start));
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
}

int ItemCount(std::string_view S, int Mode)
{
    switch (Mode) {
    case 1: return WordCount(S);
    case 2: return FieldCount(S);
    default: return 0;
    }
}

std::string NthItem(std::string_view S, int Mode, int N)
{
    switch (Mode) {
    case 1: return NthWord(S, N);
    case 2: return NthField(S, N);
    case 3: return NthPart(S, N);
    default: return {};
    }
}

int32_t ReadNumber(std::string_view S)
{
    std::size_t i = S.find_first_not_of(' ');
    if (i == std::string_view::npos) ThrowNotInteger(S);
    const bool negative = S[i] == '-';
    if (S[i] == '+' || S[i] == '-') ++i;
    int base = 10;
    if (i < S.size() && S[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == S.size()) ThrowNotInteger(S);
    // Hex digits give the magnitude like decimal ones, not a 32-bit pattern:
    // "$FFFFFFFF" is a value outside int32 and fails rather than reading as -1,
    // while "-$80000000" is the smallest int32.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t value = 0;
    for (; i < S.size(); ++i) {
        const int digit = DigitValue(S[i], base);
        if (digit < 0) ThrowNotInteger(S);
        value = value * base + digit;
        if (value > limit) ThrowNotInteger(S);
    }
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace scrivet
