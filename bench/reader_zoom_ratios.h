#pragma once
// The rows of the ratio table for a screen reader on the long page and for a
// zoom step, each against building the page.
#include <cstdio>

#include "bench/ratio_reporter.h"

void PrintReaderZoomRatios(std::FILE* out, const TRatioReporter& times);
