#include "bench/cold_build.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_page.h"

using namespace scrivet;

namespace {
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
    const auto pageStart = std::chrono::steady_clock::now();
    box->SetContents();
    const double pageSeconds = SecondsSince(pageStart);
    std::printf("%.9f %.9f\n", boxSeconds, pageSeconds);
}

TColdBuild MeasureColdBuild(int runs)
{
    std::vector<double> boxes;
    std::vector<double> pages;
    // Read here: in the shell that popen starts, /proc/self names the shell.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + exe + "' " + ColdBuildFlag;
    for (int i = 0; i < runs; ++i) {
        FILE* child = popen(command.c_str(), "r");
        if (!child) break;
        double box = 0;
        double page = 0;
        const bool read = std::fscanf(child, "%lf %lf", &box, &page) == 2;
        if (pclose(child) != 0 || !read) continue;
        boxes.push_back(box);
        pages.push_back(page);
    }
    return {static_cast<int>(pages.size()), Median(boxes), Median(pages)};
}
