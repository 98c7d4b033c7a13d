// Time from starting a process to its first painted window, and the
// process's resident memory right after that paint, for the window program
// (this program in its child role runs the same start-up as koramund, on a
// fresh base folder each run) and for a minimal Qt Widgets window (the
// startup_floor program). Runs under Xvfb; without a display it starts one
// for itself (xvfb-run).
//
//   startup_bench [runs]
#include "StartupReport.h"
#include "ui/Program.h"
#include "ui/frame/MainFrame.h"
#include "ui/view/FretboardView.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int runProgram(int argc, char** argv, const std::string& baseDir)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quillmarsh");
    QApplication::setApplicationName("Koramund");
    Program program(std::nullopt, baseDir);
    ProgramOptions options;
    options.baseDir = baseDir;
    if (!program.start(options))
        return 1;
    QObject::connect(&program.frame().view(), &FretboardView::firstPainted, [] { reportFirstPaint(); });
    return application.exec();
}

struct Sample {
    double ms = 0;
    double megabytes = 0;
};

// Starts a child and waits for its report.
Sample measure(const char* self, const std::string& role, const std::string& work)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work + "/config");
    std::filesystem::create_directories(work + "/runtime");
    std::filesystem::permissions(work + "/runtime", std::filesystem::perms::owner_all);
    const std::string fdText = std::to_string(fds[1]);
    setenv("KORAMUND_BENCH_FD", fdText.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (work + "/runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::string program = role == "floor" ? STARTUP_FLOOR : self;
    std::vector<std::string> args = {program, "--child", role, work + "/base"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    ::close(fds[1]);
    char buffer[64] = {};
    const ssize_t got = ::read(fds[0], buffer, sizeof buffer - 1);
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    if (got <= 0) {
        std::fprintf(stderr, "%s: no first paint reported\n", role.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            std::strtol(buffer, nullptr, 10) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        const std::string role = argv[2];
        const std::string baseDir = argv[3];
        int qtArgc = 1;
        return runProgram(qtArgc, argv, baseDir);
    }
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

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char selfPath[4096] = {};
    if (::readlink("/proc/self/exe", selfPath, sizeof selfPath - 1) <= 0) {
        std::perror("readlink");
        return 1;
    }
    const std::string work = (std::filesystem::temp_directory_path() /
                              ("koramund-startup-bench-" + std::to_string(::getpid()))).string();

    std::printf("%-10s %18s %14s   (median of %d runs, fresh base folder each run)\n", "window",
                "first paint (ms)", "resident (MB)", runs);
    // Runs alternate between the two, so that a busy machine slows both alike.
    const char* roles[] = {"koramund", "floor"};
    std::vector<double> times[2], sizes[2];
    for (const char* role : roles)
        measure(selfPath, role, work); // warms the file cache
    for (int i = 0; i < runs; ++i) {
        for (int r = 0; r < 2; ++r) {
            const Sample s = measure(selfPath, roles[r], work);
            times[r].push_back(s.ms);
            sizes[r].push_back(s.megabytes);
        }
    }
    std::vector<double> figures;
    for (int r = 0; r < 2; ++r) {
        figures.push_back(median(times[r]));
        figures.push_back(median(sizes[r]));
        std::printf("%-10s %18.1f %14.1f\n", roles[r], figures[figures.size() - 2], figures.back());
    }
    std::printf("ratio      %18.2f %14.2f\n", figures[0] / figures[2], figures[1] / figures[3]);
    std::filesystem::remove_all(work);
    return 0;
}
