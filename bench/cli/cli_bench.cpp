// koramund-cli's commands that draw nothing, each against the same work in a
// program linking the core alone (cli_floor), and --help against a C++
// hello world: whole processes, started in turn (interleaved), the median
// of each over the rounds, and the ratio to its floor. Then the shared
// libraries each run loads (the dynamic loader's "calling init" lines, so
// that modules loaded later count too).
//   cli_bench [KORAMUND_CLI [ROUNDS]]   (default: the koramund-cli built here, 31)
#include "BenchTiming.h"
#include "ProcessRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The shared objects the run initialises.
int librariesLoaded(const std::vector<std::string>& args, const std::string& scratch)
{
    const std::string log = scratch + "/loader.txt";
    runOnce(args, {"LD_DEBUG=libs"}, log.c_str());
    std::ifstream in(log);
    std::set<std::string> libraries;
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find("calling init: ");
        if (at != std::string::npos)
            libraries.insert(line.substr(at + std::strlen("calling init: ")));
    }
    return static_cast<int>(libraries.size());
}

struct Case {
    std::string name;
    std::vector<std::string> program; // koramund-cli's arguments
    std::vector<std::string> floor;   // the floor's whole command line
    double goal;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string cli = argc > 1 ? argv[1] : KORAMUND_CLI;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 31;
    char scratchTemplate[] = "/tmp/cli-bench-XXXXXX";
    const std::string scratch = mkdtemp(scratchTemplate);
    const std::string base = scratch + "/base";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::string floor = CLI_FLOOR;
    const std::vector<Case> cases = {
        {"keys", {"keys"}, {floor, base, "keys"}, 1.5},
        {"scales", {"scales"}, {floor, base, "scales"}, 1.5},
        {"chords --key C", {"chords", "--key", "C"}, {floor, base, "chords"}, 1.5},
        {"instruments", {"instruments"}, {floor, base, "instruments"}, 1.5},
        {"spell --key C --scale Major", {"spell", "--key", "C", "--scale", "Major"}, {floor, base, "spell"}, 1.5},
        {"search --scales (6 notes)", {"search", "--scales", "--notes", "C,D,E,F,G,A"}, {floor, base, "search"}, 1.5},
        {"--help", {"--help"}, {HELLO_WORLD}, 1.5},
    };
    const auto programLine = [&](const Case& c) {
        std::vector<std::string> line = {cli, "--base-dir", base};
        line.insert(line.end(), c.program.begin(), c.program.end());
        return line;
    };

    // The first run writes the base folder's files; every later one reads them.
    for (const Case& c : cases) {
        const int ours = runOnce(programLine(c)).status;
        const int theirs = runOnce(c.floor).status;
        if (ours != 0 || theirs != 0) {
            std::fprintf(stderr, "%s: exit status %d, floor %d\n", c.name.c_str(), ours, theirs);
            return 1;
        }
    }

    std::vector<std::vector<Timing>> ours(cases.size()), theirs(cases.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            ours[i].push_back(runOnce(programLine(cases[i])));
            theirs[i].push_back(runOnce(cases[i].floor));
        }
    }

    std::printf("koramund-cli: %s\nmedians of %d interleaved runs; wall time (processor time)\n", cli.c_str(), rounds);
    std::printf("%-30s %17s %17s %13s %5s\n", "command", "koramund-cli ms", "floor ms", "ratio (cpu)", "goal");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<double> ourWall, ourCpu, theirWall, theirCpu;
        for (const Timing& t : ours[i]) {
            ourWall.push_back(t.wallMs);
            ourCpu.push_back(t.cpuMs);
        }
        for (const Timing& t : theirs[i]) {
            theirWall.push_back(t.wallMs);
            theirCpu.push_back(t.cpuMs);
        }
        const double wall = median(ourWall), floorWall = median(theirWall);
        const double cpu = median(ourCpu), floorCpu = median(theirCpu);
        std::printf("%-30s %8.2f (%6.2f) %8.2f (%6.2f) %5.2f (%5.2f) %5.2f\n", cases[i].name.c_str(), wall, cpu,
                    floorWall, floorCpu, wall / floorWall, cpu / floorCpu, cases[i].goal);
    }
    std::printf("floors: cli_floor (the same work on koramund_core alone), hello_world for --help\n");

    std::printf("shared libraries loaded:\n");
    const std::string picture = scratch + "/board.png", log = scratch + "/notes.log", wav = scratch + "/notes.wav";
    const std::vector<std::pair<std::string, std::vector<std::string>>> counted = {
        {"koramund-cli keys", {cli, "--base-dir", base, "keys"}},
        {"koramund-cli search", programLine(cases[5])},
        {"koramund-cli --help", {cli, "--help"}},
        {"koramund-cli render -o board.png", {cli, "--base-dir", base, "render", "-o", picture}},
        {"koramund-cli play tuning --midi-log", {cli, "--base-dir", base, "play", "tuning", "--midi-log", log}},
        {"koramund-cli play tuning --wav", {cli, "--base-dir", base, "play", "tuning", "--wav", wav}},
        {"cli_floor keys", {floor, base, "keys"}},
        {"hello_world", {HELLO_WORLD}},
    };
    for (const auto& [name, line] : counted)
        std::printf("  %-36s %3d\n", name.c_str(), librariesLoaded(line, scratch));
    std::filesystem::remove_all(scratch);
    return 0;
}
