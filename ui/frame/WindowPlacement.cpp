/*
 * Works out, checks and stores the main window's rectangle and pane width. ensureDefaults fills an
 * empty store, and restore reads it back and falls back to the defaults when the rectangle fails
 * isValid. Defaults come through a callback, so their cost is paid only when needed.
 */
#include "ui/frame/WindowPlacement.h"

#include "config/FileIo.h"
#include "config/Prompt.h"

#include <QFontMetricsF>
#include <QSettings>

#include <algorithm>
#include <cerrno>

namespace {

constexpr const char* Top = "WindowPosTop";
constexpr const char* Left = "WindowPosLeft";
constexpr const char* Bottom = "WindowPosBottom";
constexpr const char* Right = "WindowPosRight";
constexpr const char* PaneWidth = "ControlWindowWidth";

// Missing and non-numeric values both give -1, which isValid rejects for any of the four edges.
int readValue(const QSettings& settings, const char* name)
{
    bool ok = false;
    int value = settings.value(name).toInt(&ok);
    return ok ? value : -1;
}

} // namespace

double WindowPlacement::averageCharWidth(const QFont& font)
{
    // The older system's measure: the mean width of the 52 letters, not the
    // font's own average figure (which for the old font was 5 pixels).
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

// With letters averaging 9 pixels the scale is 9 / 6 = 1.5: the pane becomes 245, the right edge
// 1053 and the board 1053 - 245 = 808. If the names need 300, the pane takes 300 and the right
// edge moves to 1108, unless the screen is narrower.
WindowPlacement WindowPlacement::defaultsFor(const QFont& font, QSize screen, int paneNeeds)
{
    const double scale = averageCharWidth(font) / DescribedCharWidth;
    const WindowPlacement described;
    const auto scaled = [scale](int pixels) { return static_cast<int>(pixels * scale + 0.5); };
    WindowPlacement placement;
    placement.paneWidth = std::max(scaled(described.paneWidth), paneNeeds);
    const int board = scaled(described.right) - scaled(described.paneWidth);
    placement.right = std::min(placement.paneWidth + board, screen.width());
    placement.bottom = std::min(scaled(described.bottom), screen.height());
    return placement;
}

bool WindowPlacement::isValid(QSize screen) const
{
    // The differences catch inverted and tiny windows alike: left 100 with right 149 is 49 wide
    // and fails.
    return top <= screen.height() && left <= screen.width() && top >= 0 && bottom >= 0
        && bottom - top >= 50 && left >= 0 && right >= 0 && right - left >= 50;
}

bool PlacementSettings::exists() const
{
    // One stored value is enough, so ensureDefaults leaves a partly filled store alone; restore
    // then finds a missing edge as -1 and replaces the whole placement.
    for (const char* name : {Top, Left, Bottom, Right, PaneWidth}) {
        if (settings_.contains(name))
            return true;
    }
    return false;
}

void PlacementSettings::ensureDefaults(const Defaults& defaults, Prompt& prompt)
{
    if (!exists())
        write(defaults(), prompt);
}

WindowPlacement PlacementSettings::read() const
{
    WindowPlacement placement;
    placement.top = readValue(settings_, Top);
    placement.left = readValue(settings_, Left);
    placement.bottom = readValue(settings_, Bottom);
    placement.right = readValue(settings_, Right);
    placement.paneWidth = readValue(settings_, PaneWidth);
    return placement;
}

bool PlacementSettings::write(const WindowPlacement& placement, Prompt& prompt)
{
    settings_.setValue(Top, placement.top);
    settings_.setValue(Left, placement.left);
    settings_.setValue(Bottom, placement.bottom);
    settings_.setValue(Right, placement.right);
    settings_.setValue(PaneWidth, placement.paneWidth);
    // setValue may only buffer the value; sync writes it out now, so that status can report a
    // failure here.
    settings_.sync();
    if (settings_.status() == QSettings::NoError)
        return true;
    std::string reason = settings_.status() == QSettings::AccessError ? systemErrorText(EACCES)
                                                                      : "The settings file is damaged";
    prompt.message("Koramund",
                   "Error opening writable key in the system Registry:\n"
                       + settings_.fileName().toStdString() + "\n" + reason,
                   Prompt::Icon::Stop);
    return false;
}

WindowPlacement PlacementSettings::restore(QSize screen, const Defaults& defaults,
                                           Prompt& prompt)
{
    WindowPlacement placement = read();
    if (!placement.isValid(screen)) {
        placement = defaults();
        // The result is not needed: when storing fails, the user has been told and the defaults
        // still serve this run.
        write(placement, prompt);
    }
    return placement;
}
