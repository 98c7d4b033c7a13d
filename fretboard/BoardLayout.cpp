/*
 * Reflects marker columns and fret centres in place, so a second call with the same bounds undoes
 * the first.
 */
#include "fretboard/BoardLayout.h"

void BoardLayout::mirror(int left, int right)
{
    // Runs one further than the frets to include the open-string column.
    for (int c = 0; c <= frets; ++c)
        noteX[c] = left + right - noteX[c];
    for (int f = 0; f < frets; ++f)
        fretCentreX[f] = left + right - fretCentreX[f];
}
