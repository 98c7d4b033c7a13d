#pragma once

#include <QSize>

class Prompt;

// The main window's rectangle and the control pane's width, kept between
// runs in QSettings (organisation "Quillmarsh", application "Koramund").
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int right = 702;
    int bottom = 470;
    int paneWidth = 163;

    // Off the screen, inverted or smaller than 50 pixels either way; the
    // pane width is not judged.
    bool isValid(QSize screen) const;

    bool operator==(const WindowPlacement&) const = default;
};

// The settings store behind the placement. A missing value reads as -1.
class PlacementSettings {
public:
    // True when any placement value is stored.
    static bool exists();
    // Writes the defaults when nothing is stored yet.
    static void ensureDefaults(Prompt& prompt);
    static WindowPlacement read();
    // Tells the user and answers false when the settings cannot be written.
    static bool write(const WindowPlacement& placement, Prompt& prompt);
    // The stored placement, replaced by the defaults (and those stored) when
    // it does not fit this screen.
    static WindowPlacement restore(QSize screen, Prompt& prompt);
};
