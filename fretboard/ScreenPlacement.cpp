#include "fretboard/ScreenPlacement.h"

#include <algorithm>

ScreenPlacement ScreenPlacement::forClient(int clientWidth, int clientHeight, int stringCount)
{
    ScreenPlacement p;
    p.height = std::max(stringCount * 31 + 15, 200);
    p.width = std::max(static_cast<int>(clientWidth * 0.8), 500);
    // Always up to the next multiple of 8: one that is already a multiple gains 8.
    p.width += 8 - p.width % 8;
    p.scrollWidth = p.width + 20;
    p.scrollHeight = p.height + BandHeight;
    p.boardOrigin.x = clientWidth > p.width ? (clientWidth - p.width) / 2 : 0;
    p.boardOrigin.y = clientHeight > p.height ? (clientHeight - p.height) / 2 : BandHeight;
    p.boardOrigin.y = std::max(p.boardOrigin.y, BandHeight);
    return p;
}
