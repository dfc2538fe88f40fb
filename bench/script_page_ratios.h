#pragma once
// The rows of the ratio table for the pages in other scripts: each against
// the plain page of the same number of words.
#include <cstdio>

#include "bench/ratio_reporter.h"

void PrintScriptPageRatios(std::FILE* out, const TRatioReporter& times);
