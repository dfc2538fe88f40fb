#pragma once
// The layouts the content pass is compared with, kept apart from the timing
// so the memory report can build them too.
#include <QFont>
#include <array>

#include "bench/bench_page.h"

class QWidget;

// Advances of the 256 single-byte characters in one font.
using TAdvanceTable = std::array<int, 256>;

struct TAdvanceTables {
    TAdvanceTable normal;
    TAdvanceTable bold;
};

// Built once, from TextWidth of each character in the page font and its bold.
const TAdvanceTables& PageAdvanceTables();

// Flows the page's words as the content pass does, from the tables alone, and
// returns the top of the last word.
int MeasurePage(const TBenchPage& page, const TAdvanceTables& tables);

// The page font as Qt names it: the default face at the same pixel size.
QFont PageQFont(bool bold);

// One QLabel per word in parent, sized to its text and moved where the content
// pass would put the word; returns the top of the last one.
int PlaceQLabels(QWidget& parent, const TBenchPage& page);
