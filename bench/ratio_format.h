#pragma once
// How the ratio table writes its numbers and its targets.
#include <cstdio>
#include <optional>
#include <string>

std::string Format(std::optional<double> value);
// a / b; none when either is missing or b is not positive.
std::optional<double> Ratio(std::optional<double> a, std::optional<double> b);
// One target line: what, the threshold (at least or at most), the value, the verdict.
void Target(std::FILE* out, const char* what, bool atLeast, double threshold, std::optional<double> value);
