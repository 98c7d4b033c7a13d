/*
 * Numbers the four modes and singles out the two searches; any other int counts as no search.
 */
#pragma once

enum Mode { ModeScales = 1, ModeScaleSearch = 2, ModeChords = 3, ModeChordSearch = 4 };

inline bool isSearchMode(int mode)
{
    return mode == ModeScaleSearch || mode == ModeChordSearch;
}
