#pragma once
// The caret browsing rows of the ratio table.
#include <cstdio>

#include "bench/ratio_reporter.h"

void PrintCaretRatios(std::FILE* out, const TRatioReporter& times);
