#pragma once

#include "cli/CliContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The options that set the document up as the window would have it:
// --instrument, --tuning, --mode, --key, --scale, --chord, --select, --cells.
struct DocumentOptions {
    std::optional<std::string> instrument, tuning, mode, key, scale, chord, select, cells;

    static DocumentOptions take(CliArguments& args);
};

// Starts from the first entries, applies what the options name, enters the
// mode (Scales when none is named; search modes only when allowed) and then
// marks the selected notes and grid cells. False after printing a one-line
// message naming what was not found.
bool applyDocumentOptions(CliContext& context, const DocumentOptions& options, bool searchModesAllowed);

// A whole decimal number, or none.
std::optional<int> numberIn(std::string_view text);
// The items of a comma-separated list.
std::vector<std::string> splitList(const std::string& list);
