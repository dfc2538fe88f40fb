#pragma once
// The rows of the ratio table for pages of tables and pictures.
#include <cstdio>

#include "bench/ratio_reporter.h"

// Tables and pictures a page holds in these benchmarks.
constexpr int ItemCount = 100;

void PrintItemRatios(std::FILE* out, const TRatioReporter& times);
