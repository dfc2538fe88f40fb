// Pages of tables and pictures: building them beside QTextDocument laying out the
// same tables as HTML, and painting their visible area. The one-table page is
// the start of the hundred-table page, so both show the same at the top.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <map>

#include "bench/bench_page.h"
#include "bench/content_layouts.h"
#include "bench/html_layout.h"
#include "bench/item_ratios.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
constexpr int TableRows = 5;
constexpr int TableCols = 4;
constexpr int PictureBoxWidth = 700;

// One page in both notations. Only TablePage fills html; PicturePage leaves it empty, as no
// QTextDocument benchmark uses pictures.
struct TItemPage {
    std::vector<std::string> markup;
    std::string html;
};

// Paragraphs of the word page, each followed by a table of its words.
const TItemPage& TablePage(int tables)
{
    // Pages are cached by table count, so text is put together once and not per run. References
    // handed out stay valid when another count is added later, because a std::map never moves its
    // elements.
    static std::map<int, TItemPage> pages;
    auto it = pages.find(tables);
    if (it != pages.end()) return it->second;
    const std::vector<TPageLine>& lines = BenchPage(PageSizes[0]).lines;
    TItemPage page;
    page.html = "<html><body>";
    for (int t = 0; t < tables; ++t) {
        // Lines are taken from the start and reused in turn once they run out, so page t is always
        // a prefix of any longer page.
        const TPageLine& line = lines[static_cast<size_t>(t) % lines.size()];
        std::string paragraph;
        for (const std::string& word : line.words) paragraph += (paragraph.empty() ? "" : " ") + word;
        page.markup.push_back(paragraph);
        page.markup.push_back("{starttable=" + std::to_string(TableCols) + "}");
        page.html += "<p style=\"margin:0\">" + paragraph + "</p><table border=\"1\" cellspacing=\"0\">";
        for (int r = 0; r < TableRows; ++r) {
            std::string row;
            page.html += "<tr>";
            for (int c = 0; c < TableCols; ++c) {
                // Cells take the line's words row by row and wrap round. With 12 words, row 2
                // column 3 takes word 11 and row 3 column 0 is 12 % 12, word 0 again; the 20 cells
                // thus use the first eight words twice. An empty line would divide by zero.
                const std::string& word = line.words[static_cast<size_t>(r * TableCols + c) % line.words.size()];
                row += (c ? "|" : "") + word;
                page.html += "<td>" + word + "</td>";
            }
            page.markup.push_back(row);
            page.html += "</tr>";
        }
        page.markup.push_back("{stoptable}");
        page.html += "</table>";
    }
    page.html += "</body></html>";
    return pages.emplace(tables, std::move(page)).first->second;
}

// 640 by 480 pictures, one line of text before each; every other one in a
// narrower column, so half of them are scaled and half keep their size.
const TItemPage& PicturePage(int pictures)
{
    static std::map<int, TItemPage> pages;
    auto it = pages.find(pictures);
    if (it != pages.end()) return it->second;
    // The markup names the picture by this full path, so the file has to stay in place for as long
    // as a box may load it. Each new picture count writes the same file again with the same
    // content.
    const std::string file = QDir::temp().filePath("scrivet_bench_640x480.bmp").toStdString();
    QImage image(640, 480, QImage::Format_RGB32);
    // Integer scaling runs both gradients over the full range: x = 0 gives 0, x = 320 gives 127
    // and x = 639 gives 255.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) image.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, 128));
    image.save(QString::fromStdString(file), "BMP");
    TItemPage page;
    for (int p = 0; p < pictures; ++p) {
        page.markup.push_back(p % 2 ? "{leftmargin=40}" : "{leftmargin=10}");
        page.markup.push_back("Picture " + std::to_string(p));
        page.markup.push_back("{picture=" + file + "}");
    }
    return pages.emplace(pictures, std::move(page)).first->second;
}

// Returns a shown box that holds the markup but has not built it: the caller runs SetContents,
// timed or not. Pending events are handled here so that they don't fall into the caller's
// measurement.
std::unique_ptr<TScrivet> MakeItemBox(const TItemPage& page, int width)
{
    auto box = std::make_unique<TScrivet>(nullptr);
    box->SetBounds(0, 0, width, BoxHeight);
    box->SetFont(PageFont());
    for (const std::string& line : page.markup) box->Lines().Add(line);
    box->Show();
    Application->ProcessMessages();
    return box;
}

void BuildPage(benchmark::State& state, const TItemPage& page, int width)
{
    std::unique_ptr<TScrivet> box;
    for (auto _ : state) {
        state.PauseTiming();
        // Freed while the clock is stopped, and before the next box is made, so two full pages are
        // never held at once.
        box.reset();
        box = MakeItemBox(page, width);
        state.ResumeTiming();
        box->SetContents();
    }
}

void PaintPage(benchmark::State& state, const TItemPage& page, int width)
{
    std::unique_ptr<TScrivet> box = MakeItemBox(page, width);
    box->SetContents();
    Application->ProcessMessages();
    // One paint before the loop takes the work that only a first paint does, such as building the
    // spatial index, out of the timing.
    RenderClientArea(*box);
    for (auto _ : state) RenderClientArea(*box);
}

void Scrivet_TablePage(benchmark::State& state)
{
    BuildPage(state, TablePage(static_cast<int>(state.range(0))), BoxWidth);
}

void QTextDocument_TablePage(benchmark::State& state)
{
    const TItemPage& page = TablePage(static_cast<int>(state.range(0)));
    TimeHtmlLayout(state, QString::fromStdString(page.html));
}

void Scrivet_TablePagePaint(benchmark::State& state)
{
    PaintPage(state, TablePage(static_cast<int>(state.range(0))), BoxWidth);
}

void Scrivet_PicturePage(benchmark::State& state)
{
    BuildPage(state, PicturePage(static_cast<int>(state.range(0))), PictureBoxWidth);
}

void Scrivet_PicturePagePaint(benchmark::State& state)
{
    PaintPage(state, PicturePage(static_cast<int>(state.range(0))), PictureBoxWidth);
}
}  // namespace

// PrintItemRatios looks these benchmarks up by function name and argument, so a renamed function
// or a dropped Arg leaves its row without a time. The picture build needs no Arg(1), since no row
// compares it with a single picture.
BENCHMARK(Scrivet_TablePage)->Arg(1)->Arg(ItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK(QTextDocument_TablePage)->Arg(1)->Arg(ItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_TablePagePaint)->Arg(1)->Arg(ItemCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrivet_PicturePage)->Arg(ItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_PicturePagePaint)->Arg(1)->Arg(ItemCount)->Unit(benchmark::kMicrosecond);
