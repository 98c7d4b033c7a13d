#pragma once

#include "fretboard/ViewZoom.h"

class QSettings;

// The view's zoom, kept in the program's settings (display.dat's layout is
// fixed; see ProgramSettings). A missing or unreadable
// value reads as zoom 1 without Fit to Window.
class ZoomSettings {
public:
    static ViewZoom read(const QSettings& settings);
    static void write(QSettings& settings, const ViewZoom& zoom);
};
