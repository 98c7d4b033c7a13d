#pragma once

#include "config/DisplaySettings.h"

// Carries out a Display command: writes its field (or, for the two style
// presets, its seven fields) and saves display.dat at once. False when the
// id is not a Display command. The caller redraws the fretboard.
bool applyDisplayCommand(int id, DisplaySettings& settings);
