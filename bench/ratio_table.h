#pragma once
// The short table printed after the benchmarks: every comparison as a ratio to
// the box, the targets with their thresholds, memory per word.
#include <cstdio>

#include "bench/layout_check.h"
#include "bench/memory_use.h"
#include "bench/ratio_reporter.h"

void PrintRatioTable(std::FILE* out, const TRatioReporter& times, const TMemoryUse& memory, const TLayoutCheck& check);
