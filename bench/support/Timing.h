#pragma once
#include <chrono>
#include <vector>

namespace kg::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds in a duration.
double Ms(Clock::duration d);

// The sample at fraction `p` (0 to 1) of the sorted samples, by nearest rank: 0.5 the median,
// 0.99 the 99th percentile, 1 the largest.
double Percentile(std::vector<double> samples, double p);

// Prints "  WHAT  median X ms   p99 Y ms", the line of a frame-time figure.
void PrintMedianAndP99(const char* what, const std::vector<double>& ms);

}  // namespace kg::bench
