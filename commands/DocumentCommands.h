#pragma once

#include "commands/Command.h"

#include <span>

// The commands that work on the document alone, without the window.

// Display: the style presets and the appearance options, each saving
// display.dat at once.
std::span<const CommandRow> displayCommands();
// The status line after a Display command whose display.dat could not be
// written.
inline constexpr const char* DisplayNotSavedText =
    "Could not save display.dat: the display options are kept until a save succeeds";
// The frets shown and the capo; the window keeps the choice in its settings.
std::span<const CommandRow> neckCommands();
std::span<const CommandRow> namingCommands();
// Mode: the four modes, and Deselect All of the current mode's marks.
std::span<const CommandRow> modeCommands();
