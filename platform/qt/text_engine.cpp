#include <scrivet/platform/qt/text_engine.h>

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// Indexed by the byte minus 0x80. Bytes that Windows-1252 leaves undefined, such as 0x81, map to
// their own value.
constexpr char32_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t FromWindows1252(unsigned char c) { return c >= 0x80 && c < 0xA0 ? Windows1252High[c - 0x80] : c; }

// Reads one character at pos and moves pos past it.
char32_t NextChar(std::string_view s, std::size_t& pos)
{
    unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    std::size_t n = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // Lead bytes 0xC0, 0xC1 and those from 0xF5 could only start overlong or out-of-range forms,
    // so they leave n at 0, as a stray continuation byte does.
    if (c >= 0xC2 && c < 0xE0) {
        n = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c < 0xF0) {
        n = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c < 0xF5) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    }
    if (n && pos + n <= s.size()) {
        std::size_t i = 1;
        for (; i < n; ++i) {
            unsigned char cc = static_cast<unsigned char>(s[pos + i]);
            if ((cc & 0xC0) != 0x80) break;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
        if (i == n && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            pos += n;
            return cp;
        }
    }
    // A failed sequence gives up just its first byte, and the next call starts right after it. In
    // E9 74 E9 the first byte becomes U+00E9 and 74 is then read as t.
    ++pos;
    return FromWindows1252(c);
}

// These characters can depend on their neighbours, so their single advances can't simply be
// summed.
bool NeedsShaping(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c < 0x0800);
}

// Characters a face draws at their own advance whatever stands beside them.
// Inline, as it is asked of every character of a run of ideographs.
[[gnu::always_inline]] inline bool IsUnshapedWide(char32_t c)
{
    return (c >= 0x3041 && c <= 0x30FF) ||   // kana
           (c >= 0x3400 && c <= 0x4DBF) ||   // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // ideographs
           (c >= 0xAC00 && c <= 0xD7A3) ||   // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF01 && c <= 0xFF60);     // full-width forms
}

int PixelSizeFor(int height)
{
    if (height < 0) return -height;
    if (height == 0) return -TFont().Height();
    // A positive height is the cell height: ascent plus descent.
    QFont probe(QString::fromStdString(DefaultFontName()));
    // Scales the request by what the default face makes of it: for a height of 20 whose probe cell
    // is 24, the result is 400 / 24, cut to 16.
    probe.setPixelSize(height);
    int cell = QFontMetrics(probe).height();
    return std::max(1, cell > 0 ? height * height / cell : height);
}

using FaceKey = std::tuple<std::string, int, uint32_t>;
// Every face by its key, and the faces no font holds, the most recently
// released first. Never torn down: fonts freed at exit still release here.
struct FaceCache {
    std::map<FaceKey, std::unique_ptr<TFontFace>> faces;
    // List positions outlast other insertions and removals, so a face can keep its own and leave
    // without a search.
    std::list<const TFontFace*> idle;
};
FaceCache& Cache()
{
    static FaceCache* cache = new FaceCache;
    return *cache;
}

// Whether the font's name has an installed face, asked of the font matcher
// once a name: the matcher's answer is the same in every size and style, and
// asking it loads a face that the fallback families then throw away (a bold
// face of a name without one took two loads). Past NamesKept names it starts
// afresh, so a page naming endless fonts cannot grow it without bound.
bool HasInstalledFace(const std::string& name, const QFont& font)
{
    constexpr std::size_t NamesKept = 256;
    static auto* known = new std::map<std::string, bool, std::less<>>;
    const auto found = known->find(name);
    if (found != known->end()) return found->second;
    const bool installed = QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
    if (known->size() >= NamesKept) known->clear();
    known->emplace(name, installed);
    return installed;
}
}  // namespace

QString DecodeText(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    AppendDecodedText(out, text);
    return out;
}

std::string Utf8Text(std::string_view text)
{
    // Nearly every text is plain ASCII, which stays as it is.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Going through QString turns stray Windows-1252 bytes into valid UTF-8: a lone E9 comes back
    // as C3 A9.
    return ascii ? std::string(text) : DecodeText(text).toStdString();
}

