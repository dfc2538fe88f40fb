// Line breaks by Qt's boundary finder; word order by ICU's bidirectional
// algorithm, which Qt itself stands on.
#include <scrivet/platform/graphics/scripts.h>

#include <QString>
#include <QTextBoundaryFinder>
#include <unicode/ubidi.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>

#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

namespace {
// The bytes of the character that starts at text[at]: a valid UTF-8 sequence,
// or one byte. Inline, as it is asked of every character of a run.
[[gnu::always_inline]] inline std::size_t CharBytes(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (length == 1 || at + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    return length;
}

// Whether text[at] starts a three-byte sequence of U+3000 to U+9FFF (kana and
// the main ideographs): CharBytes at once for the usual character of a run.
[[gnu::always_inline]] inline bool ThreeBytesAt(std::string_view text, std::size_t at)
{
    if (at + 3 > text.size()) return false;
    const unsigned lead = static_cast<unsigned char>(text[at]);
    const unsigned second = static_cast<unsigned char>(text[at + 1]);
    const unsigned third = static_cast<unsigned char>(text[at + 2]);
    return lead - 0xE3 <= 0xE9 - 0xE3 && ((second ^ 0x80) | (third ^ 0x80)) < 0x40;
}

constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr char32_t SoftHyphen = 0x00AD;

// A character of a script written without spaces, or of its punctuation.
bool IsSpaceless(char32_t c)
{
    return (c >= 0x0E00 && c <= 0x0EFF) ||    // Thai, Lao
           (c >= 0x1000 && c <= 0x109F) ||    // Myanmar
           (c >= 0x1100 && c <= 0x11FF) ||    // hangul jamo
           (c >= 0x1780 && c <= 0x17FF) ||    // Khmer
           (c >= 0x2E80 && c <= 0xA4CF) ||    // CJK radicals, punctuation, kana, ideographs, Yi
           (c >= 0xA960 && c <= 0xA97F) ||    // hangul jamo
           (c >= 0xAC00 && c <= 0xD7FF) ||    // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // fullwidth and halfwidth forms
           (c >= 0x20000 && c <= 0x3FFFF);    // ideographs beyond the first plane
}

// The code point that starts at text[at], a byte outside a valid sequence
// standing for itself (as a Windows-1252 letter it is left to right).
[[gnu::always_inline]] inline char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + k])); };
    switch (length) {
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    case 4: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    default: return byte(0);
    }
}

// An ideograph: between two of them a line may always break.
[[gnu::always_inline]] inline bool IsIdeograph(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

char32_t CodePoint(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size()) return QChar::surrogateToUcs4(c, text.at(at + 1));
    return c.unicode();
}
}  // namespace

void RunBreakPlaces(std::string_view text, std::vector<std::size_t>& places)
{
    // A run of ideographs alone breaks after each of them, as the rules say,
    // without asking the boundary finder.
    places.clear();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = ThreeBytesAt(text, at) ? 3 : CharBytes(text, at);
        if (!IsIdeograph(DecodeAt(text, at, length))) {
            places.clear();
            break;
        }
        at += length;
        if (at < text.size()) places.push_back(at);
        else return;
    }

    // The text decoded, with the byte offset of each of its UTF-16 units.
    QString decoded;
    std::vector<std::size_t> byteAt;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharBytes(text, at);
        const qsizetype before = decoded.size();
        AppendDecodedText(decoded, text.substr(at, length));
        byteAt.insert(byteAt.end(), static_cast<std::size_t>(decoded.size() - before), at);
        at += length;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, decoded);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < decoded.size(); at = finder.toNextBoundary()) {
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity)) continue;
        qsizetype beforeAt = at - 1;
        if (beforeAt > 0 && decoded.at(beforeAt).isLowSurrogate()) --beforeAt;
        const char32_t before = CodePoint(decoded, beforeAt);
        const char32_t after = CodePoint(decoded, at);
        if (before == '-') continue;
        if (before == ZeroWidthSpace || before == SoftHyphen || IsSpaceless(before) || IsSpaceless(after))
            places.push_back(byteAt[static_cast<std::size_t>(at)]);
    }
}

