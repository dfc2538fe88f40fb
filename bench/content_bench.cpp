// Building the page: the box's content pass beside the least that measuring the
// same words costs, a QTextDocument laying out the same text, and one QLabel
// per word. Each starts from nothing; freeing the previous result is not timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <malloc.h>

#include "bench/bench_page.h"
#include "bench/content_layouts.h"
#include "bench/html_layout.h"
#include <scrivet/platform/core/application.h>

using namespace scrivet;

namespace {
void Scrivet_SetContents(benchmark::State& state) { TimeSetContents(state, BenchPage(static_cast<int>(state.range(0)))); }

// The page is shown between passes, as a host rebuilding it would have it.
void Scrivet_SetContentsAgain(benchmark::State& state)
{
    const TBenchPage& page = BenchPage(static_cast<int>(state.range(0)));
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    box->SetContents();
    for (auto _ : state) {
        state.PauseTiming();
        Application->ProcessMessages();
        state.ResumeTiming();
        box->SetContents();
    }
    state.SetItemsProcessed(state.iterations() * page.wordCount);
}

void LowerBound_Measure(benchmark::State& state)
{
    const TBenchPage& page = BenchPage(static_cast<int>(state.range(0)));
    const TAdvanceTables& tables = PageAdvanceTables();
    for (auto _ : state) benchmark::DoNotOptimize(MeasurePage(page, tables));
    state.SetItemsProcessed(state.iterations() * page.wordCount);
}

void QTextDocument_Layout(benchmark::State& state)
{
    const TBenchPage& page = BenchPage(static_cast<int>(state.range(0)));
    TimeHtmlLayout(state, QString::fromUtf8(page.html.data(), static_cast<qsizetype>(page.html.size())));
    state.SetItemsProcessed(state.iterations() * page.wordCount);
}

void QLabel_PerWord(benchmark::State& state)
{
    const TBenchPage& page = BenchPage(static_cast<int>(state.range(0)));
    std::unique_ptr<QWidget> parent;
    for (auto _ : state) {
        state.PauseTiming();
        parent.reset();
        parent = std::make_unique<QWidget>();
        parent->resize(BoxWidth, BoxHeight);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlaceQLabels(*parent, page));
    }
    state.SetItemsProcessed(state.iterations() * page.wordCount);
    // The labels' posted events go with them and the heap they held goes back,
    // so the benchmarks after this one start from the state they would alone.
    QCoreApplication::sendPostedEvents();
    parent.reset();
    malloc_trim(0);
}

void PageSizeArgs(benchmark::internal::Benchmark* b)
{
    for (int words : PageSizes) b->Arg(words);
    b->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(Scrivet_SetContents)->Apply(PageSizeArgs);
BENCHMARK(LowerBound_Measure)->Apply(PageSizeArgs);
BENCHMARK(QTextDocument_Layout)->Apply(PageSizeArgs);
BENCHMARK(QLabel_PerWord)->Apply(PageSizeArgs);
BENCHMARK(Scrivet_SetContentsAgain)->Arg(LargestPage)->Unit(benchmark::kMillisecond);
