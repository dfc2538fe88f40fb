/*
 * Prints the caret rows, each a quotient of two times that the reporter collected, so the
 * benchmarks must have run first.
 */
#include "bench/caret_ratios.h"

#include "bench/bench_page.h"
#include "bench/ratio_format.h"

void PrintCaretRatios(std::FILE* out, const TRatioReporter& times)
{
    auto time = [&](const char* name, int words) { return times.Seconds(name, words); };
    // Times of 30 and 20 microseconds on the long and short page give 1.5; a cost independent of
    // page length gives about 1.
    auto longToShort = [&](const char* name) { return Ratio(time(name, LargestPage), time(name, PageSizes[0])); };
    std::fprintf(out, "\nCaret browsing (%d words)                          threshold    value\n", LargestPage);
    Target(out, "a caret move and its paint, 100k / 1k words", false, 1.5, longToShort("Scrivet_CaretMove"));
    Target(out, "a Shift+arrow and its paint, 100k / 1k words", false, 1.5, longToShort("Scrivet_ShiftArrow"));
    Target(out, "the help page's reader text / its SetContents", false, 3,
           Ratio(time("Scrivet_ReaderTextHelpPage", LargestPage), time("Scrivet_SetContentsHelpPage", LargestPage)));
}
