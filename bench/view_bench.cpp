// Looking at a built page: repainting the visible area, finding the word under
// a point, and scrolling by a line. The short page is the start of the long
// one, so at the same scroll position both show the same words and only the
// length of the page differs.
#include <benchmark/benchmark.h>

#include "bench/bench_page.h"
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
using TPageOf = const TBenchPage& (*)(int wordCount);

std::unique_ptr<TScrivet> PageScrolledToView(int wordCount, TPageOf pageOf = BenchPage)
{
    return PageScrolledToView(pageOf(wordCount), pageOf(PageSizes[0]));
}

void Paint(benchmark::State& state, TPageOf pageOf)
{
    std::unique_ptr<TScrivet> box = PageScrolledToView(static_cast<int>(state.range(0)), pageOf);
    for (auto _ : state) RenderClientArea(*box);
}

void HitTest(benchmark::State& state, TPageOf pageOf)
{
    std::unique_ptr<TScrivet> box = PageScrolledToView(static_cast<int>(state.range(0)), pageOf);
    const TPoint offset = box->ScrollOffset();
    const TPoint centre{offset.x + box->ClientWidth() / 2, offset.y + box->ClientHeight() / 2};
    for (auto _ : state) benchmark::DoNotOptimize(box->ControlAtPos(centre));
}

void Scrivet_Paint(benchmark::State& state) { Paint(state, BenchPage); }
void Scrivet_HitTest(benchmark::State& state) { HitTest(state, BenchPage); }
// The same words with entry points, icons, hidden texts, rules and frames.
void Scrivet_PaintHelpPage(benchmark::State& state) { Paint(state, BenchHelpPage); }
void Scrivet_HitTestHelpPage(benchmark::State& state) { HitTest(state, BenchHelpPage); }

// Down one line and back, each followed by the repaint it calls for.
void Scrivet_ScrollAndPaint(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = PageScrolledToView(static_cast<int>(state.range(0)));
    TControlScrollBar& bar = box->VertScrollBar();
    const int start = bar.Position();
    int step = box->LineHeight();
    for (auto _ : state) {
        bar.SetPosition(start + step);
        RenderClientArea(*box);
        step = step ? 0 : box->LineHeight();
    }
}

void ShortAndLongPage(benchmark::internal::Benchmark* b)
{
    b->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(Scrivet_Paint)->Apply(ShortAndLongPage);
BENCHMARK(Scrivet_HitTest)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kNanosecond);
BENCHMARK(Scrivet_ScrollAndPaint)->Apply(ShortAndLongPage);
BENCHMARK(Scrivet_PaintHelpPage)->Apply(ShortAndLongPage);
BENCHMARK(Scrivet_HitTestHelpPage)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kNanosecond);
