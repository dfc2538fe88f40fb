#pragma once
// What every benchmark shares: the pages, the box as the demo form holds it,
// and its font.
#include <memory>
#include <string>
#include <vector>

#include "bench/page_generator.h"
#include "component/scrivet.h"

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

// The demo form's font: Height -13, name "System" (no such face here, so the
// default face is drawn).
TFont PageFont();

// A shown box of the demo's size with the page's markup in Lines, its pending
// events handled; SetContents is not called.
std::unique_ptr<TScrivet> MakeBenchBox(const TBenchPage& page);

// Where a new box of the demo's width starts its lines, how far it moves down
// for each, and where it wraps a word (Width less FIndent less LeftMargin less 10).
struct TPageGeometry {
    int indent = 0;
    int top = 0;
    int lineHeight = 0;
    int wrapLimit = 0;
};
const TPageGeometry& PageGeometry();
