#pragma once
// QTextDocument laying out HTML at the page's width: the side of each
// comparison that the content pass is held against.
#include <QString>
#include <benchmark/benchmark.h>

// Each iteration lays out html in a new document; freeing the previous one is
// not timed.
void TimeHtmlLayout(benchmark::State& state, const QString& html);
