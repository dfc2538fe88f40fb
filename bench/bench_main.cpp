// Measures memory, runs the benchmarks, then prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_page.h"
#include "bench/cold_build.h"
#include "bench/help_view_peer.h"
#include "bench/layout_check.h"
#include "bench/memory_use.h"
#include "bench/ratio_reporter.h"
#include "bench/ratio_table.h"
#include <scrivet/platform/core/application.h>

using namespace scrivet;

namespace {
bool HasFlag(const std::vector<char*>& args, const char* flag)
{
    for (const char* arg : args)
        if (arg && std::strncmp(arg, flag, std::strlen(flag)) == 0) return true;
    return false;
}

// Takes our own flag out of the arguments, so Google Benchmark does not see it.
bool TakeFlag(std::vector<char*>& args, const char* flag)
{
    auto it = std::find_if(args.begin(), args.end(), [&](const char* arg) { return std::strcmp(arg, flag) == 0; });
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<char*> args(argv, argv + argc);
    // For profiling one benchmark: no memory measurement, no table.
    const bool timesOnly = TakeFlag(args, "--times_only");
    const bool coldBuild = TakeFlag(args, ColdBuildFlag);
    // Medians need repetitions; a flag given on the command line wins.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregatesOnly = "--benchmark_display_aggregates_only=true";
    if (!HasFlag(args, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!HasFlag(args, "--benchmark_display_aggregates_only")) args.push_back(aggregatesOnly.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    TApplication app(count, args.data());
    if (coldBuild) {
        RunColdBuild();
        return 0;
    }
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    // Memory first, while nothing the benchmarks built and freed is still kept
    // for reuse by an allocator, which would hide what a page really takes.
    TMemoryUse memory;
    if (!timesOnly) {
        memory = MeasureMemoryUse(LargestPage);
        memory.helpView = HelpViewBytesPerWord(LargestPage);
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!timesOnly) PrintRatioTable(stdout, reporter, memory, CheckLayouts(PageSizes[0]));
    benchmark::Shutdown();
    return 0;
}
