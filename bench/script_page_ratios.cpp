/*
 * Prints two targets for the largest page: the build times of the Chinese and the Arabic page,
 * each over the plain page's.
 */
#include "bench/script_page_ratios.h"

#include "bench/bench_page.h"
#include "bench/ratio_format.h"

void PrintScriptPageRatios(std::FILE* out, const TRatioReporter& times)
{
    // The script benchmarks are registered at this size alone.
    const int large = LargestPage;
    const auto time = [&](const char* name) { return times.Seconds(name, large); };
    std::fprintf(out, "\nPages in other scripts (%d words)                  threshold    value\n", large);
    // At most 3: a plain page of 20 ms allows 60 ms.
    Target(out, "Chinese page / plain page, SetContents", false, 3,
           Ratio(time("Scrivet_SetContentsChinese"), time("Scrivet_SetContents")));
    Target(out, "Arabic page / plain page, SetContents", false, 3,
           Ratio(time("Scrivet_SetContentsArabic"), time("Scrivet_SetContents")));
}
