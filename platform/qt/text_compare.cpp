#include <scrivet/platform/graphics/textcompare.h>

#include <QString>
#include <QTextBoundaryFinder>

namespace scrivet {

namespace {
QString Form(const QString& text, bool foldCase)
{
    QString form = text.normalized(QString::NormalizationForm_C);
    // Folding can undo a composition (and NFC itself has none to make for most
    // folded letters), so the folded text is brought back to NFC.
    if (foldCase) form = form.toCaseFolded().normalized(QString::NormalizationForm_C);
    return form;
}

// Whether a UTF-8 text holds only characters that neither folding nor NFC
// changes, nor composes with or is reordered against a neighbour: ASCII but
// for its capitals when folding, CJK punctuation, kana and ideographs (but
// the combining marks among them). Such a text, most of a Chinese or Japanese
// page, is its own compared form without a trip through the toolkit.
bool StaysAsItIs(std::string_view utf8, bool foldCase)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (foldCase && c >= 'A' && c <= 'Z') return false;
            ++i;
            continue;
        }
        if ((c & 0xF0) != 0xE0 || i + 2 >= utf8.size()) return false;
        const char32_t code = (char32_t{c & 0x0Fu} << 12) | (char32_t{static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu} << 6) |
                              (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
        const bool stable = (code >= 0x3000 && code <= 0x3029) || (code >= 0x3030 && code <= 0x3098) ||
                            (code >= 0x309B && code <= 0x30FF) || (code >= 0x3400 && code <= 0x4DBF) ||
                            (code >= 0x4E00 && code <= 0x9FFF);
        if (!stable) return false;
        i += 3;
    }
    return true;
}

// How many bytes the UTF-16 units from to to of text take in UTF-8.
uint32_t Utf8Length(const QString& text, qsizetype from, qsizetype to)
{
    uint32_t length = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text[i].unicode();
        length += c < 0x80 ? 1 : c < 0x800 ? 2 : QChar::isSurrogate(c) ? 2 : 3;
    }
    return length;
}
}  // namespace

TComparedText ComparedText(std::string_view utf8, bool foldCase)
{
    if (StaysAsItIs(utf8, foldCase)) return {std::string(utf8), {}};
    const QString source = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    TComparedText compared;
    const QString whole = Form(source, foldCase);
    if (whole == source) {
        compared.text = std::string(utf8);
        return compared;
    }
    // Normalisation and folding stay within a character and its combining
    // marks, so each such cluster maps to the cluster it came from.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, source);
    qsizetype from = 0;
    uint32_t sourceByte = 0;
    for (qsizetype to = clusters.toNextBoundary(); to > from; to = clusters.toNextBoundary()) {
        const QByteArray form = Form(source.mid(from, to - from), foldCase).toUtf8();
        compared.text.append(form.constData(), static_cast<std::size_t>(form.size()));
        compared.sourceAt.insert(compared.sourceAt.end(), static_cast<std::size_t>(form.size()), sourceByte);
        sourceByte += Utf8Length(source, from, to);
        from = to;
    }
    compared.sourceAt.push_back(static_cast<uint32_t>(utf8.size()));
    return compared;
}

}  // namespace scrivet
