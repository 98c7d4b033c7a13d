#pragma once

// What every benchmark here reports its figures with.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// Processor time of the whole process, all its threads, in milliseconds.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One line of a report: the name, then the median [min..max] of the runs.
inline void printSpread(const char* name, const std::vector<double>& values)
{
    std::printf("  %-30s %8.3f [%.3f..%.3f]\n", name, median(values),
                *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()));
}
