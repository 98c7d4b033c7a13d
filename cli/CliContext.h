#pragma once

#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"

#include <optional>
#include <string>
#include <vector>

// Exit statuses of koramund-cli.
enum CliStatus { CliOk = 0, CliFailed = 1, CliUsage = 2 };

// The arguments of one command, taken off as the command reads them.
class CliArguments {
public:
    explicit CliArguments(std::vector<std::string> args) : args_(std::move(args)) {}

    // The value after --name, removed with it; none when absent. A missing
    // value leaves an error for finish().
    std::optional<std::string> take(const std::string& name);
    // Every value given for a repeatable --name.
    std::vector<std::string> takeAll(const std::string& name);
    bool takeFlag(const std::string& name);
    // The next plain word (a sub-command), or none.
    std::optional<std::string> takeWord();
    // After the command has taken what it knows: prints a one-line message
    // for anything left over and answers false.
    bool finish();

private:
    std::vector<std::string> args_;
    std::string error_;
};

// The program's start-up, run before every command, and the document set up
// like the window sets it up.
class CliContext {
public:
    // Runs the start-up in baseDir (or the program's usual base folder).
    // False after printing the start-up failure.
    bool start(const std::optional<std::string>& baseDir);

    FretboardApp app;
    FretboardDoc doc{app};
};

// Prints "koramund-cli: <text>" on stderr.
void cliError(const std::string& text);
