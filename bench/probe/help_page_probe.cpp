// The plain and the help page built by turns in one process after a prelude of
// steps, with the pool's free lists described and the page faults of a pass:
// what the help page costs beside the plain one without the minutes between
// two rows of the bench.
//   scrivet_help_page_probe [STEP...] [-- ROUNDS]
// STEP: plain, help, again (a box's second SetContents), qlabel (a QLabel per
// word, as the bench's QLabel_PerWord leaves the heap), trim (malloc_trim).
// PROBE_ORDER=blocks builds all plain pages first; PROBE_NOTRIM=1 keeps the
// heap from giving memory back; PROBE_CALLGRIND=1 counts each build apart
// under callgrind --instr-atstart=no; PROBE_ITEMS=1 takes the help page with
// pictures and tables for the help page.
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <valgrind/callgrind.h>
#include <vector>

#include "bench/bench_page.h"
#include "bench/content_layouts.h"
#include "bench/probe/median.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/small_object_pool.h>

using namespace scrivet;
namespace D = SmallObjectPool::Detail;

namespace {
void DescribeFreeLists(const char* when)
{
    for (std::size_t cls = 0; cls < D::ClassCount; ++cls) {
        std::size_t n = 0, ascending = 0, descending = 0, jumps = 0;
        const std::size_t size = D::SizeOfClass(cls);
        for (D::FreeNode* p = D::freeLists[cls]; p && n < 2000000; p = p->next, ++n) {
            if (!p->next) break;
            auto a = reinterpret_cast<char*>(p), b = reinterpret_cast<char*>(p->next);
            if (b == a + size)
                ++ascending;
            else if (b == a - size)
                ++descending;
            else
                ++jumps;
        }
        if (n)
            std::printf(
                "  %s class %zu (%zu B): %zu free, next +1: %zu, -1: %zu, "
                "jumps: %zu\n",
                when, cls, size, n, ascending, descending, jumps);
    }
}

// The page faults of the plain and the help page passes, summed.
long faults[2];

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double BuildMs(const TBenchPage& page, bool instrument)
{
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    if (instrument) CALLGRIND_START_INSTRUMENTATION;
    const auto start = std::chrono::steady_clock::now();
    const long before = MinorFaults();
    box->SetContents();
    faults[&page == &BenchPage(LargestPage) ? 0 : 1] += MinorFaults() - before;
    const auto stop = std::chrono::steady_clock::now();
    if (instrument) {
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(&page == &BenchPage(LargestPage) ? "plain" : "help");
    }
    return std::chrono::duration<double, std::milli>(stop - start).count();
}
}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("PROBE_NOTRIM")) {
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    }
    TApplication app(argc, argv);
    const TBenchPage& plain = BenchPage(LargestPage);
    const TBenchPage& help = std::getenv("PROBE_ITEMS") ? BenchItemPage(LargestPage) : BenchHelpPage(LargestPage);
    BenchPage(PageSizes[0]);
    int rounds = 9;
    const bool instrument = std::getenv("PROBE_CALLGRIND") != nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "--") {
            if (i + 1 < argc) rounds = std::max(1, std::atoi(argv[i + 1]));
            break;
        }
        if (step == "plain")
            BuildMs(plain, false);
        else if (step == "help")
            BuildMs(help, false);
        else if (step == "again") {
            std::unique_ptr<TScrivet> box = MakeBenchBox(plain);
            box->SetContents();
            Application->ProcessMessages();
            box->SetContents();
        } else if (step == "qlabel") {
            auto parent = std::make_unique<QWidget>();
            parent->resize(BoxWidth, BoxHeight);
            PlaceQLabels(*parent, plain);
            QCoreApplication::sendPostedEvents();
            parent.reset();
            malloc_trim(0);
        } else if (step == "trim")
            malloc_trim(0);
        std::printf("after %s\n", step.c_str());
    }
    DescribeFreeLists("before");
    std::vector<double> p, h;
    const char* order = std::getenv("PROBE_ORDER");
    if (order && std::strcmp(order, "blocks") == 0) {
        for (int r = 0; r < rounds; ++r) p.push_back(BuildMs(plain, instrument));
        DescribeFreeLists("between");
        for (int r = 0; r < rounds; ++r) h.push_back(BuildMs(help, instrument));
    } else {
        for (int r = 0; r < rounds; ++r) {
            p.push_back(BuildMs(plain, instrument));
            h.push_back(BuildMs(help, instrument));
        }
    }
    DescribeFreeLists("after");
    std::printf("faults a pass: plain %ld, help %ld\n", faults[0] / rounds, faults[1] / rounds);
    std::printf("plain %.3f ms, help %.3f ms, help/plain %.3f\n", Median(p), Median(h), Median(h) / Median(p));
    return 0;
}
