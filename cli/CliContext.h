#pragma once

#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"

#include <optional>
#include <string>

// The program's start-up, run before every command once its arguments are
// checked, and the document set up like the window sets it up.
class CliContext {
public:
    // Runs the start-up in baseDir (or the program's usual base folder).
    // False after printing the start-up failure.
    bool start(const std::optional<std::string>& baseDir);

    FretboardApp app;
    FretboardDoc doc{app};
};
