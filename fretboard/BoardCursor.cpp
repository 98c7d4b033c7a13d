/*
 * Moves the keyboard cursor by stepping a copy freely and then clamping it, so a step past an edge
 * stays put instead of wrapping.
 */
#include "fretboard/BoardCursor.h"

#include <algorithm>

BoardCursor BoardCursor::clamped(int stringCount, const Neck& neck) const
{
    // With no strings the upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow.
    return {std::clamp(string, 0, std::max(stringCount - 1, 0)), std::clamp(fret, 0, neck.frets)};
}

BoardCursor BoardCursor::moved(Move move, int stringCount, const Neck& neck, bool leftHanded) const
{
    if (leftHanded && (move == Move::Left || move == Move::Right))
        move = move == Move::Left ? Move::Right : Move::Left;
    BoardCursor next = *this;
    switch (move) {
    case Move::Up: --next.string; break;
    case Move::Down: ++next.string; break;
    case Move::Left: --next.fret; break;
    case Move::Right: ++next.fret; break;
    case Move::Home: next.fret = 0; break;
    case Move::End: next.fret = neck.frets; break;
    }
    return next.clamped(stringCount, neck);
}
