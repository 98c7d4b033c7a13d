#pragma once

#include "config/FretboardApp.h"
#include "support/NamedRecords.h"
#include "support/TempDir.h"
#include "support/ScriptedPrompt.h"

#include <stdexcept>

// An application started on the built-in defaults in a fresh folder. A
// start that fails throws, so that no test runs on empty data sets.
struct DefaultData {
    TempDir dir;
    FretboardApp app;
    ScriptedPrompt prompt;

    DefaultData()
    {
        if (!app.start(Folders::fromBase(dir.path()), prompt))
            throw std::runtime_error("the built-in data did not start in " + dir.path() + ": " + prompt.lastText);
    }

    const KeyDef& key(const char* name) { return *findKeyByName(app.keys, name); }
    const ScaleDef& scale(const char* name) { return *findByName(app.scales, name); }
    const ChordDef& chord(const char* name) { return *findByName(app.chords, name); }
};
