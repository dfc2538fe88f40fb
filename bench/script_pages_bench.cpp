// Building pages in the world's scripts beside the plain page of the same
// number of words: a Chinese page whose runs of ideographs join into longer
// runs that must break inside, and an Arabic page whose every line is ordered
// right to left and whose words are shaped.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_page.h"
#include "bench/script_pages.h"

namespace {
void Scrivet_SetContentsChinese(benchmark::State& state)
{
    TimeSetContents(state, ScriptPage(TScript::Chinese, static_cast<int>(state.range(0))));
}

void Scrivet_SetContentsArabic(benchmark::State& state)
{
    TimeSetContents(state, ScriptPage(TScript::Arabic, static_cast<int>(state.range(0))));
}
}  // namespace

BENCHMARK(Scrivet_SetContentsChinese)->Arg(LargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_SetContentsArabic)->Arg(LargestPage)->Unit(benchmark::kMillisecond);
