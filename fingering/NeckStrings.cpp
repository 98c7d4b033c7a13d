/*
 * Reads a tuning from its last string to its first, so the result runs low to high while each
 * entry keeps its tuning index and has its open note reduced to a pitch class.
 */
#include "fingering/NeckStrings.h"

#include <algorithm>

NeckStrings neckStrings(const TuningDef& tuning, int stringCount, int frets)
{
    NeckStrings neck;
    neck.frets = frets;
    for (int s = std::min(stringCount, int(tuning.stringPitch.size())) - 1; s >= 0; --s)
        neck.strings.push_back({s, tuning.stringPitch[s] >= 0 ? tuning.stringPitch[s] % 12 : -1,
                                tuning.stringNote[s]});
    return neck;
}
