// koramund-cli search --midi-in on a Standard MIDI File of 21 million Note
// Ons (63 MB, just under the largest file the program reads), against the
// floor of reading the same file whole (cli_floor read): wall time,
// processor time and peak memory, the median and range of interleaved runs.
// Half the file again shows how each grows.
//   midi_in_bench [KORAMUND_CLI [ROUNDS]]   (default: the koramund-cli built here, 7)
#include "BenchTiming.h"
#include "ProcessRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One track of count Note Ons under running status: three bytes each.
void writeMidiFile(const std::string& path, std::size_t count)
{
    std::string track;
    track.reserve(count * 3 + 8);
    track += '\0';
    track += '\x90';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            track += '\0';
        track += char(36 + i % 48);
        track += char(1 + i % 126);
    }
    track += std::string("\0\xFF\x2F\0", 4);
    std::ofstream out(path, std::ios::binary);
    out.write("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18);
    const std::uint32_t size = std::uint32_t(track.size());
    const char length[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    out.write(length, 4);
    out.write(track.data(), std::streamsize(track.size()));
}

struct Figures {
    std::vector<double> wall, cpu, peak;
    void add(const Timing& t)
    {
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
        peak.push_back(t.peakMb);
    }
};

void printRange(const char* what, std::vector<double> ours, std::vector<double> floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i)
        ratios.push_back(ours[i] / floor[i]);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  %-10s %10.1f %10.1f   ratio %5.2f (%.2f to %.2f)\n", what, median(ours), median(floor),
                median(ratios), *low, *high);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string cli = argc > 1 ? argv[1] : KORAMUND_CLI;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    char scratchTemplate[] = "/tmp/midi-in-bench-XXXXXX";
    const std::string scratch = mkdtemp(scratchTemplate);
    const std::string base = scratch + "/base";

    std::printf("koramund-cli: %s\nmedians of %d interleaved runs (range of the ratios)\n", cli.c_str(), rounds);
    for (const std::size_t notes : {std::size_t(10'500'000), std::size_t(21'000'000)}) {
        const std::string file = scratch + "/notes.mid";
        writeMidiFile(file, notes);
        const std::vector<std::string> ours = {cli, "--base-dir", base, "search", "--scales", "--midi-in", file};
        const std::vector<std::string> floor = {CLI_FLOOR, base, "read", file};
        if (runOnce(ours).status != 0 || runOnce(floor).status != 0) {
            std::fprintf(stderr, "a run failed: %s\n", file.c_str());
            return 1;
        }
        Figures us, them;
        for (int round = 0; round < rounds; ++round) {
            us.add(runOnce(ours));
            them.add(runOnce(floor));
        }
        std::printf("%zu Note Ons, %.1f MB       search    read floor\n", notes,
                    double(std::filesystem::file_size(file)) / 1e6);
        printRange("wall ms", us.wall, them.wall);
        printRange("cpu ms", us.cpu, them.cpu);
        printRange("peak MB", us.peak, them.peak);
    }
    std::printf("floor: cli_floor read, the start-up and the file read whole on koramund_core alone\n");
    std::filesystem::remove_all(scratch);
    return 0;
}
