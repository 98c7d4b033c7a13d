#pragma once

#include "fretboard/BoardRect.h"
#include "render/PaintSurface.h"

class BoardFonts;
class FretboardDoc;

// The band above the board: the mode caption right-aligned at the top in a
// shade of the background (black on paper), and, outside the search modes,
// the instrument, tuning and key or chord lines at the left.
void drawInfoBand(PaintSurface& surface, const BoardRect& rect, const FretboardDoc& doc, const BoardFonts& fonts);

// The caption's shade: black on a white background, each channel lightened
// by 0x40 on one darker than 0x40 in every channel, otherwise each channel
// darkened by 0x40 (not below 0).
Colour captionShade(Colour background);
