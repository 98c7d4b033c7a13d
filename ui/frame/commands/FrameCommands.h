#pragma once

#include "commands/Command.h"

#include <span>
#include <vector>

class MainFrame;

// The commands the window carries out itself, one file of rows per feature.
std::span<const CommandRow> fileCommands();
std::span<const CommandRow> customiseCommands();
std::span<const CommandRow> searchCommands();
std::span<const CommandRow> playCommands();
std::span<const CommandRow> zoomCommands();
std::span<const CommandRow> toolsCommands();
std::span<const CommandRow> helpCommands();

// Every command of the program, the document's and the window's.
std::vector<const CommandRow*> allCommands();

// The window's rows run on the main frame, the only target it gives them.
MainFrame& frameOf(CommandTarget& target);
