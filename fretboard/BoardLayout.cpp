#include "fretboard/BoardLayout.h"

void BoardLayout::mirror(int left, int right)
{
    for (int& x : noteX)
        x = left + right - x;
    for (int& x : fretCentreX)
        x = left + right - x;
}
