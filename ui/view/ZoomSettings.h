#pragma once

#include "fretboard/ViewZoom.h"

// The view's zoom, kept with the display settings in the program's
// settings store (display.dat's layout is fixed). A missing or unreadable
// value reads as zoom 1 without Fit to Window.
class ZoomSettings {
public:
    static ViewZoom read();
    static void write(const ViewZoom& zoom);
};
