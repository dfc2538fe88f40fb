#include "bench/memory_use.h"

#include <QCoreApplication>
#include <QWidget>

#include "bench/alloc_counter.h"
#include "bench/bench_page.h"
#include "bench/content_layouts.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
class TMemoryProbe {
public:
    TMemoryProbe() : heapBefore_(alloc_counter::HeapInUse()) { alloc_counter::Start(); }
    TBytesPerWord Stop(int wordCount)
    {
        alloc_counter::Stop();
        return {static_cast<double>(alloc_counter::NetBytes()) / wordCount,
                static_cast<double>(alloc_counter::HeapInUse() - heapBefore_) / wordCount};
    }

private:
    int64_t heapBefore_;
};

TBytesPerWord Sum(TBytesPerWord a, TBytesPerWord b) { return {a.counted + b.counted, a.heap + b.heap}; }

// Fonts, faces and Qt's own first-use state are made once per process; they
// are not what a word costs. The lines up to the first bold one use every
// font of the page.
void WarmUp()
{
    const TBenchPage& page = BenchPage(BoldEveryLine * WordsPerLine);
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    box->SetContents();
    Application->ProcessMessages();
    RenderClientArea(*box);
    PageAdvanceTables();
    QWidget parent;
    PlaceQLabels(parent, page);
}
}  // namespace

TMemoryUse MeasureMemoryUse(int wordCount)
{
    WarmUp();
    const TBenchPage& page = BenchPage(wordCount);
    TMemoryUse use;
    use.wordCount = wordCount;
    {
        std::unique_ptr<TScrivet> box = MakeBenchBox(page);
        TMemoryProbe built;
        box->SetContents();
        use.scrivet = built.Stop(wordCount);
        TMemoryProbe shown;
        Application->ProcessMessages();
        RenderClientArea(*box);
        box->ControlAtPos({box->ClientWidth() / 2, box->ClientHeight() / 2});
        use.scrivetShown = Sum(use.scrivet, shown.Stop(wordCount));
    }
    {
        QWidget parent;
        parent.resize(BoxWidth, BoxHeight);
        TMemoryProbe built;
        PlaceQLabels(parent, page);
        use.qlabel = built.Stop(wordCount);
        // Each label's posted events would otherwise be searched for one by one
        // as the labels are freed.
        QCoreApplication::sendPostedEvents();
    }
    return use;
}
