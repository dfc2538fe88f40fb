// A zoom step on a built page: the page laid out again at the next step, with
// the word at the top of the view kept there. Side by side with SetContents of
// the same page, which a step costs about once.
#include <benchmark/benchmark.h>

#include "bench/bench_page.h"

using namespace scrivet;

namespace {
void Scrivet_ZoomStep(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = MakeBenchBox(BenchPage(static_cast<int>(state.range(0))));
    box->SetContents();
    for (auto _ : state) box->SetZoom(box->Zoom() == 100 ? 100 + TScrivet::ZoomStep : 100);
}
}  // namespace

BENCHMARK(Scrivet_ZoomStep)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMillisecond);
