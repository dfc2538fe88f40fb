// The help viewer's search across pages: a folder of 1,000 pages of 1,000
// words each searched for a phrase that only the last page holds, the first
// time (the pages taken into words) and again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "page_search.h"

namespace {
constexpr int Pages = 1000;
constexpr int WordsPerPage = 1000;
constexpr int WordsPerLine = 12;

// The pages' markup lines.
const std::vector<std::vector<std::string>>& PageLines()
{
    static const auto* pages = [] {
        auto* all = new std::vector<std::vector<std::string>>;
        const std::vector<std::string> vocabulary{"the",  "viewer", "opens", "{fontstyle=b}page{fontstyle=n}",
                                                  "with", "links",  "and",   "sections", "Markup", "words"};
        for (int p = 0; p < Pages; ++p) {
            std::vector<std::string> lines{"Page " + std::to_string(p)};
            std::string line;
            for (int w = 0; w < WordsPerPage; ++w) {
                line += vocabulary[static_cast<std::size_t>((w * 7 + p) % vocabulary.size())] + ' ';
                if (w % WordsPerLine == WordsPerLine - 1) {
                    lines.push_back(line);
                    line.clear();
                }
            }
            if (p == Pages - 1) line += "a golden phrase";
            lines.push_back(line);
            all->push_back(std::move(lines));
        }
        return all;
    }();
    return *pages;
}

TPageSearch ReadFolder()
{
    TPageSearch search;
    for (std::size_t p = 0; p < PageLines().size(); ++p) search.Add("p" + std::to_string(p) + ".txt", PageLines()[p]);
    return search;
}

const TPageSearch& Folder()
{
    static const TPageSearch search = ReadFolder();
    return search;
}

void Help_SearchAcrossPages(benchmark::State& state)
{
    const TPageSearch& search = Folder();
    const TSearchOptions options{.matchCase = state.range(0) != 0};
    for (auto _ : state) {
        const std::vector<TSearchHit> hits = search.Find("golden phrase", options);
        if (hits.size() != 1) state.SkipWithError("the phrase is on one page");
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["pages"] = static_cast<double>(search.PageCount());
}
// The first search of a folder: its pages' lines taken into words, then the search.
void Help_FirstSearchAcrossPages(benchmark::State& state)
{
    PageLines();
    for (auto _ : state) {
        const TPageSearch search = ReadFolder();
        if (search.Find("golden phrase", {}).size() != 1) state.SkipWithError("the phrase is on one page");
    }
}
}  // namespace

BENCHMARK(Help_FirstSearchAcrossPages)->Unit(benchmark::kMillisecond);
BENCHMARK(Help_SearchAcrossPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
