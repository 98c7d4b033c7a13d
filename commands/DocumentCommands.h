#pragma once

#include "commands/Command.h"

#include <span>

// The commands that work on the document alone, without the window.

// Display: the style presets and the appearance options, each saving
// display.dat at once.
std::span<const CommandRow> displayCommands();
// Mode: the four modes, and Deselect All of the current mode's marks.
std::span<const CommandRow> modeCommands();