void AppendDecodedText(QString& out, std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = NextChar(text, pos);
        if (c < 0x10000)
            out.append(QChar(static_cast<char16_t>(c)));
        else {
            char32_t ucs4[1] = {c};
            out.append(QString::fromUcs4(ucs4, 1));
        }
    }
}

TFontFace::TFontFace(const QFont& f, FaceKey cacheKey)
    : font(f), metrics(f), raw(QRawFont::fromFont(f)), key(std::move(cacheKey))
{
    ascent = metrics.ascent();
    height = metrics.height();
    advance.fill(Unknown);
    glyph.fill(NoGlyph);
}

int16_t TFontFace::Advance(char32_t c) const
{
    int16_t a = advance[c];
    if (a != Unknown) return a;
    if (c < 32 || c == 127) {
        // Control characters are measured but never drawn.
        a = static_cast<int16_t>(metrics.horizontalAdvance(QChar(static_cast<char16_t>(c))));
    } else if (c == 0x00AD) {
        // A soft hyphen takes no room; a word label broken there draws the hyphen.
        a = 0;
    } else if (NeedsShaping(c) || !raw.isValid() || !raw.supportsCharacter(c)) {
        a = Shaped;
    } else {
        QChar qc(static_cast<char16_t>(c));
        quint32 index = 0;
        int count = 1;
        if (raw.glyphIndexesForChars(&qc, 1, &index, &count) && count == 1) {
            glyph[c] = index;
            a = static_cast<int16_t>(metrics.horizontalAdvance(qc));
        } else
            a = Shaped;
    }
    advance[c] = a;
    return a;
}

int16_t TFontFace::WideAdvance(char32_t c) const
{
    const auto measure = [&] {
        return static_cast<int16_t>(metrics.horizontalAdvance(QString(QChar(static_cast<char16_t>(c)))));
    };
    if (c >= WideFirst && c < WideEnd) {
        if (!wideTable) {
            wideTable = std::make_unique<std::array<int16_t, WideEnd - WideFirst>>();
            wideTable->fill(Unknown);
        }
        int16_t& a = (*wideTable)[c - WideFirst];
        if (a == Unknown) a = measure();
        return a;
    }
    const auto [at, added] = wideAdvance.try_emplace(c, int16_t{0});
    if (added) at->second = measure();
    return at->second;
}

int TFontFace::ShapedWidth(std::string_view text) const
{
    if (text.size() > ShapedLongest) return metrics.horizontalAdvance(DecodeText(text));
    const auto found = shapedWidth.find(text);
    if (found != shapedWidth.end()) return found->second;
    if (shapedWidth.size() >= ShapedKept) shapedWidth.clear();
    const int width = metrics.horizontalAdvance(DecodeText(text));
    shapedWidth.emplace(text, width);
    return width;
}

std::string DefaultFontName() { return "DejaVu Sans"; }

const TFontFace& ResolveFontFace(const std::string& name, int height, TFontStyles style)
{
    FaceKey key{name, height, style.Bits()};
    auto& faces = Cache().faces;
    auto it = faces.find(key);
    if (it != faces.end()) {
        RetainFontFace(*it->second);
        return *it->second;
    }
    QFont f(QString::fromStdString(name));
    f.setPixelSize(PixelSizeFor(height));
    f.setBold(style.Contains(fsBold));
    f.setItalic(style.Contains(fsItalic));
    f.setUnderline(style.Contains(fsUnderline));
    f.setStrikeOut(style.Contains(fsStrikeOut));
    // A name with no installed face falls back to the default face, not to
    // whatever the font matcher would guess.
    if (!HasInstalledFace(name, f)) f.setFamilies({f.family(), QString::fromStdString(DefaultFontName())});
    auto face = std::make_unique<TFontFace>(f, key);
    const TFontFace& result = *face;
    faces.emplace(std::move(key), std::move(face));
    result.holders = 1;
    return result;
}

