#pragma once
// Pages in scripts other than Latin for the benchmarks, made by the same fixed
// generator as the plain page.
#include "bench/bench_page.h"

enum class TScript { Chinese, Arabic };

// Chinese: wordCount runs of 2 to 12 ideographs, a space after every third
// run (the runs between join into one), 7 runs a line, so that no line reaches
// the 255-byte cut. Arabic: wordCount words of 2 to 10 letters, 12 a line.
// Each takes its runs or words from a vocabulary of 1,000, as the plain page does.
// Built once per script and size.
const TBenchPage& ScriptPage(TScript script, int wordCount);
