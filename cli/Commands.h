#pragma once

#include "cli/CliArguments.h"
#include "cli/CliContext.h"

#include <memory>
#include <string>
#include <vector>

// One koramund-cli command. Its arguments are checked before anything is
// started or written; then it runs on the started program.
class CliCommand {
public:
    virtual ~CliCommand() = default;
    // CliOk to go on; otherwise the exit status, its one-line message
    // printed. Reads no data set: names are looked up by run.
    virtual int check(const ParsedArguments& args) = 0;
    // Answers the exit status.
    virtual int run(CliContext& context) = 0;
};

struct CliCommandEntry {
    std::string name;
    std::string synopsis; // what follows the name in the usage line
    std::string summary;  // one sentence
    std::vector<CliOption> options;
    std::size_t maxOperands = 0;
    std::unique_ptr<CliCommand> (*make)() = nullptr;
    std::string details; // further help text (render's display fields), may be empty
    // The module (see config/LoadableModule) that runs the command when make
    // is not given: the commands that draw or sound, whose libraries the
    // other commands do not load. It gets the whole command line.
    const char* module = nullptr;
};

template <typename Command>
std::unique_ptr<CliCommand> makeCommand()
{
    return std::make_unique<Command>();
}

CliCommandEntry keysCommand();
CliCommandEntry scalesCommand();
CliCommandEntry chordsCommand();
CliCommandEntry instrumentsCommand();
CliCommandEntry spellCommand();
CliCommandEntry searchCommand();
CliCommandEntry playCommand();
CliCommandEntry renderCommand();
CliCommandEntry voicingsCommand();
CliCommandEntry positionsCommand();