void RetainFontFace(const TFontFace& face)
{
    // Only a face coming back from 0 is in the idle list; for the others idleSlot is stale.
    if (face.holders++ == 0) Cache().idle.erase(face.idleSlot);
}

void ReleaseFontFace(const TFontFace& face)
{
    if (--face.holders > 0) return;
    FaceCache& cache = Cache();
    cache.idle.push_front(&face);
    face.idleSlot = cache.idle.begin();
    // The limit counts idle faces alone, so a held face is never dropped.
    if (static_cast<int>(cache.idle.size()) <= IdleFacesKept) return;
    const TFontFace* oldest = cache.idle.back();
    cache.idle.pop_back();
    cache.faces.erase(oldest->key);
}

int FontFaceCount() { return static_cast<int>(Cache().faces.size()); }

namespace {
// Sums the fast-path advances; false when the text needs the shaped path.
bool FastWidth(const TFontFace& face, std::string_view text, int& width)
{
    int w = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[pos]);
        char32_t c;
        if (b < 0x80) {
            c = b;
            ++pos;
        } else
            c = NextChar(text, pos);
        if (c >= TFontFace::FastRange) return false;
        int16_t a = face.Advance(c);
        if (a == TFontFace::Shaped) return false;
        w += a;
    }
    width = w;
    return true;
}
}  // namespace

namespace {
// NextChar for the three-byte sequences of U+3000 to U+9FFF (kana and the main
// ideographs), which can be neither overlong nor surrogates; any other by NextChar.
[[gnu::always_inline]] inline char32_t NextWideChar(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead >= 0xE3 && lead <= 0xE9 && pos + 3 <= s.size()) {
        const auto second = static_cast<unsigned char>(s[pos + 1]);
        const auto third = static_cast<unsigned char>(s[pos + 2]);
        if ((second & 0xC0) == 0x80 && (third & 0xC0) == 0x80) {
            pos += 3;
            return (char32_t{lead} & 0x0F) << 12 | (char32_t{second} & 0x3F) << 6 | (char32_t{third} & 0x3F);
        }
    }
    return NextChar(s, pos);
}

// WideAdvance, from the table at once when it holds the character's advance.
int16_t KnownWideAdvance(const TFontFace& face, char32_t c)
{
    if (c >= TFontFace::WideFirst && c < TFontFace::WideEnd && face.wideTable) {
        const int16_t a = (*face.wideTable)[c - TFontFace::WideFirst];
        if (a != TFontFace::Unknown) return a;
    }
    return face.WideAdvance(c);
}

// The sum of the wide advances of a text made only of unshaped wide characters;
// false for any other text.
bool WideWidth(const TFontFace& face, std::string_view text, int& width)
{
    int w = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = NextWideChar(text, pos);
        if (!IsUnshapedWide(c)) return false;
        w += KnownWideAdvance(face, c);
    }
    width = w;
    return true;
}
}  // namespace

namespace {
// The advance the face's table of wide advances holds for the three-byte
// character at s[pos], when it lies in U+3000 to U+9FFF and was measured: only
// characters drawn at their own advance are ever put in the table, so one
// found there is such a character. Inline, for every character of a run.
[[gnu::always_inline]] inline bool TabledWideAdvance(const int16_t* table, std::string_view s, std::size_t pos,
                                                     int& advance)
{
    if (pos + 3 > s.size()) return false;
    const unsigned lead = static_cast<unsigned char>(s[pos]);
    const unsigned second = static_cast<unsigned char>(s[pos + 1]);
    const unsigned third = static_cast<unsigned char>(s[pos + 2]);
    if (lead - 0xE3 > 0xE9 - 0xE3 || ((second ^ 0x80) | (third ^ 0x80)) >= 0x40) return false;
    const char32_t c = (lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F);
    advance = table[c - TFontFace::WideFirst];
    return advance >= 0;
}
}  // namespace

