// A help page at scale: the page with entry points, icons, hidden texts, rules
// and frames among its words, built beside the plain page of the same words
// (view_bench looks at it as at the plain page); and a click on an entry marker
// and on a hidden-text icon, each through the box's one mouse entry.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_page.h"
#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>

using namespace scrivet;

namespace {
std::unique_ptr<TScrivet> HelpPageScrolledToView(int wordCount)
{
    return PageScrolledToView(BenchHelpPage(wordCount), BenchHelpPage(PageSizes[0]));
}

template <typename T>
std::vector<T*> ChildrenOf(const TScrivet& box)
{
    std::vector<T*> found;
    for (int i = 0; i < box.ControlCount(); ++i)
        if (auto* c = dynamic_cast<T*>(box.Controls(i))) found.push_back(c);
    return found;
}

// The index of the control half way down the page, scrolled into view.
template <typename T>
std::size_t MiddleInView(TScrivet& box, const std::vector<T*>& controls)
{
    const std::size_t middle = controls.size() / 2;
    if (middle < controls.size()) box.ScrollInView(controls[middle]);
    return middle;
}

void ClickAt(TScrivet& box, const TControl& c)
{
    const TPoint offset = box.ScrollOffset();
    const int x = c.Left() + c.Width() / 2 - offset.x;
    const int y = c.Top() + c.Height() / 2 - offset.y;
    box.MouseMessage(TMouseMessage::Press, mbLeft, {}, x, y);
    box.MouseMessage(TMouseMessage::Release, mbLeft, {}, x, y);
}

void Scrivet_SetContentsHelpPage(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = TimeSetContents(state, BenchHelpPage(static_cast<int>(state.range(0))));
    state.counters["children"] = box ? box->ControlCount() : 0;
}

void Scrivet_SetContentsItemPage(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = TimeSetContents(state, BenchItemPage(static_cast<int>(state.range(0))));
    state.counters["children"] = box ? box->ControlCount() : 0;
}

// Each click scrolls the next marker in at the bottom, and the next click is on
// that one; at the last marker the box goes back up.
void Scrivet_ClickEntryPoint(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = HelpPageScrolledToView(static_cast<int>(state.range(0)));
    const std::vector<TSIEntryPoint*> markers = ChildrenOf<TSIEntryPoint>(*box);
    const std::size_t first = MiddleInView(*box, markers);
    const int startPosition = box->VertScrollBar().Position();
    if (first + 1 >= markers.size()) {
        state.SkipWithError("no entry marker in view");
        return;
    }
    std::size_t next = first;
    for (auto _ : state) {
        ClickAt(*box, *markers[next]);
        if (++next + 1 == markers.size()) {
            state.PauseTiming();
            box->VertScrollBar().SetPosition(startPosition);
            next = first;
            state.ResumeTiming();
        }
    }
}

// Shows and hides the text of one group, by turns.
void Scrivet_ClickHiddenIcon(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = HelpPageScrolledToView(static_cast<int>(state.range(0)));
    std::vector<TSIIcon*> hiddenIcons;
    for (TSIIcon* icon : ChildrenOf<TSIIcon>(*box))
        if (icon->Kind() == Icon_Hidden) hiddenIcons.push_back(icon);
    const std::size_t inView = MiddleInView(*box, hiddenIcons);
    if (inView == hiddenIcons.size()) {
        state.SkipWithError("no hidden-text icon in view");
        return;
    }
    for (auto _ : state) ClickAt(*box, *hiddenIcons[inView]);
}
}  // namespace

BENCHMARK(Scrivet_SetContentsHelpPage)->Arg(LargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_SetContentsItemPage)->Arg(LargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_ClickEntryPoint)->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrivet_ClickHiddenIcon)->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
