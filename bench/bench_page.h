#pragma once
// What every benchmark shares: the pages, the box as the demo form holds it,
// and its font.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/page_generator.h"
#include <scrivet/component/scrivet.h>

constexpr int BoxWidth = 369;
constexpr int BoxHeight = 129;
constexpr int PageSizes[] = {1000, 10000, 100000};
constexpr int LargestPage = 100000;

struct TBenchPage {
    int wordCount = 0;
    std::vector<TPageLine> lines;
    std::vector<std::string> markup;
    std::string html;
};

// Built once per size and kept for the whole run.
const TBenchPage& BenchPage(int wordCount);
// The same words with entry points, icons, hidden texts, rules and frames.
const TBenchPage& BenchHelpPage(int wordCount);
// The help page with pictures and tables too.
const TBenchPage& BenchItemPage(int wordCount);

// The demo form's font: Height -13, name "System" (no such face here, so the
// default face is drawn).
scrivet::TFont PageFont();

// A shown box of the demo's size with the page's markup in Lines, its pending
// events handled; SetContents is not called. As on the demo's form its entry
// points show, and its icons find the project's glyphs.
std::unique_ptr<scrivet::TScrivet> MakeBenchBox(const TBenchPage& page);

// SetContents of the page into a new, shown box, timed once per iteration
// (making the box and freeing the one before are not timed); the last box.
std::unique_ptr<scrivet::TScrivet> TimeSetContents(benchmark::State& state, const TBenchPage& page);

// The page built in a shown box, scrolled half way down the short page and
// painted once: the first paint after a pass builds what later paints reuse.
// The short page is the start of the long one, so both then show the same.
std::unique_ptr<scrivet::TScrivet> PageScrolledToView(const TBenchPage& page, const TBenchPage& shortPage);

// Where a new box of the demo's width starts its lines, how far it moves down
// for each, and where it wraps a word (Width less FIndent less LeftMargin less 10).
struct TPageGeometry {
    int indent = 0;
    int top = 0;
    int lineHeight = 0;
    int wrapLimit = 0;
};
const TPageGeometry& PageGeometry();
