/*
 * Looks up the measured times by benchmark name and word count and prints them as table rows
 * against fixed thresholds. Two rows compare the largest page with the smallest; the two click
 * rows give the largest page's time alone.
 */
#include "bench/help_page_ratios.h"

#include "bench/bench_page.h"
#include "bench/ratio_format.h"

using namespace scrivet;

void PrintHelpPageRatios(std::FILE* out, const TRatioReporter& times)
{
    const int small = PageSizes[0];
    const int large = LargestPage;
    auto time = [&](const char* name, int words) { return times.Seconds(name, words); };
    auto micros = [&](const char* name) {
        std::optional<double> seconds = time(name, large);
        // Seconds become microseconds, 0.002 giving 2000. A time that was not measured stays empty
        // instead of reading as zero.
        return seconds ? std::optional<double>(*seconds * 1e6) : std::nullopt;
    };
    std::fprintf(out, "\nThe help page (%d words with its items)          threshold    value\n", large);
    Target(out, "paint the visible area, 100k / 1k words", false, 1.5,
           Ratio(time("Scrivet_PaintHelpPage", large), time("Scrivet_PaintHelpPage", small)));
    Target(out, "hit-test a point, 100k / 1k words", false, 1.5,
           Ratio(time("Scrivet_HitTestHelpPage", large), time("Scrivet_HitTestHelpPage", small)));
    Target(out, "click an entry marker, microseconds", false, 16000, micros("Scrivet_ClickEntryPoint"));
    Target(out, "click a hidden-text icon, microseconds", false, 16000, micros("Scrivet_ClickHiddenIcon"));
}
