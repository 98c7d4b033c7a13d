#pragma once

#include "cli/Commands.h"

#include <span>

// koramund-cli's main: runs the command that the arguments name, one of
// `commands`, and answers the exit status. The program runs it with every
// command, a command's module with its own command alone.
int cliMain(std::span<const CliCommandEntry> commands, int argc, char** argv);
