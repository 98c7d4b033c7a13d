#pragma once

#include "config/ColourTable.h"
#include "config/DisplaySettings.h"

class FretboardDoc;

// How one drawing of the board looks, handed to the painters as a value:
// the display settings it follows and the colour behind the board and the
// band. A drawing never changes the settings to get another look.
struct PaintStyle {
    DisplayRecord display;
    Colour background = 0;

    bool operator==(const PaintStyle&) const = default;
};

// The window's look: the display settings and the background colour as
// they are.
PaintStyle screenStyle(const FretboardDoc& doc);

// The printed page's look: plain frets and strings, no wood, no inlays, on
// white; the other display settings as on screen.
PaintStyle paperStyle(const FretboardDoc& doc);
