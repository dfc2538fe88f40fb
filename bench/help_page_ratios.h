#pragma once
// The rows of the ratio table for the help page: the plain page's words with
// entry points, icons, hidden texts, rules and frames.
#include <cstdio>

#include "bench/ratio_reporter.h"

void PrintHelpPageRatios(std::FILE* out, const TRatioReporter& times);
