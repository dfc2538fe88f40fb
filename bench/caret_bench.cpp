// Caret browsing on a long page: a caret move by a key and a Shift+arrow that
// grows a text selection, each with the repaint it calls for; and the reader's
// text of a help page, whose items stand in it as object characters.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include "bench/bench_page.h"
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/graphics/render.h>
#include <scrivet/platform/qt/window_peer.h>

using namespace scrivet;

namespace {
// The caret half way down the short page, which starts the long one, and
// the view on it.
std::unique_ptr<TScrivet> CaretInView(int wordCount)
{
    static const int middle = [] {
        return static_cast<int>(
            PageScrolledToView(BenchPage(PageSizes[0]), BenchPage(PageSizes[0]))->ReaderText().size() / 2);
    }();
    std::unique_ptr<TScrivet> box = PageScrolledToView(BenchPage(wordCount), BenchPage(PageSizes[0]));
    box->SetCaretBrowsing(true);
    box->SetCaretOffset(middle);
    RenderClientArea(*box);
    return box;
}

// Down and Up in turn.
void Scrivet_CaretMove(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = CaretInView(static_cast<int>(state.range(0)));
    bool down = true;
    for (auto _ : state) {
        box->KeyMessage(down ? VK_DOWN : VK_UP, {});
        RenderClientArea(*box);
        down = !down;
    }
}

// Shift+Right and Shift+Left in turn: the selection grows by a character and
// shrinks again.
void Scrivet_ShiftArrow(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = CaretInView(static_cast<int>(state.range(0)));
    box->KeyMessage(VK_RIGHT, TShiftState{ssShift});
    bool right = true;
    for (auto _ : state) {
        box->KeyMessage(right ? VK_RIGHT : VK_LEFT, TShiftState{ssShift});
        RenderClientArea(*box);
        right = !right;
    }
}

void Scrivet_ReaderTextHelpPage(benchmark::State& state)
{
    std::unique_ptr<TScrivet> box = MakeBenchBox(BenchHelpPage(static_cast<int>(state.range(0))));
    box->SetContents();
    QWidget* widget = QtWindowPeer::FromPeer(&box->Peer())->Widget();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    for (auto _ : state) {
        box->NotifyAccessible(TAccessibleEvent::TextChanged);
        benchmark::DoNotOptimize(text->characterCount());
    }
}
}  // namespace

BENCHMARK(Scrivet_CaretMove)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrivet_ShiftArrow)->Arg(PageSizes[0])->Arg(LargestPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrivet_ReaderTextHelpPage)->Arg(LargestPage)->Unit(benchmark::kMillisecond);
