#include "bench/memory_use.h"

#include <QCoreApplication>
#include <QWidget>

#include "bench/alloc_counter.h"
#include "bench/bench_page.h"
#include "bench/content_layouts.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/small_object_pool.h>
#include <scrivet/platform/graphics/render.h>
#include <scrivet/platform/storage/stringlist.h>

using namespace scrivet;

namespace {
// The control pool's huge blocks are mapped apart from the heap; they count
// in both figures, as the blocks from operator new they stand for would.
class TMemoryProbe {
public:
    TMemoryProbe() : heapBefore_(alloc_counter::HeapInUse()), mappedBefore_(Mapped()) { alloc_counter::Start(); }
    TBytesPerWord Stop(int wordCount)
    {
        alloc_counter::Stop();
        const auto mapped = static_cast<double>(Mapped() - mappedBefore_);
        return {(static_cast<double>(alloc_counter::NetBytes()) + mapped) / wordCount,
                (static_cast<double>(alloc_counter::HeapInUse() - heapBefore_) + mapped) / wordCount};
    }

private:
    static int64_t Mapped() { return static_cast<int64_t>(SmallObjectPool::BytesMapped()); }
    int64_t heapBefore_;
    int64_t mappedBefore_;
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
        // The markup the box keeps, added line by line as the box's Lines are.
        TMemoryProbe kept;
        TStringList lines;
        for (const std::string& line : page.markup) lines.Add(line);
        use.scrivetWithMarkup = Sum(use.scrivet, kept.Stop(wordCount));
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
