#include "fretboard/NoteRegion.h"

#include <algorithm>

bool NoteRegion::contains(BoardPoint pixel) const
{
    // In half pixels, so the pixel centres and the circle's centre (a pixel
    // corner) are whole numbers.
    const long dx = 2L * pixel.x + 1 - 2L * centre.x;
    const long dy = 2L * pixel.y + 1 - 2L * centre.y;
    return dx * dx + dy * dy <= 4L * radius * radius;
}

bool NoteRegion::intersects(const BoardRect& rect) const
{
    const int left = std::min(rect.left, rect.right);
    const int right = std::max(rect.left, rect.right);
    const int top = std::min(rect.top, rect.bottom);
    const int bottom = std::max(rect.top, rect.bottom);
    if (right <= left || bottom <= top)
        return false;
    // The rectangle's pixel nearest to the centre decides.
    return contains({std::clamp(centre.x, left, right - 1), std::clamp(centre.y, top, bottom - 1)});
}
