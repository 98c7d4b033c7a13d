/*
 * Takes the command line to an exit status. The standard streams are guarded, the base folder
 * option is taken out and the command looked up; the command then runs in its module, or is
 * parsed, checked, started and run here. Except for a module's, each status passes through
 * finishOutput, so a failed write to stdout turns success into failure.
 */
#include "cli/CliMain.h"

#include "cli/CliOutput.h"
#include "cli/CommandHelp.h"
#include "cli/ModuleCommand.h"
#include "config/BaseDirOption.h"

#include <algorithm>
#include <cstdio>
#include <variant>

namespace {

int usageError(const std::string& text)
{
    cliError(text);
    return CliUsage;
}

// Everything is checked before the start-up writes anything: a mistake
// on the command line leaves every folder as it was.
int runCommand(const CliCommandEntry& command, std::span<const std::string> words,
               const std::optional<std::string>& baseDir)
{
    std::string error;
    std::optional<ParsedArguments> args = parseArguments(command.options, words, command.maxOperands, error);
    if (!args)
        return usageError(error);
    // Comes after parsing, so a wrong option beside --help is still an error, and before check, so
    // help needs no otherwise valid arguments.
    if (args->flag("--help")) {
        printText(commandHelp(command));
        return CliOk;
    }
    std::unique_ptr<CliCommand> run = command.make();
    // CliOk is 0, so only a failed check returns here, before the start-up has run.
    if (int status = run->check(*args))
        return status;
    CliContext context;
    if (!context.start(baseDir))
        return CliFailed;
    return run->run(context);
}

// The command the arguments name (then without --base-dir and its folder),
// or the exit status when they name none: the general usage or a usage
// error has been printed.
std::variant<const CliCommandEntry*, int> namedCommand(std::span<const CliCommandEntry> commands,
                                                       std::vector<std::string>& args,
                                                       std::optional<std::string>& baseDir)
{
    std::string error;
    if (!takeBaseDirOption(args, baseDir, error))
        return usageError(error);
    if (args.empty()) {
        std::fputs(generalUsage(commands).c_str(), stderr);
        return CliUsage;
    }
    // Only as the first word does --help mean the general usage; after a command's name it is left
    // to that command.
    if (args.front() == "--help") {
        printText(generalUsage(commands));
        return CliOk;
    }
    auto command = std::find_if(commands.begin(), commands.end(),
                                [&](const CliCommandEntry& entry) { return entry.name == args.front(); });
    if (command == commands.end())
        return usageError((args.front().rfind('-', 0) == 0 ? "unknown option: " : "unknown command: ")
                          + args.front());
    // Points into the caller's table, which must outlive the result.
    return &*command;
}

} // namespace

int cliMain(std::span<const CliCommandEntry> commands, int argc, char** argv)
{
    // Has to precede whatever may open a file, or that file could land on a closed standard
    // descriptor.
    guardStandardStreams();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> baseDir;
    std::variant<const CliCommandEntry*, int> named = namedCommand(commands, args, baseDir);
    if (const int* status = std::get_if<int>(&named))
        return finishOutput(*status);
    const CliCommandEntry& command = *std::get<const CliCommandEntry*>(named);
    // An entry without a factory runs from its module, which gets the untouched argv with any
    // --base-dir still in it, since only the copy in args was changed.
    if (!command.make)
        return runModuleCommand(command.module, argc, argv);
    return finishOutput(runCommand(command, std::span(args).subspan(1), baseDir));
}
