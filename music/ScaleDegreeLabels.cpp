/*
 * Walks a scale's steps with a running offset from the root and labels each offset folded into one
 * octave; the note count alone decides which naming scheme applies.
 */
#include "music/ScaleDegreeLabels.h"

#include "music/PitchClass.h"

#include <array>

namespace {

constexpr std::array<int, 7> MajorOffsets = {0, 2, 4, 5, 7, 9, 11};

// "b3", "#4", "bb7": the degree's number with the accidentals that take the
// major scale's note to this one.
std::string againstMajor(int degree, int offset)
{
    if (degree == 0)
        return RootLabel;
    // For degree index 2 at offset 3 the shift is 3 - 4 = -1, one flat: "b3".
    int shift = offset - MajorOffsets[degree];
    std::string label;
    for (; shift < 0; ++shift)
        label += 'b';
    for (; shift > 0; --shift)
        label += '#';
    return label + std::to_string(degree + 1);
}

} // namespace

std::vector<std::string> scaleDegreeLabels(const int* steps, int stepCount)
{
    std::vector<std::string> labels;
    const bool sevenNotes = stepCount == int(MajorOffsets.size());
    long long offset = 0;
    for (int i = 0; i < stepCount; ++i) {
        const int inOctave = int((offset % 12 + 12) % 12);
        if (sevenNotes)
            labels.push_back(againstMajor(i, inOctave));
        else
            labels.push_back(inOctave == 0 ? RootLabel : intervalLabel(inOctave));
        // Added after the label, so the first note sits at offset 0 and the closing step gets no
        // label.
        offset += steps[i];
    }
    return labels;
}
