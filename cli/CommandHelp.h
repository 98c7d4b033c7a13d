#pragma once

#include "cli/Commands.h"

#include <span>
#include <string>

// "usage: koramund-cli [--base-dir DIR] COMMAND [OPTIONS]" and a line per
// command.
std::string generalUsage(std::span<const CliCommandEntry> commands);

// A command's --help: its usage line, what it does, each option with its
// values and default, then its further details.
std::string commandHelp(const CliCommandEntry& command);
