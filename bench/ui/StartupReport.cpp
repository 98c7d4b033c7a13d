/*
 * Takes the resident size from the process's /proc status and sends it as one decimal line.
 */
#include "StartupReport.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // strtol skips the padding and stops at the unit: "VmRSS:    5120 kB" gives 5120.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    // Without /proc or a VmRSS line, "-1" is what gets written.
    return -1;
}

} // namespace

void reportFirstPaint()
{
    const char* fd = std::getenv("KORAMUND_BENCH_FD");
    if (!fd)
        return;
    const std::string line = std::to_string(residentKilobytes()) + "\n";
    [[maybe_unused]] auto written = ::write(std::atoi(fd), line.data(), line.size());
}
