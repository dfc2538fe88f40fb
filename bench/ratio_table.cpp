/*
 * Prints the closing report of a benchmark run to one stream. Times are looked up by benchmark
 * name and page size and divided by Scrivet's own build time, first as a table over the page
 * sizes, then as targets with thresholds. Memory per word, the cost of a first build and a check
 * of the layouts follow, and the remaining sections are left to other printers given the same
 * stream and times. A time that was not measured travels as an empty optional through Ratio to
 * Format and Target, so a partial run still prints the whole report.
 */
#include "bench/ratio_table.h"

#include <string>

#include "bench/bench_page.h"
#include "bench/help_page_ratios.h"
#include "bench/script_page_ratios.h"
#include "bench/item_ratios.h"
#include "bench/caret_ratios.h"
#include "bench/reader_zoom_ratios.h"
#include "bench/reading_ratios.h"
#include "bench/ratio_format.h"
#include <scrivet/component/items/wordlabel.h>

using namespace scrivet;


// The names looked up here must equal the registered benchmark names. A renamed benchmark still
// compiles, but its time is then reported as missing.
void PrintRatioTable(std::FILE* out, const TRatioReporter& times, const TMemoryUse& memory, const TLayoutCheck& check)
{
    auto time = [&](const char* name, int words) { return times.Seconds(name, words); };
    // The base of nearly every comparison: one full build of the plain page at that size.
    auto scrivet = [&](int words) { return time("Scrivet_SetContents", words); };

    std::fprintf(out, "\nBuilding the page, as a ratio to Scrivet's SetContents (medians of one run)\n");
    std::fprintf(out, "  %-34s", "words");
    for (int words : PageSizes) std::fprintf(out, "%10d", words);
    std::fprintf(out, "\n");
    // Label and benchmark name. The first row divides Scrivet by itself, so it reads as 1 at each
    // size that ran.
    const std::pair<const char*, const char*> rows[] = {
        {"Scrivet SetContents", "Scrivet_SetContents"},
        {"lower bound: measuring only", "LowerBound_Measure"},
        {"QTextDocument laying out HTML", "QTextDocument_Layout"},
        {"FLTK help view laying out HTML", "FLTK_HelpView"},
        {"one QLabel per word", "QLabel_PerWord"},
    };
    for (const auto& [label, name] : rows) {
        std::fprintf(out, "  %-34s", label);
        // The row's time is on top, so 30 ms against Scrivet's 10 ms gives 3, and more than 1
        // means slower than Scrivet. The string from Format lives until the fprintf call ends,
        // which keeps c_str() valid.
        for (int words : PageSizes) std::fprintf(out, "%10s", Format(Ratio(time(name, words), scrivet(words))).c_str());
        std::fprintf(out, "\n");
    }

    const int small = PageSizes[0];
    const int large = LargestPage;
    std::fprintf(out, "\nTargets (%d words unless said)                   threshold    value\n", large);
    // With true the threshold is a minimum. A help view at 60 ms against 10 ms gives 6, which
    // meets 5.
    Target(out, "FLTK help view / Scrivet", true, 5, Ratio(time("FLTK_HelpView", large), scrivet(large)));
    Target(out, "QTextDocument / Scrivet", true, 15, Ratio(time("QTextDocument_Layout", large), scrivet(large)));
    // Here Scrivet is on top, so a smaller ratio is better and the threshold becomes a maximum.
    Target(out, "Scrivet / lower bound", false, 2.5, Ratio(scrivet(large), time("LowerBound_Measure", large)));
    // A hundred times the words at a steady cost per word gives 100, so 110 leaves a tenth for
    // growth beyond that.
    Target(out, "Scrivet 100k words / 1k words", false, 110, Ratio(scrivet(large), scrivet(small)));
    Target(out, "second SetContents / first", false, 1,
           Ratio(time("Scrivet_SetContentsAgain", large), scrivet(large)));
    // Both pages show the same words, so this and the next two ratios stay near 1 unless the cost
    // grows with the length of the page.
    Target(out, "paint the visible area, 100k / 1k words", false, 1.5,
           Ratio(time("Scrivet_Paint", large), time("Scrivet_Paint", small)));
    Target(out, "hit-test a point, 100k / 1k words", false, 1.5,
           Ratio(time("Scrivet_HitTest", large), time("Scrivet_HitTest", small)));
    Target(out, "scroll a line and paint, 100k / 1k words", false, 1.5,
           Ratio(time("Scrivet_ScrollAndPaint", large), time("Scrivet_ScrollAndPaint", small)));
    // This value and the next are bytes per word, not ratios.
    Target(out, "bytes per word after SetContents (whole heap)", false, 100, memory.scrivet.heap);
    Target(out, "the same, the kept markup included", false, 80, memory.scrivetWithMarkup.heap);
    Target(out, "first build in a fresh process / warm, page", false, 1.5, Ratio(time("Scrivet_FirstBuild", large), scrivet(large)));
    const std::optional<double> cold = time("Scrivet_FirstBuild", large);
    const std::optional<double> faultFloor = times.Counter("Scrivet_FirstBuild", large, "fault_ms");
    // What a first build costs beyond a warm one, over the cost of the page faults alone. The
    // counter is in milliseconds and is brought to seconds first: 50 ms cold, 20 ms warm and 28 ms
    // of faults give 0.030 / 0.028, about 1.07. Both times are tested before they are
    // dereferenced, since reading an empty optional is undefined.
    Target(out, "(first build - warm) / faulting its pages in", false, 1.15,
           Ratio(cold && scrivet(large) ? std::optional(*cold - *scrivet(large)) : std::nullopt,
                 faultFloor ? std::optional(*faultFloor / 1e3) : std::nullopt));
    Target(out, "help page / plain page", false, 1.10,
           Ratio(time("Scrivet_SetContentsHelpPage", large), scrivet(large)));
    Target(out, "help page with pictures and tables / plain page", false, 1.15,
           Ratio(time("Scrivet_SetContentsItemPage", large), scrivet(large)));
    // Taken on the short page, where a fixed cost per pass weighs more against the build.
    Target(out, "1k words, no settings file / with one", false, 1.5,
           Ratio(time("Scrivet_SetContentsNoSettings", small), time("Scrivet_SetContentsWithSettings", small)));
    std::fprintf(out, "\nBytes per word, %d words            operator new   whole heap\n", memory.wordCount);
    const std::pair<const char*, TBytesPerWord> uses[] = {
        {"Scrivet after SetContents", memory.scrivet},
        {"the same with its kept markup", memory.scrivetWithMarkup},
        {"Scrivet after the first paint", memory.scrivetShown},
        {"one QLabel per word", memory.qlabel},
    };
    for (const auto& [label, use] : uses)
        std::fprintf(out, "  %-34s %12.0f %12.0f\n", label, use.counted, use.heap);
    // This row appears only when the help view was measured.
    if (memory.helpView)
        std::fprintf(out, "  %-34s %12.0f %12.0f\n", "FLTK help view", memory.helpView->counted,
                     memory.helpView->heap);
    // The size of the object alone, without what it holds on the heap.
    std::fprintf(out, "  (a TSILabel object itself is %zu bytes)\n", sizeof(TSILabel));

    // Seconds to milliseconds, with none staying none: 0.012 becomes 12.
    auto millis = [](std::optional<double> seconds) { return Format(seconds ? std::optional(*seconds * 1e3) : seconds); };
    // The counters box_ms and fault_ms are in milliseconds already and go straight to Format; only
    // the times pass through millis.
    std::fprintf(out,
                 "\nFirst build of the %d-word page in a fresh process (medians): box %s ms, page %s ms"
                 " (%s page faults; as many fresh pages faulted in alone: %s ms); warm page %s ms\n",
                 large, Format(times.Counter("Scrivet_FirstBuild", large, "box_ms")).c_str(),
                 millis(time("Scrivet_FirstBuild", large)).c_str(),
                 Format(times.Counter("Scrivet_FirstBuild", large, "page_faults")).c_str(),
                 Format(faultFloor).c_str(), millis(scrivet(large)).c_str());

    // The times compare like with like only if the layouts break their lines alike. One differing
    // position of the last word is enough to report that the flows differ.
    std::fprintf(out, "\nTop of the last word, %d words: Scrivet %d, lower bound %d, QLabel %d (%s)\n",
                 check.wordCount, check.scrivet, check.lowerBound, check.qlabel,
                 check.scrivet == check.lowerBound && check.scrivet == check.qlabel ? "same flow"
                                                                                     : "flows differ");
    PrintItemRatios(out, times);
    PrintHelpPageRatios(out, times);
    PrintScriptPageRatios(out, times);
    PrintReadingRatios(out, times);
    PrintReaderZoomRatios(out, times);
    PrintCaretRatios(out, times);
}
