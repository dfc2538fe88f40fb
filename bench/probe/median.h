#pragma once

#include <algorithm>
#include <vector>

// The middle of a probe's timed rounds, which passes over the rounds a busy
// machine slowed.
inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
