// Reading a built page from the keyboard: finding a phrase near its end,
// selecting every word and copying it, and a key that scrolls a page.
#include <benchmark/benchmark.h>

#include "bench/bench_page.h"
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
// The first three words of the page's last line.
std::string PhraseNearTheEnd(const TBenchPage& page)
{
    const std::vector<std::string>& last = page.lines.back().words;
    return last.at(0) + " " + last.at(1) + " " + last.at(2);
}

void Scrivet_FindNearTheEnd(benchmark::State& state)
{
    const TBenchPage& page = BenchPage(static_cast<int>(state.range(0)));
    std::unique_ptr<TScrivet> box = PageScrolledToView(page, BenchPage(PageSizes[0]));
    const std::string phrase = PhraseNearTheEnd(page);
    if (!box->FindText(phrase) || box->FoundFirst() < box->ControlCount() - WordsPerLine)
        state.SkipWithError("the phrase stands before the last line too");
    for (auto _ : state) {
        box->ClearFind();
        if (!box->FindText(phrase)) state.SkipWithError("the phrase was not found");
    }
}

void Scrivet_SelectAllAndCopy(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = PageScrolledToView(BenchPage(static_cast<int>(state.range(0))), BenchPage(PageSizes[0]));
    for (auto _ : state) {
        box->SelectAll();
        box->CopySelection();
        state.PauseTiming();
        box->ClearSelection();
        state.ResumeTiming();
    }
}

// Page Down and Page Up in turn, each followed by the repaint it calls for.
void Scrivet_KeyScrollAndPaint(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = PageScrolledToView(BenchPage(static_cast<int>(state.range(0))), BenchPage(PageSizes[0]));
    bool down = true;
    for (auto _ : state) {
        box->KeyMessage(down ? VK_NEXT : VK_PRIOR, {});
        RenderClientArea(*box);
        down = !down;
    }
}
}  // namespace

BENCHMARK(Scrivet_FindNearTheEnd)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrivet_SelectAllAndCopy)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_KeyScrollAndPaint)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
