/*
 * Walks the notes up from root, one step at a time modulo 12, until one equals pitch.
 */
#include "music/Degree.h"

int degreeOf(PitchClass root, const int* steps, int stepCount, PitchClass pitch)
{
    int v = root;
    for (int i = 0;; ++i) {
        if (v == pitch)
            return i + 1;
        if (i >= stepCount)
            return 0;
        // The wide sum cannot overflow, and the second modulo makes negatives positive: 2 - 5
        // gives 9.
        v = static_cast<int>(((static_cast<long long>(v) + steps[i]) % 12 + 12) % 12);
    }
}
