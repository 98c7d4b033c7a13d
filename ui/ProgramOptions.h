#pragma once

#include <optional>
#include <string>
#include <vector>

// The window program's own command line: only "--base-dir DIR" (or
// "--base-dir=DIR", see config/BaseDirOption), the folder that holds
// Config/, Images/ and Saved/.
struct ProgramOptions {
    std::optional<std::string> baseDir;
};

// The options, or none with a one-line message in error. The arguments
// exclude the program name and those Qt took for itself.
std::optional<ProgramOptions> parseProgramOptions(std::vector<std::string> args, std::string& error);