bool AdditiveWidths(const TFont& font, std::string_view text, std::vector<int>& widthTo, bool* ideographsAlone)
{
    static_assert(TFontFace::WideFirst == 0x3000 && TFontFace::WideEnd == 0xA000);
    const TFontFace& face = font.Face();
    widthTo.resize(text.size() + 1);
    widthTo[0] = 0;
    const int16_t* table = face.wideTable ? face.wideTable->data() : nullptr;
    int w = 0;
    // Not an ideograph of three bytes, found without a branch a character.
    unsigned other = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        int advance = 0;
        if (table && TabledWideAdvance(table, text, pos, advance)) {
            // U+3000 to U+9FFF: all but U+3000 to U+33FF and U+4DC0 to U+4DFF are ideographs.
            const unsigned lead = static_cast<unsigned char>(text[pos]);
            const unsigned second = static_cast<unsigned char>(text[pos + 1]);
            const unsigned above = (lead & 0x0F) << 6 | (second & 0x3F);  // the code's bits above its last six
            other |= static_cast<unsigned>(above < (0x3400 >> 6)) | static_cast<unsigned>(above == (0x4DC0 >> 6));
            pos += 3;
        } else {
            const char32_t c = NextWideChar(text, pos);
            if (!IsUnshapedWide(c)) return false;
            advance = KnownWideAdvance(face, c);
            other = 1;
        }
        w += advance;
        widthTo[pos] = w;
    }
    if (ideographsAlone) *ideographsAlone = other == 0;
    return true;
}

int TextWidth(const TFont& font, std::string_view text)
{
    const TFontFace& face = font.Face();
    // Plain ASCII whose advances are known already: nearly every word of a page.
    const int16_t* advance = face.advance.data();
    int sum = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80 || advance[b] < 0) break;
        sum += advance[b];
    }
    if (i == text.size()) return sum;
    // The rest from where the plain run stopped; a break is always at a
    // character's first byte.
    int rest = 0;
    if (FastWidth(face, text.substr(i), rest)) return sum + rest;
    if (i == 0 && WideWidth(face, text, rest)) return rest;
    return face.ShapedWidth(text);
}

// AsciiAdvances hands out the raw table, markers included, so both sets of constants must agree.
static_assert(TFontFace::Unknown == UnmeasuredAdvance && TFontFace::Shaped == ShapedAdvance);

// Points into the face, so it is good only while the face lives. Entries stay negative until
// measured, and for characters that need shaping.
const int16_t* AsciiAdvances(const TFont& font) { return font.Face().advance.data(); }

void MeasureAsciiAdvances(const TFont& font)
{
    const TFontFace& face = font.Face();
    for (char32_t c = 32; c < 127; ++c) face.Advance(c);
}

int TextHeight(const TFont& font) { return font.Face().height; }

int TextAscent(const TFont& font) { return font.Face().ascent; }

void DrawText(QPainter& painter, const TFont& font, const QColor& color, int x, int y, std::string_view text)
{
    const TFontFace& face = font.Face();
    int width = 0;
    painter.setPen(color);
    // Needed for more than its answer: once it succeeds, the advance and any glyph of each
    // character are in the tables, and the loop below reads them unchecked.
    if (!FastWidth(face, text, width)) {
        painter.setFont(face.font);
        painter.drawText(QPointF(x, y + face.ascent), DecodeText(text));
        return;
    }
    QVector<quint32> glyphs;
    QVector<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(text.size()));
    positions.reserve(static_cast<qsizetype>(text.size()));
    int pen = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = NextChar(text, pos);
        if (face.glyph[c] != TFontFace::NoGlyph) {
            glyphs.push_back(face.glyph[c]);
            positions.push_back(QPointF(pen, face.ascent));
        }
        // Advances of 7 and 5 put the glyphs at 0 and 7 and leave pen at 12, the width TextWidth
        // gives.
        pen += face.advance[c];
    }
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(x, y), run);
    // Drawn here rather than by the glyph run, whose own lines land off by the
    // painter's translation.
    const int thickness = std::max(1, face.metrics.lineWidth());
    if (face.font.underline())
        painter.fillRect(x, y + face.ascent + face.metrics.underlinePos(), pen, thickness, color);
    if (face.font.strikeOut())
        painter.fillRect(x, y + face.ascent - face.metrics.strikeOutPos(), pen, thickness, color);
}

}  // namespace scrivet
