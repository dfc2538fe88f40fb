/*
 * Prints the keyboard reading targets: two are absolute times on the longest page, the third
 * compares that page with the shortest.
 */
#include "bench/reading_ratios.h"

#include "bench/bench_page.h"
#include "bench/ratio_format.h"

void PrintReadingRatios(std::FILE* out, const TRatioReporter& times)
{
    auto time = [&](const char* name, int words) { return times.Seconds(name, words); };
    // Target compares plain numbers, so the value must be in the threshold's unit: 0.004 seconds
    // becomes 4 against a limit of 5.
    auto milliseconds = [](std::optional<double> seconds) {
        return seconds ? std::optional<double>(*seconds * 1e3) : std::nullopt;
    };
    std::fprintf(out, "\nReading from the keyboard (%d words)                threshold    value\n", LargestPage);
    Target(out, "find a phrase near the end, ms", false, 5, milliseconds(time("Scrivet_FindNearTheEnd", LargestPage)));
    Target(out, "select all and copy, ms", false, 250, milliseconds(time("Scrivet_SelectAllAndCopy", LargestPage)));
    // A cost that does not depend on page length gives a ratio near 1.
    Target(out, "a key scrolls a page and paints, 100k / 1k words", false, 1.5,
           Ratio(time("Scrivet_KeyScrollAndPaint", LargestPage), time("Scrivet_KeyScrollAndPaint", PageSizes[0])));
}
