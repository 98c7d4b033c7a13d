/*
 * Takes the base folder option out of its own copy of the arguments first, so that anything left
 * over is an error naming the first leftover.
 */
#include "ui/ProgramOptions.h"

#include "config/BaseDirOption.h"

std::optional<ProgramOptions> parseProgramOptions(std::vector<std::string> args, std::string& error)
{
    ProgramOptions options;
    if (!takeBaseDirOption(args, options.baseDir, error))
        return std::nullopt;
    if (!args.empty()) {
        const std::string& arg = args.front();
        error = (arg.starts_with("-") ? "unknown option: " : "unexpected argument: ") + arg;
        return std::nullopt;
    }
    return options;
}
