/*
 * Prints the accessibility and zoom targets for the longest page; two are ratios to SetContents on
 * that page and one is a plain time, and a benchmark that did not run leaves its line at "not
 * run".
 */
#include "bench/reader_zoom_ratios.h"

#include "bench/bench_page.h"
#include "bench/ratio_format.h"

void PrintReaderZoomRatios(std::FILE* out, const TRatioReporter& times)
{
    auto time = [&](const char* name) { return times.Seconds(name, LargestPage); };
    const std::optional<double> build = time("Scrivet_SetContents");
    const std::optional<double> rect = time("Scrivet_AccessibleWordRect");
    std::fprintf(out, "\nA screen reader and zoom (%d words)               threshold    value\n", LargestPage);
    Target(out, "the page's accessible text / SetContents", false, 3, Ratio(time("Scrivet_AccessibleText"), build));
    // Seconds become microseconds: 0.00003 is compared as 30.
    Target(out, "one word's rectangle, microseconds", false, 50, rect ? std::optional(*rect * 1e6) : rect);
    Target(out, "a zoom step / SetContents", false, 1.5, Ratio(time("Scrivet_ZoomStep"), build));
}
