/*
 * Flows one page through the box, the measured advances and the labels, and gathers where each
 * puts the last word.
 */
#include "bench/layout_check.h"

#include <QWidget>

#include "bench/bench_page.h"
#include "bench/content_layouts.h"

using namespace scrivet;

TLayoutCheck CheckLayouts(int wordCount)
{
    const TBenchPage& page = BenchPage(wordCount);
    TLayoutCheck check;
    check.wordCount = wordCount;
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    box->SetContents();
    // The last control stands for the last word; a box without controls leaves 0.
    if (box->ControlCount() > 0) check.scrivet = box->Controls(box->ControlCount() - 1)->Top();
    check.lowerBound = MeasurePage(page, PageAdvanceTables());
    QWidget parent;
    check.qlabel = PlaceQLabels(parent, page);
    return check;
}
