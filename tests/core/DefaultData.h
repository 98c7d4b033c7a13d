#pragma once

#include "config/FretboardApp.h"
#include "support/TempDir.h"

// An application started on the built-in defaults in a fresh folder.
struct DefaultData {
    TempDir dir;
    FretboardApp app;
    ScriptedPrompt prompt;

    DefaultData() { app.start(Folders::fromBase(dir.path()), prompt); }

    KeyDef& key(const char* name) { return *app.keys.findKeyByName(name); }
    ScaleDef& scale(const char* name) { return *app.scales.findByName(name); }
    ChordDef& chord(const char* name) { return *app.chords.findByName(name); }
};
