/*
 * Runs the bench's own executable again as a child process and reads its measurements through a
 * pipe. RunColdBuild is the child's side and prints three numbers on one line; RunFreshProcess is
 * the parent's side and parses them, so the order and format must agree in both. The benchmark
 * reports the child's page time as its own.
 */
#include "bench/cold_build.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/resource.h>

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
};

bool RunFreshProcess(TFreshRun& run)
{
    // Read here: in the shell that popen starts, /proc/self names the shell.
    static const std::string command =
        "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + ColdBuildFlag;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    const bool read = std::fscanf(child, "%lf %lf %lf", &run.box, &run.page, &run.faults) == 3;
    // pclose comes first in the condition so that the child is waited for even when reading
    // failed. Success takes both exit status 0 and three parsed numbers.
    return pclose(child) == 0 && read;
}

void Scrivet_FirstBuild(benchmark::State& state)
{
    double box = 0;
    double faults = 0;
    for (auto _ : state) {
        TFreshRun run;
        if (!RunFreshProcess(run)) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        // The time is the one the child measured; the parent's own clock would include starting
        // the process.
        state.SetIterationTime(run.page);
        box += run.box;
        faults += run.faults;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["box_ms"] = box * 1e3 / runs;
    state.counters["page_faults"] = faults / runs;
}
}  // namespace

// One process a repetition, so the median of the repetitions passes over the
// runs that a busy machine slowed.
BENCHMARK(Scrivet_FirstBuild)->Arg(LargestPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void RunColdBuild()
{
    // The page is generated before the first clock starts, so its cost falls in neither time.
    const TBenchPage& page = BenchPage(LargestPage);
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    const double boxSeconds = SecondsSince(start);
    // Read before the page clock starts, and again after it has been read, so neither getrusage
    // call is timed.
    const long faultsBefore = MinorFaults();
    const auto pageStart = std::chrono::steady_clock::now();
    box->SetContents();
    const double pageSeconds = SecondsSince(pageStart);
    std::printf("%.9f %.9f %ld\n", boxSeconds, pageSeconds, MinorFaults() - faultsBefore);
}
