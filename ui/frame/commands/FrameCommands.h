#pragma once

#include "commands/Command.h"

#include <span>
#include <vector>

// The commands the window carries out itself, one file of rows per feature;
// they run on the window's parts (WindowTarget.h).
std::span<const CommandRow> fileCommands();
std::span<const CommandRow> customiseCommands();
std::span<const CommandRow> searchCommands();
std::span<const CommandRow> playCommands();
std::span<const CommandRow> zoomCommands();
std::span<const CommandRow> toolsCommands();
std::span<const CommandRow> helpCommands();
std::span<const CommandRow> fingeringCommands();

// Every command of the program, the document's and the window's.
std::vector<const CommandRow*> allCommands();
