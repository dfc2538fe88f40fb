/*
 * Stores the time and counters of each usable run under a "name/arg" key while the normal console
 * output goes on, so that the lookups can rebuild the same key later. Lookups made before
 * ReportRuns has seen a run find nothing.
 */
#include "bench/ratio_reporter.h"

void TRatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // A repeated benchmark counts through its median alone; one without repetitions has no
        // aggregate, so its single run stands in.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single) continue;
        const std::string key = run.run_name.function_name + "/" + run.run_name.args;
        // The adjusted time is in the run's own unit: 250 in milliseconds is divided by 1000 and
        // stored as 0.25 seconds.
        seconds_[key] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters) counters_[key + ":" + counter] = value.value;
    }
}

std::optional<double> TRatioReporter::Seconds(const std::string& name, int arg) const
{
    auto it = seconds_.find(name + "/" + std::to_string(arg));
    if (it == seconds_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> TRatioReporter::Counter(const std::string& name, int arg, const std::string& counter) const
{
    auto it = counters_.find(name + "/" + std::to_string(arg) + ":" + counter);
    if (it == counters_.end()) return std::nullopt;
    return it->second;
}
