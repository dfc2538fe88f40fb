#pragma once
// The console output of Google Benchmark, keeping each benchmark's time per
// iteration (the median when repeated) for the ratio table.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration of name/arg; none when it did not run.
    std::optional<double> Seconds(const std::string& name, int arg) const;
    // A user counter of name/arg, as the median run reports it.
    std::optional<double> Counter(const std::string& name, int arg, const std::string& counter) const;

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> counters_;
};
