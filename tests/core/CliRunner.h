#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

// Runs koramund-cli (its path comes from KORAMUND_CLI) with shell-quoted
// arguments and keeps what it printed.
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

inline CliResult runCli(const std::string& baseDir, std::initializer_list<std::string> args)
{
    const char* cli = std::getenv("KORAMUND_CLI");
    std::string errFile = baseDir + "cli-stderr.txt";
    std::string command = shellQuote(cli ? cli : "koramund-cli") + " --base-dir " + shellQuote(baseDir);
    for (const std::string& a : args)
        command += " " + shellQuote(a);
    command += " 2>" + shellQuote(errFile);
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
    if (FILE* f = std::fopen(errFile.c_str(), "r")) {
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            result.err.append(buffer, n);
        std::fclose(f);
    }
    std::remove(errFile.c_str());
    return result;
}
