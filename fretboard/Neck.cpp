/*
 * Admits only necks with frets and capo in range, and widens a board for frets beyond the twelfth.
 */
#include "fretboard/Neck.h"

#include <cmath>

std::optional<Neck> makeNeck(int frets, int capo)
{
    if (frets < Neck::DescribedFrets || frets > Neck::MaxFrets || capo < 0 || capo > Neck::MaxCapo)
        return std::nullopt;
    return Neck{frets, capo};
}

int lengthenedForFrets(int width, int frets)
{
    if (frets <= Neck::DescribedFrets)
        return width;
    // The first n frets take 1 - 2^(-n/12) of the scale length, half of it at 12: width 500 at 18
    // frets becomes 646.
    return static_cast<int>(width * (1.0 - std::exp2(-frets / 12.0)) / 0.5);
}
