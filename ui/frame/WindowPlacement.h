#pragma once

#include <QSize>

#include <functional>

class Prompt;
class QFont;
class QSettings;

// The main window's rectangle and the control pane's width, kept between
// runs in the program's settings (see ProgramSettings).
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int right = 702;
    int bottom = 470;
    int paneWidth = 163;

    // The average character width of the font the described sizes were
    // measured with (the older system's 8-point dialog font).
    static constexpr double DescribedCharWidth = 6.0;
    // A font's average character width, measured as that one was.
    static double averageCharWidth(const QFont& font);

    // The described defaults, in pixels of that font, scaled to this font's
    // average character width. The pane is at least as wide as its names
    // need (the lists' indentation and the tabs' padding do not grow with
    // the font), the board keeping its width beside it; the window never
    // exceeds the screen.
    static WindowPlacement defaultsFor(const QFont& font, QSize screen, int paneNeeds);

    // Off the screen, inverted or smaller than 50 pixels either way; the
    // pane width is not judged.
    bool isValid(QSize screen) const;

    bool operator==(const WindowPlacement&) const = default;
};

// The placement in a settings store. A missing value reads as -1.
class PlacementSettings {
public:
    // The store must outlive this.
    explicit PlacementSettings(QSettings& settings) : settings_(settings) {}

    // True when any placement value is stored.
    bool exists() const;
    // The defaults are asked for only when they are used: working them out
    // measures every name of the control pane.
    using Defaults = std::function<WindowPlacement()>;
    // Writes the defaults when nothing is stored yet.
    void ensureDefaults(const Defaults& defaults, Prompt& prompt);
    WindowPlacement read() const;
    // Tells the user and answers false when the settings cannot be written.
    bool write(const WindowPlacement& placement, Prompt& prompt);
    // The stored placement, used as it is; replaced by the defaults (and
    // those stored) when it does not fit this screen.
    WindowPlacement restore(QSize screen, const Defaults& defaults, Prompt& prompt);

private:
    QSettings& settings_;
};
