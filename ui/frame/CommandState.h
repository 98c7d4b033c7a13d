#pragma once

#include "fretboard/FretboardDoc.h"
#include "ui/frame/ToolbarKind.h"

#include <array>

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// Everything the enable and check rules read.
struct CommandContext {
    const FretboardDoc& doc;
    std::array<bool, ToolbarCount> toolbarVisible{};
};

// The enable and check state of a command, computed from the current state
// every time it is asked for. Commands whose feature the program does not
// have yet are disabled.
CommandState commandState(int id, const CommandContext& context);

// False for the commands whose feature is not built into this program yet.
bool isCommandAvailable(int id);
