#pragma once

#include "fretboard/BoardRect.h"

#include <vector>

enum class InlayKind { None, Single, Double };

// Which inlay fret 1..24 carries under the Inlays display setting (1 off,
// 2..4 types 1..3; any other value draws none). Above the twelfth fret
// every type has singles at 15, 17, 19 and 21 and a double at 24.
InlayKind inlayAt(int inlaysSetting, int fret);

// The squares whose inscribed circles are the inlays of a cell, for a board
// of this height: one centred square, or two stacked ones for a double inlay.
// The inlays' size cap follows the view's zoom.
std::vector<BoardRect> inlaySquares(InlayKind kind, const BoardRect& cell, int boardHeight, double zoom = 1.0);
