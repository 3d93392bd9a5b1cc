// What the benchmarks read, apart from the library's own timer.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

// Starts when it is made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    // Of all threads together: a renderer without a graphics card has one for each core.
    double CpuSeconds() const { return static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
    std::clock_t cpuStart = std::clock();
};

inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

inline double Percentile(std::vector<double>& values, double share) {
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::nth_element(values.begin(), place, values.end());
    return *place;
}
