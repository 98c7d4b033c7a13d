#pragma once

#include <string>
#include <vector>

// The degree name of each note of a scale, the root first: a seven-note
// scale reads against the major scale (the minor scale R 2 b3 4 5 b6 b7),
// any other by the interval from the root (the minor pentatonic R b3 4 5
// b7). Steps as a scale stores them, the last one closing the octave.
std::vector<std::string> scaleDegreeLabels(const int* steps, int stepCount);
