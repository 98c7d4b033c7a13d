#pragma once

#include <span>

// What the frame knows of one command before it makes its QAction: the menu
// text, the accelerator, the prompt shown in the status bar while the item
// or button is under the pointer, the tool tip when it differs from the
// prompt, and the toolbar icon.
struct CommandEntry {
    int id;
    const char* text;
    const char* shortcut;   // nullptr: none
    const char* prompt;     // nullptr: none
    const char* toolTip;    // nullptr: the prompt
    bool checkable;
    const char* icon;       // base name of the toolbar icon, nullptr: none
};

std::span<const CommandEntry> commandEntries();
const CommandEntry* findCommandEntry(int id);
