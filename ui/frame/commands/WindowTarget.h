#pragma once

#include <functional>
#include <string>

class CustomiseLink;
class ExportCommands;
class FretboardDoc;
class FingeringPanel;
class FretboardView;
class HelpViewer;
class NotePlayer;
class Prompt;
class QWidget;
class ToolbarSet;

// What the window's commands work on: the main window's parts, each by its
// own type, so that a row takes what it needs and nothing is cast. A new
// part for the commands is a new member here, set by the main frame.
struct WindowTarget {
    // The main window: the dialogs' parent; closing it ends the program.
    QWidget& window;
    FretboardDoc& doc;
    FretboardView& view;
    FingeringPanel& fingering;
    ToolbarSet& toolbars;
    ExportCommands& exporter;
    CustomiseLink& customise;
    HelpViewer& help;
    NotePlayer& player;
    Prompt& prompt;
    // To be called when a restore has read the preferences again.
    std::function<void()> preferencesReplaced;
    // A line in the status bar, until the next.
    std::function<void(const std::string&)> showStatus;
};
