/*
 * Weaves picture and table tags into the help page's markup, leaving its own lines in order. The
 * walk reads page[i] beside help[i], so it needs a page line for each help line. All picture tags
 * name one bitmap in the temporary folder, which is drawn and saved when the first tag is written.
 */
#include "bench/item_page_markup.h"

#include <QDir>
#include <QImage>

#include "bench/help_page_markup.h"

namespace {
// The picture's file, written once for the run.
const std::string& PictureFile()
{
    static const std::string file = [] {
        const std::string name = QDir::temp().filePath("scrivet_bench_32x32.bmp").toStdString();
        QImage image(32, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) image.setPixel(x, y, qRgb(x * 8, y * 8, 128));
        image.save(QString::fromStdString(name), "BMP");
        return name;
    }();
    return file;
}

void AddTable(std::vector<std::string>& lines, const TPageLine& line)
{
    lines.push_back("{starttable=" + std::to_string(ItemTableCols) + "}");
    for (int r = 0; r < ItemTableRows; ++r) {
        std::string row;
        // The word index wraps: a line of 5 words fills the 12 cells by repeating, so row 1,
        // column 1 (index 5) shows word 0. The line needs at least one word.
        for (int c = 0; c < ItemTableCols; ++c)
            row += (c ? "|" : "") + line.words[static_cast<size_t>(r * ItemTableCols + c) % line.words.size()];
        lines.push_back(row);
    }
    lines.push_back("{stoptable}");
}
}  // namespace

std::vector<std::string> ItemPageMarkup(const std::vector<TPageLine>& page)
{
    const std::vector<std::string> help = HelpPageMarkup(page);
    std::vector<std::string> lines;
    // Each full 200 lines add six: a picture, the table's start and stop, and three rows.
    lines.reserve(help.size() + help.size() / TableEveryLine * (ItemTableRows + 3));
    for (std::size_t i = 0; i < help.size(); ++i) {
        const std::size_t number = i + 1;
        if (number % PictureEveryLine == 1) lines.push_back("{picture=" + PictureFile() + "}");
        lines.push_back(help[i]);
        if (number % TableEveryLine == 0) AddTable(lines, page[i]);
    }
    return lines;
}
