#pragma once
// The rows of the ratio table for reading a page from the keyboard.
#include <cstdio>

#include "bench/ratio_reporter.h"

void PrintReadingRatios(std::FILE* out, const TRatioReporter& times);
