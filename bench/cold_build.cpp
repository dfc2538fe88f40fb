#include "bench/cold_build.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

std::optional<double> Median(std::vector<double> values)
{
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
}  // namespace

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
    std::printf("%.9f %.9f %ld\n", boxSeconds, pageSeconds, MinorFaults() - faultsBefore);
}

TColdBuild MeasureColdBuild(int runs)
{
    std::vector<double> boxes;
    std::vector<double> pages;
    std::vector<double> faults;
    // Read here: in the shell that popen starts, /proc/self names the shell.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + exe + "' " + ColdBuildFlag;
    for (int i = 0; i < runs; ++i) {
        FILE* child = popen(command.c_str(), "r");
        if (!child) break;
        double box = 0;
        double page = 0;
        double pageFaults = 0;
        const bool read = std::fscanf(child, "%lf %lf %lf", &box, &page, &pageFaults) == 3;
        if (pclose(child) != 0 || !read) continue;
        boxes.push_back(box);
        pages.push_back(page);
        faults.push_back(pageFaults);
    }
    return {static_cast<int>(pages.size()), Median(boxes), Median(pages), Median(faults)};
}