namespace {
// A word's direction: that of its first strong letter, None without one, or
// Other when it holds anything (a digit, an embedding) that the algorithm's
// weak or explicit rules join to its neighbours.
enum TStrong : UBiDiLevel { None, Left, Right, Other };

TStrong WordDirection(std::string_view word)
{
    TStrong strong = None;
    for (std::size_t at = 0; at < word.size();) {
        // The Arabic letters U+0620 to U+064A, of nearly every such line,
        // by their bytes and without asking for their class.
        const auto lead = static_cast<unsigned char>(word[at]);
        const auto next = at + 1 < word.size() ? static_cast<unsigned char>(word[at + 1]) : 0;
        if ((lead == 0xD8 && next >= 0xA0 && next <= 0xBF) || (lead == 0xD9 && next >= 0x80 && next <= 0x8A)) {
            if (strong == None) strong = Right;
            at += 2;
            continue;
        }
        const std::size_t length = CharBytes(word, at);
        const char32_t c = DecodeAt(word, at, length);
        at += length;
        switch (QChar::direction(c)) {
        case QChar::DirL: if (strong == None) strong = Left; break;
        case QChar::DirR:
        case QChar::DirAL: if (strong == None) strong = Right; break;
        case QChar::DirON: case QChar::DirCS: case QChar::DirES: case QChar::DirET: case QChar::DirWS:
        case QChar::DirNSM: case QChar::DirBN: break;
        default: return Other;
        }
    }
    return strong;
}

// The levels of words that hold only letters, marks, spaces and punctuation:
// no digits, which the algorithm's weak rules join to their neighbours, and
// no explicit embeddings. For those the algorithm comes down to this: a word
// takes the direction of its first strong letter, a word without one that of
// the strong words round it when both agree and the paragraph's otherwise.
// False for any other line, which ICU then orders.
bool SimpleWordLevels(const std::vector<std::string_view>& words, bool rightToLeft, std::vector<UBiDiLevel>& levels)
{
    // Each word's direction first, turned into its level below.
    levels.resize(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) return false;  // an item: ICU knows where it goes
        levels[i] = WordDirection(words[i]);
        if (levels[i] == Other) return false;
    }
    const UBiDiLevel paragraph = rightToLeft ? Right : Left;
    const auto level = [&](UBiDiLevel d) -> UBiDiLevel {
        if (rightToLeft) return d == Left ? 2 : 1;
        return d == Right ? 1 : 0;
    };
    // A word's level is written over its direction once the words after it,
    // which a neutral word looks at, no longer need it.
    UBiDiLevel before = paragraph;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != None) {
            before = levels[i];
            levels[i] = level(before);
            continue;
        }
        std::size_t next = i;
        while (next < levels.size() && levels[next] == None) ++next;
        const UBiDiLevel after = next < levels.size() ? levels[next] : paragraph;
        levels[i] = level(before == after ? before : paragraph);
    }
    return true;
}
}  // namespace

bool ReadsRightToLeftAlone(std::string_view word) { return WordDirection(word) == Right; }

void VisualWordOrder(const std::vector<std::string_view>& words, bool rightToLeft, std::vector<int>& order)
{
    const int count = static_cast<int>(words.size());
    order.resize(words.size());
    thread_local std::vector<UBiDiLevel> levels;
    if (SimpleWordLevels(words, rightToLeft, levels)) {
        // Words all of one direction, as in nearly every line, keep their
        // order or reverse it.
        if (std::all_of(levels.begin(), levels.end(), [&](UBiDiLevel l) { return l == levels.front(); })) {
            std::iota(order.begin(), order.end(), 0);
            if (!levels.empty() && levels.front() % 2 == 1) std::reverse(order.begin(), order.end());
            return;
        }
        ubidi_reorderVisual(levels.data(), count, order.data());
        return;
    }
    QString line;
    std::vector<int32_t> starts;
    starts.reserve(words.size());
    for (const std::string_view word : words) {
        if (!line.isEmpty()) line += QChar(' ');
        starts.push_back(static_cast<int32_t>(line.size()));
        if (word.empty()) line += QChar(0xFFFC);  // an object: neutral
        else AppendDecodedText(line, word);
    }
    std::iota(order.begin(), order.end(), 0);
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(static_cast<int32_t>(line.size()), 0, &error),
                                                        ubidi_close);
    if (U_FAILURE(error)) return;
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(line.utf16()), static_cast<int32_t>(line.size()),
                  rightToLeft ? UBIDI_RTL : UBIDI_LTR, nullptr, &error);
    if (U_FAILURE(error)) return;
    // A word's level is that of its first strong character, or of its first
    // character when it has none.
    levels.resize(words.size());
    for (int i = 0; i < count; ++i) {
        const int32_t start = starts[static_cast<std::size_t>(i)];
        const int32_t end = i + 1 < count ? starts[static_cast<std::size_t>(i) + 1] - 1 : static_cast<int32_t>(line.size());
        int32_t at = start;
        for (int32_t k = start; k < end; ++k) {
            const QChar::Direction d = line.at(k).direction();
            if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL) {
                at = k;
                break;
            }
        }
        levels[static_cast<std::size_t>(i)] = ubidi_getLevelAt(bidi.get(), at);
    }
    ubidi_reorderVisual(levels.data(), count, order.data());
}

}  // namespace scrivet
