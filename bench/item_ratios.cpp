/*
 * Turns the times gathered by the reporter into the printed rows for tables and pictures: first
 * the ratios with their thresholds, then the cost of one item. Times are found by benchmark name
 * and item count, so both must match those registered in the item benchmarks.
 */
#include "bench/item_ratios.h"

#include "bench/ratio_format.h"

void PrintItemRatios(std::FILE* out, const TRatioReporter& times)
{
    auto time = [&](const char* name, int items) { return times.Seconds(name, items); };
    std::fprintf(out, "\nTables and pictures (%d of each to a page)           threshold    value\n", ItemCount);
    Target(out, "QTextDocument / Scrivet, the same tables", true, 1,
                Ratio(time("QTextDocument_TablePage", ItemCount), time("Scrivet_TablePage", ItemCount)));
    // Only the visible area is painted, so this shows how far the items below it still cost time.
    Target(out, "paint the visible area, 100 / 1 tables", false, 1.5,
                Ratio(time("Scrivet_TablePagePaint", ItemCount), time("Scrivet_TablePagePaint", 1)));
    Target(out, "paint the visible area, 100 / 1 pictures", false, 1.5,
                Ratio(time("Scrivet_PicturePagePaint", ItemCount), time("Scrivet_PicturePagePaint", 1)));
    auto perItem = [&](const char* what, std::optional<double> seconds) {
        // A page time of 0.05 s over 100 items prints as 500 us; a missing time is passed on as
        // none.
        std::fprintf(out, "  %-48s %10s us\n", what,
                     Format(seconds ? std::optional<double>(*seconds / ItemCount * 1e6) : std::nullopt).c_str());
    };
    perItem("Scrivet: one table of 5 x 4 with its paragraph", time("Scrivet_TablePage", ItemCount));
    perItem("QTextDocument: the same", time("QTextDocument_TablePage", ItemCount));
    perItem("Scrivet: one 640 x 480 picture (half scaled)", time("Scrivet_PicturePage", ItemCount));
}
