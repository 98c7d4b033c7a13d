#include "ui/ProgramOptions.h"

std::optional<ProgramOptions> parseProgramOptions(const std::vector<std::string>& args,
                                                  std::string& error)
{
    static const std::string BaseDir = "--base-dir";
    ProgramOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == BaseDir) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "missing value for " + BaseDir;
                return std::nullopt;
            }
            options.baseDir = args[++i];
        } else if (arg.rfind(BaseDir + "=", 0) == 0 && arg.size() > BaseDir.size() + 1) {
            options.baseDir = arg.substr(BaseDir.size() + 1);
        } else {
            error = (arg.rfind("-", 0) == 0 ? "unknown option: " : "unexpected argument: ") + arg;
            return std::nullopt;
        }
    }
    return options;
}
