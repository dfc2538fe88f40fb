/*
 * Supplies the pages and boxes that the benchmarks share. A page is generated on first request,
 * kept in a map for its kind, and handed out by reference. MakeBenchBox puts its markup into a
 * shown box, and both TimeSetContents and PageScrolledToView start from such a box and call
 * SetContents themselves. The global Application must exist before a box is made, since its
 * pending messages are handled here.
 */
#include "bench/bench_page.h"

#include <map>

#include <sys/resource.h>

#include "bench/help_page_markup.h"
#include "bench/item_page_markup.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
// A running total for the whole process, so callers subtract two readings.
long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The key is the word count alone, so each kind of markup needs its own map. Map nodes stay put
// when others are added, which keeps returned references valid.
template <typename Markup>
const TBenchPage& KeptPage(std::map<int, TBenchPage>& pages, int wordCount, Markup markup)
{
    auto it = pages.find(wordCount);
    if (it != pages.end()) return it->second;
    TBenchPage page;
    page.wordCount = wordCount;
    page.lines = GeneratePage(wordCount);
    page.markup = markup(page.lines);
    page.html = PageHtml(page.lines);
    return pages.emplace(wordCount, std::move(page)).first->second;
}
}  // namespace

const TBenchPage& BenchPage(int wordCount)
{
    static std::map<int, TBenchPage> pages;
    return KeptPage(pages, wordCount, PageMarkup);
}

const TBenchPage& BenchHelpPage(int wordCount)
{
    static std::map<int, TBenchPage> pages;
    return KeptPage(pages, wordCount, HelpPageMarkup);
}

const TBenchPage& BenchItemPage(int wordCount)
{
    static std::map<int, TBenchPage> pages;
    return KeptPage(pages, wordCount, ItemPageMarkup);
}

TFont PageFont()
{
    TFont font;
    font.SetName("System");
    font.SetHeight(-13);
    return font;
}

std::unique_ptr<TScrivet> MakeBenchBox(const TBenchPage& page)
{
    auto box = std::make_unique<TScrivet>(nullptr);
    box->SetBounds(0, 0, BoxWidth, BoxHeight);
    box->SetFont(PageFont());
    for (const std::string& line : page.markup) box->Lines().Add(line);
    box->SetShowEntryPoints(true);
    // The icons' glyphs are named by the project's glyph folder; a picture the
    // page names by its whole path (the item page's) is found where it is.
    box->SetFullBMPPathPrompt([](TComponent*, std::string& name) {
        if (!name.starts_with('/')) name = SCRIVET_GLYPHS_DIR "/" + name;
    });
    box->Show();
    Application->ProcessMessages();
    return box;
}

std::unique_ptr<TScrivet> TimeSetContents(benchmark::State& state, const TBenchPage& page)
{
    std::unique_ptr<TScrivet> box;
    // The page faults of the timed part alone, read while the clock is stopped.
    long faults = 0;
    long before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Adds the previous pass's faults before freeing its box, so that neither the freeing nor
        // the new box's making is counted. With three iterations, this line adds the first two
        // passes and the line after the loop the third.
        if (box) faults += MinorFaults() - before;
        box.reset();
        box = MakeBenchBox(page);
        before = MinorFaults();
        state.ResumeTiming();
        box->SetContents();
    }
    if (box) faults += MinorFaults() - before;
    state.SetItemsProcessed(state.iterations() * page.wordCount);
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    return box;
}

std::unique_ptr<TScrivet> PageScrolledToView(const TBenchPage& page, const TBenchPage& shortPage)
{
    int position = 0;
    {
        std::unique_ptr<TScrivet> probe = MakeBenchBox(shortPage);
        probe->SetContents();
        // Taken from the short page, so the position is the same whatever the length of the page
        // under test.
        position = probe->VertScrollBar().Range() / 2;
    }
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    box->SetContents();
    Application->ProcessMessages();
    box->VertScrollBar().SetPosition(position);
    Application->ProcessMessages();
    RenderClientArea(*box);
    return box;
}

const TPageGeometry& PageGeometry()
{
    static const TPageGeometry geometry = [] {
        TScrivet probe(nullptr);
        TPageGeometry g;
        g.indent = probe.LeftMargin();
        g.top = probe.TopMargin();
        g.lineHeight = probe.LineHeight();
        // The left margin comes off twice, once as the indent: a margin of 10 would give 369 - 20
        // - 10 = 339.
        g.wrapLimit = BoxWidth - 2 * probe.LeftMargin() - 10;
        return g;
    }();
    return geometry;
}
