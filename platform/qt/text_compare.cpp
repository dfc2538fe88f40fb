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
