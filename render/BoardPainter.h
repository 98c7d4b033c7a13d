#pragma once

#include "fretboard/BoardGeometry.h"
#include "render/PaintSurface.h"

class BoardImages;
class FretboardDoc;

// Lays out the board of the document's instrument and neck inside the
// rectangle and paints it, in this order: background, nut and surround,
// each fret's cell with its inlays, the strip after the last fret, the fret
// wires, the strings, the capo on them, the border. The surface's style
// says whether frets, strings, wood and inlays come from the images (paper
// has them off), where the notes sit and the background. Left-handed
// mirroring is left to the caller. The text height of the font selected on the painter sets the room
// for the fret numbers.
BoardGeometry drawBoard(PaintSurface& surface, const BoardRect& rect, const FretboardDoc& doc,
                        const BoardImages& images);
