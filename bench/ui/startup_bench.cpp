// Start-up of the installed koramund program as a user starts it, beside
// the bare Qt window of startup_floor, each a process of its own under the
// same X server:
//   - time from starting the process to its first painted board (koramund
//     --report-first-paint says so; the floor the same way), before the
//     deferred probe of the MIDI devices;
//   - resident memory 3 s after the start;
//   - processor time (user and system, all threads) until 3 s after start.
// koramund runs with a fresh home each time (first start: the base folder
// is written) and with an existing one (made by an earlier start). The
// three kinds of run alternate, so that a busy machine slows them alike;
// the figures are medians, and each round's ratio to the floor's run of
// the same round is given as median [min..max].
//
//   startup_bench [runs] [program]
//
// runs: at least 9 (default 9); program: an installed koramund (default:
// this build, installed into a temporary prefix first). Without a display
// it starts an X server for itself (xvfb-run).
#include "BenchTiming.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto Settle = std::chrono::seconds(3);

struct Sample {
    double paintMs = 0;
    double residentMb = 0;
    double cpuMs = 0;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The environment of a user whose home is `home`: nothing of the caller's
// own folders, a private runtime folder, the X server of this run.
std::vector<std::string> userEnvironment(const fs::path& home)
{
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "HOME" || name.rfind("XDG_", 0) == 0 || name.rfind("QT_", 0) == 0 ||
            name.rfind("KORAMUND", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_RUNTIME_DIR=" + (home / "runtime").string());
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
}

// Starts the program, times its "first paint" line, and 3 s after the
// start takes its resident size, ends it and reads its processor time.
Sample measure(const std::vector<std::string>& command, const fs::path& home)
{
    std::vector<std::string> env = userEnvironment(home);
    std::vector<char*> argv, envp;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        fail(std::string("cannot start ") + argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string said;
    char buffer[64];
    while (said.find('\n') == std::string::npos) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    const Clock::time_point painted = Clock::now();
    ::close(out[0]);
    if (said.rfind("first paint\n", 0) != 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        fail(command[0] + ": no first paint reported");
    }
    std::this_thread::sleep_until(start + Settle);
    const long resident = residentKilobytes(pid);
    ::kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(painted - start).count(), resident / 1024.0,
            ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// This build installed as a package would install it, so that it keeps
// its files in the user's folder.
std::string installBuild(const fs::path& prefix)
{
    const std::string command = std::string("'") + CMAKE_COMMAND + "' --install '" + KORAMUND_BUILD_DIR +
                                "' --prefix '" + prefix.string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0)
        fail("cannot install the build into " + prefix.string());
    return (prefix / "bin/koramund").string();
}

struct Kind {
    explicit Kind(const char* n) : name(n) {}
    const char* name;
    std::vector<double> paint, resident, cpu;
    void add(const Sample& s)
    {
        paint.push_back(s.paintMs);
        resident.push_back(s.residentMb);
        cpu.push_back(s.cpuMs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
        std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                   const_cast<char*>("-s"),
                                   const_cast<char*>("-screen 0 1280x800x24")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::perror("xvfb-run");
        return 1;
    }
    const int runs = std::max(9, argc > 1 ? std::atoi(argv[1]) : 9);
    const fs::path work = fs::temp_directory_path() / ("koramund-startup-bench-" + std::to_string(::getpid()));
    fs::remove_all(work);
    const std::string program = argc > 2 ? std::string(argv[2]) : installBuild(work / "prefix");
    const std::vector<std::string> koramund = {program, "--report-first-paint"};
    const std::vector<std::string> floor = {STARTUP_FLOOR};
    const fs::path existingHome = work / "existing";

    // The existing home is made by a first start; these starts and one of
    // the floor also bring the files into the cache.
    measure(koramund, existingHome);
    measure(koramund, work / "warm");
    measure(floor, work / "warm");
    Kind kinds[] = {Kind("fresh"), Kind("existing"), Kind("floor")};
    for (int i = 0; i < runs; ++i) {
        const fs::path freshHome = work / "fresh";
        fs::remove_all(freshHome);
        kinds[0].add(measure(koramund, freshHome));
        kinds[1].add(measure(koramund, existingHome));
        kinds[2].add(measure(floor, work / "floor"));
    }

    std::printf("%s\n(median of %d interleaved runs; floor: bare Qt main window)\n", program.c_str(), runs);
    std::printf("%-9s %17s %15s %19s\n", "start", "first paint (ms)", "resident (MB)", "processor (ms)");
    const Kind& base = kinds[2];
    for (const Kind& k : kinds)
        std::printf("%-9s %17.1f %15.1f %19.1f\n", k.name, median(k.paint), median(k.resident), median(k.cpu));
    for (int i = 0; i < 2; ++i) {
        const Kind& k = kinds[i];
        std::printf("%-9s %17.2f %15.2f %19.2f   (ratio to floor)\n", k.name, median(k.paint) / median(base.paint),
                    median(k.resident) / median(base.resident), median(k.cpu) / median(base.cpu));
    }
    std::printf("goals                  1.30            1.25                1.50\n");
    // Each round's start against the floor's start of the same round.
    std::printf("round by round, ratio to the floor's run of the round, median [min..max]\n");
    for (int i = 0; i < 2; ++i) {
        const Kind& k = kinds[i];
        auto ratios = [&](const std::vector<double>& a, const std::vector<double>& b) {
            std::vector<double> r;
            for (std::size_t n = 0; n < a.size(); ++n)
                r.push_back(a[n] / b[n]);
            return r;
        };
        std::printf("%s\n", k.name);
        printSpread("first paint", ratios(k.paint, base.paint));
        printSpread("resident", ratios(k.resident, base.resident));
        printSpread("processor", ratios(k.cpu, base.cpu));
    }
    fs::remove_all(work);
    return 0;
}
