/*
 * Sizes the board for a page from the view's width and string count, then places the information
 * band above it.
 */
#include "fretboard/PaperPlacement.h"

#include <algorithm>

PaperPlacement PaperPlacement::forPage(int clientWidth, int stringCount, int pageWidth, int dpiX, int dpiY,
                                       int frets)
{
    PaperPlacement p;
    const int h = std::max(stringCount * 23 + 15, 200);
    const int w = lengthenedForFrets(std::max(static_cast<int>(clientWidth * 0.8), 500), frets);
    p.ptX = std::max(dpiX / 72, 1);
    p.ptY = std::max(dpiY / 72, 1);
    // With pageWidth 2550, 300 dpi and w 640, ptX is 4 and scale 2250 / 2560, so printW is 2250
    // and left 150.
    const double scale = double(pageWidth - dpiX) / (double(w) * p.ptX);
    const int printW = static_cast<int>(w * p.ptX * scale);
    const int printH = static_cast<int>(h * p.ptY * scale);
    const int left = (pageWidth - printW) / 2;
    const int top = static_cast<int>(1.5 * dpiY);
    p.board = {left, top, left + printW, top + printH};
    p.infoBand = {dpiX / 2, top / 2, p.board.right, top};
    return p;
}
