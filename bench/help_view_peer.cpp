// The FLTK help view peer: the page's lines as HTML (one line break per line,
// the same colour and bold runs), laid out at the width the box wraps at, in
// the default sans face at the page font's pixel size.
#include "bench/help_view_peer.h"

#ifdef SCRIVET_BENCH_HELP_VIEW
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "bench/bench_page.h"
// Last: the X headers define names such as None and Bool as macros.
#include <FL/Fl.H>
#include <FL/Fl_Help_View.H>
#include <FL/x.H>

using namespace scrivet;

namespace {
// FLTK ends the process when it finds no display, so the display is opened
// here first and handed over only when it exists.
bool DisplayOpen()
{
    static const bool open = [] {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return false;
        fl_open_display(display);
        return true;
    }();
    return open;
}

std::string HelpViewHtml(const std::vector<TPageLine>& lines)
{
    std::string html = "<html><body>";
    for (const TPageLine& line : lines) {
        if (line.red) html += "<font color=\"#ff0000\">";
        if (line.bold) html += "<b>";
        for (size_t i = 0; i < line.words.size(); ++i) {
            if (i) html += ' ';
            html += line.words[i];
        }
        if (line.bold) html += "</b>";
        if (line.red) html += "</font>";
        html += "<br>\n";
    }
    html += "</body></html>";
    return html;
}

const std::string& KeptHtml(int wordCount)
{
    static std::map<int, std::string> pages;
    auto it = pages.find(wordCount);
    if (it == pages.end()) it = pages.emplace(wordCount, HelpViewHtml(BenchPage(wordCount).lines)).first;
    return it->second;
}

// A view whose text column is as wide as the box's: the view keeps room for its
// frame, its scroll bar and a few pixels of margin on each side.
std::unique_ptr<Fl_Help_View> MakeView()
{
    const TPageGeometry& g = PageGeometry();
    const int column = g.wrapLimit - g.indent;
    auto view = std::make_unique<Fl_Help_View>(0, 0, column + 8 + Fl::scrollbar_size() + Fl::box_dw(FL_DOWN_BOX),
                                               BoxHeight);
    view->textfont(FL_HELVETICA);
    view->textsize(static_cast<Fl_Fontsize>(-PageFont().Height()));
    return view;
}

void FLTK_HelpView(benchmark::State& state)
{
    if (!DisplayOpen()) {
        state.SkipWithError("no X display for FLTK");
        return;
    }
    const int wordCount = static_cast<int>(state.range(0));
    const std::string& html = KeptHtml(wordCount);
    std::unique_ptr<Fl_Help_View> view;
    for (auto _ : state) {
        state.PauseTiming();
        view.reset();
        view = MakeView();
        state.ResumeTiming();
        view->value(html.c_str());
        benchmark::DoNotOptimize(view->size());
    }
    state.SetItemsProcessed(state.iterations() * wordCount);
}

void PageSizeArgs(benchmark::internal::Benchmark* b)
{
    for (int words : PageSizes) b->Arg(words);
    b->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(FLTK_HelpView)->Apply(PageSizeArgs);

std::optional<TBytesPerWord> HelpViewBytesPerWord(int wordCount)
{
    if (!DisplayOpen()) return std::nullopt;
    const std::string& html = KeptHtml(wordCount);
    // Its fonts come once per process, not per word.
    MakeView()->value(KeptHtml(PageSizes[0]).c_str());
    std::unique_ptr<Fl_Help_View> view = MakeView();
    const int64_t heapBefore = alloc_counter::HeapInUse();
    alloc_counter::Start();
    view->value(html.c_str());
    alloc_counter::Stop();
    return TBytesPerWord{static_cast<double>(alloc_counter::NetBytes()) / wordCount,
                         static_cast<double>(alloc_counter::HeapInUse() - heapBefore) / wordCount};
}
#else
std::optional<TBytesPerWord> HelpViewBytesPerWord(int) { return std::nullopt; }
#endif
