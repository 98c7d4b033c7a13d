#pragma once

#include <string>
#include <vector>

class FretboardDoc;

// The information lines of the band above the board: the instrument, the
// tuning with its open strings, and the key with its scale or the chord with
// its notes; a capo follows the tuning ("Capo 3"). None in the search
// modes, where only the mode caption shows.
std::vector<std::string> infoBandLines(const FretboardDoc& doc);
