// A screen reader on a long page: the page's text built for the reader (after
// a page change, as the first question asks for it) and one word's rectangle
// asked for on the built text.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include "bench/bench_page.h"
#include <scrivet/platform/qt/window_peer.h>

using namespace scrivet;

namespace {
QAccessibleTextInterface* PageText(TScrivet& box)
{
    QWidget* widget = QtWindowPeer::FromPeer(&box.Peer())->Widget();
    return QAccessible::queryAccessibleInterface(widget)->textInterface();
}

void Scrivet_AccessibleText(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = MakeBenchBox(BenchPage(static_cast<int>(state.range(0))));
    box->SetContents();
    QAccessibleTextInterface* text = PageText(*box);
    for (auto _ : state) {
        box->NotifyAccessible(TAccessibleEvent::TextChanged);
        benchmark::DoNotOptimize(text->characterCount());
    }
}

void Scrivet_AccessibleWordRect(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = MakeBenchBox(BenchPage(static_cast<int>(state.range(0))));
    box->SetContents();
    QAccessibleTextInterface* text = PageText(*box);
    const int middle = text->characterCount() / 2;
    for (auto _ : state) benchmark::DoNotOptimize(text->characterRect(middle));
}
}  // namespace

BENCHMARK(Scrivet_AccessibleText)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_AccessibleWordRect)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
