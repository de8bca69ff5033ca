/*
 * Turns clock durations and lists of frame times into the figures the benchmarks print.
 */
#include "support/Timing.h"

#include <algorithm>
#include <cstdio>

namespace kg::bench {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the samples by value, so sorting leaves the caller's order alone.
double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Adding 0.5 rounds to the nearest index: 600 samples at 0.99 give 593.51, so index 593.
    const size_t i = std::min(samples.size() - 1, static_cast<size_t>(p * (samples.size() - 1) + 0.5));
    return samples[i];
}

void PrintMedianAndP99(const char* what, const std::vector<double>& ms) {
    std::printf("  %-28s median %6.2f ms   p99 %6.2f ms\n", what, Percentile(ms, 0.5), Percentile(ms, 0.99));
}

}  // namespace kg::bench
