#include "bench/cold_build.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/bench_page.h"

using namespace scrivet;

namespace {
long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TFreshRun {
    double box = 0;
    double page = 0;
    double faults = 0;
    double faultFloor = 0;
};

// Seconds to fault in that many fresh pages of memory, each written once, as
// the page's first build meets the pool's and the heap's fresh memory.
double FaultInSeconds(long pages)
{
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = static_cast<std::size_t>(std::max(pages, 1L)) * pageSize;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return 0;
    // Small pages, as the pool asks for its blocks.
    madvise(mapped, bytes, MADV_NOHUGEPAGE);
    auto* memory = static_cast<volatile char*>(mapped);
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at < bytes; at += pageSize) memory[at] = 1;
    const double seconds = SecondsSince(start);
    munmap(mapped, bytes);
    return seconds;
}

bool RunFreshProcess(TFreshRun& run)
{
    // Read here: in the shell that popen starts, /proc/self names the shell.
    static const std::string command =
        "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + ColdBuildFlag;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    const bool read = std::fscanf(child, "%lf %lf %lf %lf", &run.box, &run.page, &run.faults, &run.faultFloor) == 4;
    return pclose(child) == 0 && read;
}

void Scrivet_FirstBuild(benchmark::State& state)
{
    double box = 0;
    double faults = 0;
    double faultFloor = 0;
    for (auto _ : state) {
        TFreshRun run;
        if (!RunFreshProcess(run)) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        state.SetIterationTime(run.page);
        box += run.box;
        faults += run.faults;
        faultFloor += run.faultFloor;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["box_ms"] = box * 1e3 / runs;
    state.counters["page_faults"] = faults / runs;
    state.counters["fault_ms"] = faultFloor * 1e3 / runs;
}
}  // namespace

// One process a repetition, so the median of the repetitions passes over the
// runs that a busy machine slowed.
BENCHMARK(Scrivet_FirstBuild)->Arg(LargestPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void RunColdBuild()
{
    const TBenchPage& page = BenchPage(LargestPage);
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    const double boxSeconds = SecondsSince(start);
    const long faultsBefore = MinorFaults();
    const auto pageStart = std::chrono::steady_clock::now();
    box->SetContents();
    const double pageSeconds = SecondsSince(pageStart);
    const long faults = MinorFaults() - faultsBefore;
    std::printf("%.9f %.9f %ld %.9f\n", boxSeconds, pageSeconds, faults, FaultInSeconds(faults));
}
