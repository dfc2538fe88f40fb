/*
 * Places a page's words by one shared flow rule in two ways: by adding up tabulated character
 * advances, and by creating a real QLabel for each word. Both start from PageGeometry, wrap at the
 * same limit and return the top of the last word placed. The two loops mirror each other, so a
 * change to the flow in one needs the same change in the other.
 */
#include "bench/content_layouts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <string_view>

#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {
TAdvanceTable MakeAdvanceTable(const TFont& font)
{
    TAdvanceTable table{};
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        table[static_cast<size_t>(c)] = TextWidth(font, std::string_view(&ch, 1));
    }
    return table;
}

// A line's leading commands each follow a space that the pass measures in the
// font in force before them, which has the normal metrics.
int LeadingCommands(const TPageLine& line) { return (line.red ? 1 : 0) + (line.bold ? 1 : 0); }
}  // namespace

const TAdvanceTables& PageAdvanceTables()
{
    static const TAdvanceTables tables = [] {
        TFont bold = PageFont();
        bold.SetStyle({fsBold});
        return TAdvanceTables{MakeAdvanceTable(PageFont()), MakeAdvanceTable(bold)};
    }();
    return tables;
}

int MeasurePage(const TBenchPage& page, const TAdvanceTables& tables)
{
    const TPageGeometry& g = PageGeometry();
    int y = g.top;
    int lastTop = y;
    for (const TPageLine& line : page.lines) {
        const TAdvanceTable& advance = line.bold ? tables.bold : tables.normal;
        // A line both red and bold starts two normal spaces right of the indent, a plain one at
        // the indent itself.
        int x = g.indent + LeadingCommands(line) * tables.normal[' '];
        for (const std::string& word : line.words) {
            int width = 0;
            // Reading the bytes as unsigned char keeps those above 127 from becoming negative
            // indexes.
            for (unsigned char c : word) width += advance[c];
            // A word ending exactly at the limit stays on the line. The test has no exception for
            // a line's first word, so one that is too wide moves down as well.
            if (x + width > g.wrapLimit) {
                x = g.indent;
                y += g.lineHeight;
            }
            // Recorded per word, so the step down after the final line does not count in the
            // result.
            lastTop = y;
            x += width + advance[' '];
        }
        y += g.lineHeight;
    }
    return lastTop;
}

QFont PageQFont(bool bold)
{
    QFont font(QString::fromStdString(DefaultFontName()));
    // The height is negative, -13, and Qt wants a positive pixel size.
    font.setPixelSize(-PageFont().Height());
    font.setBold(bold);
    return font;
}

int PlaceQLabels(QWidget& parent, const TBenchPage& page)
{
    const TPageGeometry& g = PageGeometry();
    const QFont normal = PageQFont(false);
    const QFont bold = PageQFont(true);
    const int normalSpace = QFontMetrics(normal).horizontalAdvance(QChar(' '));
    const int boldSpace = QFontMetrics(bold).horizontalAdvance(QChar(' '));
    QPalette red = parent.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    int y = g.top;
    int lastTop = y;
    for (const TPageLine& line : page.lines) {
        int x = g.indent + LeadingCommands(line) * normalSpace;
        for (const std::string& word : line.words) {
            // The parent owns the label and deletes it, so no pointer is kept here.
            auto* label = new QLabel(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())), &parent);
            label->setFont(line.bold ? bold : normal);
            if (line.red) label->setPalette(red);
            // The font has to be set before this, and the width read after it, as the size follows
            // from the text in its font.
            label->adjustSize();
            const int width = label->width();
            if (x + width > g.wrapLimit) {
                x = g.indent;
                y += g.lineHeight;
            }
            label->move(x, y);
            lastTop = y;
            x += width + (line.bold ? boldSpace : normalSpace);
        }
        y += g.lineHeight;
    }
    return lastTop;
}
