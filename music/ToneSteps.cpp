/*
 * Converts between steps, each measured from the tone before, and masks of tones measured from the
 * root. One direction adds the steps up, the other takes the difference between neighbouring
 * chosen tones. Sums without a button are dropped on the way to a mask, so going there and back
 * can lose tones.
 */
#include "music/ToneSteps.h"

#include "music/PitchClass.h"

#include <initializer_list>

ToneMask tonesOfSteps(std::span<const int> steps)
{
    ToneMask tones{};
    // Steps read from a file are not range-checked; a wide sum finds no button.
    long long sum = 0;
    for (int step : steps) {
        sum += step;
        if (sum >= 1 && sum <= ToneButtonCount)
            tones[sum] = true;
    }
    return tones;
}

namespace {

// The steps between the chosen tones of each mask in turn, each mask an
// octave above the one before.
std::vector<int> stepsOfOctaves(std::initializer_list<const ToneMask*> octaves)
{
    std::vector<int> steps;
    // Carried across the masks: lower tones 4 and 7 with upper tone 2 give 4, 3 and then 12 + 2 -
    // 7 = 7.
    int previous = 0, octave = 0;
    for (const ToneMask* tones : octaves) {
        for (int k = 1; k <= ToneButtonCount; ++k) {
            if ((*tones)[k]) {
                steps.push_back(octave + k - previous);
                previous = octave + k;
            }
        }
        octave += 12;
    }
    return steps;
}

} // namespace

ChordTones chordTonesOfSteps(std::span<const int> steps)
{
    ChordTones tones;
    long long sum = 0;
    for (int step : steps) {
        sum += step;
        // A sum of 12 meets neither condition and sets nothing, but later steps still count from
        // it.
        if (sum >= 1 && sum <= ToneButtonCount)
            tones.lower[sum] = true;
        else if (sum > 12 && sum <= 12 + ToneButtonCount)
            tones.upper[sum - 12] = true;
    }
    return tones;
}

std::vector<int> chordStepsOfTones(const ToneMask& tones)
{
    return stepsOfOctaves({&tones});
}

std::vector<int> chordStepsOfTones(const ChordTones& tones)
{
    return stepsOfOctaves({&tones.lower, &tones.upper});
}

std::vector<int> scaleStepsOfTones(const ToneMask& tones)
{
    std::vector<int> steps = chordStepsOfTones(tones);
    int previous = 0;
    for (int step : steps)
        previous += step;
    // Tones 2, 4, 5, 7, 9, 11 end at 11 and close with 1; with no tone chosen the only step is 12.
    steps.push_back(12 - previous);
    return steps;
}

std::string chordIntervalText(std::span<const int> steps)
{
    std::string text = RootLabel;
    long long sum = 0;
    for (int step : steps) {
        sum += step;
        text += ',';
        // A sum outside 1 to 23 adds empty text, leaving its comma in place.
        text += intervalLabel(sum);
    }
    return text;
}

std::string scaleStepText(std::span<const int> steps)
{
    std::string text;
    for (int step : steps) {
        if (!text.empty())
            text += ',';
        text += std::to_string(step);
    }
    return text;
}
