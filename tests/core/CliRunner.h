#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs koramund-cli with shell-quoted arguments and keeps what it printed.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s)
{
    std::string quoted = "'";
    for (char c : s)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// How a run is set up beyond its arguments.
struct CliRun {
    std::string baseDir{};        // passed as --base-dir unless empty
    std::string program{};        // $KORAMUND_CLI unless given
    std::string prefix{};         // words before the program ("timeout 10", "env -i")
    std::string stdoutRedirect{}; // ">/dev/full", ">&-"; stdout is kept when empty
};

inline CliResult runCliWith(const CliRun& run, const std::vector<std::string>& args)
{
    const char* cli = std::getenv("KORAMUND_CLI");
    char errFile[] = "/tmp/koramund-cli-stderr-XXXXXX";
    ::close(mkstemp(errFile));
    std::string command = run.prefix + " "
        + shellQuote(!run.program.empty() ? run.program : cli ? cli : "koramund-cli");
    if (!run.baseDir.empty())
        command += " --base-dir " + shellQuote(run.baseDir);
    for (const std::string& a : args)
        command += " " + shellQuote(a);
    command += " " + run.stdoutRedirect + " 2>" + shellQuote(errFile);
    CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = std::fopen(errFile, "r")) {
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            result.err.append(buffer, n);
        std::fclose(f);
    }
    std::remove(errFile);
    return result;
}

inline CliResult runCli(const std::string& baseDir, const std::vector<std::string>& args)
{
    return runCliWith({baseDir}, args);
}
