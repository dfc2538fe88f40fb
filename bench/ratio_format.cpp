/*
 * Turns optional measurements into ratios, short numbers and target lines; a missing value is
 * carried through as "n/a" and "not run", so it never reaches a division or a comparison.
 */
#include "bench/ratio_format.h"

#include <string>

std::string Format(std::optional<double> value)
{
    if (!value) return "n/a";
    const double v = *value;
    // Keeps about three digits: 0.05 prints as 0.050, 2.5 as 2.50, 15 as 15.0 and 110 as 110.
    const char* format = v < 0.1 ? "%.3f" : v < 10 ? "%.2f" : v < 100 ? "%.1f" : "%.0f";
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b <= 0) return std::nullopt;
    return *a / *b;
}

void Target(std::FILE* out, const char* what, bool atLeast, double threshold, std::optional<double> value)
{
    const char* verdict = !value ? "not run" : (atLeast ? *value >= threshold : *value <= threshold) ? "met" : "NOT MET";
    std::fprintf(out, "  %-48s %s %-6s %8s   %s\n", what, atLeast ? ">=" : "<=", Format(threshold).c_str(),
                 Format(value).c_str(), verdict);
}
