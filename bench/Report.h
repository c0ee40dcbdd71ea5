/*
 * Times work on a steady clock, reads a process's memory from /proc, and prints figures beside
 * their targets. The usual path is TimeEach for samples, Percentile to reduce them, Print for the
 * figure, and AtLeast or AtMost for the verdict. Nothing here keeps state between calls.
 */
#pragma once

// How every benchmark measures and prints. A missed target is printed as missed; it fails nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// `share` is 0.5 for the median.
inline double Percentile(std::vector<double> samples, double share) {
    // Sorts its own copy, so the caller's samples keep their order. The index rounds down: of 21
    // samples, 0.5 gives index 10, the middle one, and 0.99 gives 19, the second largest. There
    // must be at least one sample.
    std::ranges::sort(samples);
    return samples.at(size_t(share * double(samples.size() - 1)));
}

template <class Work>
std::vector<double> TimeEach(int runs, const Work& work) {
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        milliseconds.push_back(MillisecondsSince(start));
    }
    return milliseconds;
}

inline double ResidentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // Stays 0 when the process is gone or its status has no such line.
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kibibytes;
    }
    return kibibytes;
}

inline void Print(const std::string& work, double figure, const char* unit) {
    // Three decimals below 100 and none from there on, so 3.217 but 1482.
    std::printf("%-66s %12.*f %s\n", work.c_str(), figure < 100 ? 3 : 0, figure, unit);
    std::fflush(stdout);
}

inline void PrintLatency(double median, double slowest) {
    std::printf("    latency: median %.2f ms, 99th percentile %.2f ms\n", median, slowest);
}

inline void PrintLatency(const std::vector<double>& milliseconds) {
    PrintLatency(Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.99));
}

inline void AtLeast(double target, double figure, const char* unit) {
    std::printf("    => %.2f %s; target at least %g: %s\n\n", figure, unit, target,
                figure >= target ? "met" : "MISSED");
}

inline void AtMost(double target, double figure, const char* unit) {
    std::printf("    => %.2f %s; target at most %g: %s\n\n", figure, unit, target, figure <= target ? "met" : "MISSED");
}

}  // namespace bench
