#include "fretboard/ScreenPlacement.h"

#include "fretboard/ViewZoom.h"

#include <algorithm>
#include <cmath>

ScreenPlacement ScreenPlacement::forClient(int clientWidth, int clientHeight, int stringCount, double zoom,
                                           int frets)
{
    ScreenPlacement p;
    p.bandHeight = zoomed(BandHeight, zoom);
    p.height = zoomed(std::max(stringCount * 31 + 15, 200), zoom);
    int width = lengthenedForFrets(std::max(static_cast<int>(clientWidth * 0.8), 500), frets);
    // Always up to the next multiple of 8: one that is already a multiple gains 8.
    width += 8 - width % 8;
    // Zoomed, it is rounded up to a multiple of 8 again, unchanged at zoom 1.
    p.width = zoomed(width, zoom);
    if (p.width % 8 != 0)
        p.width += 8 - p.width % 8;
    p.scrollWidth = p.width + ScrollStep;
    p.scrollHeight = p.height + p.bandHeight;
    p.boardOrigin.x = clientWidth > p.width ? (clientWidth - p.width) / 2 : 0;
    p.boardOrigin.y = clientHeight > p.height ? (clientHeight - p.height) / 2 : p.bandHeight;
    p.boardOrigin.y = std::max(p.boardOrigin.y, p.bandHeight);
    return p;
}

double ScreenPlacement::fitZoom(int clientWidth, int clientHeight, int stringCount, int frets)
{
    const auto fits = [&](int percent) {
        const ScreenPlacement p = forClient(clientWidth, clientHeight, stringCount, percent / 100.0, frets);
        return p.scrollWidth <= clientWidth && p.scrollHeight <= clientHeight;
    };
    // Every size grows with the zoom, so the percentages that fit come first.
    int low = static_cast<int>(std::lround(ViewZoom::Min * 100));
    int high = static_cast<int>(std::lround(ViewZoom::Max * 100));
    if (!fits(low))
        return ViewZoom::Min;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low / 100.0;
}
