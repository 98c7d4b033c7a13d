#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

// The scale and chord editors choose notes with eleven toggle buttons:
// button k (1..11) stands for the tone k semitones above the root. These
// turn a definition's steps into buttons and texts, and buttons into steps.
constexpr int ToneButtonCount = 11;

// Index k (1..11) is set when k is a running sum of the steps; index 0 and
// sums of 12 or more are never set.
using ToneMask = std::array<bool, ToneButtonCount + 1>;

ToneMask tonesOfSteps(std::span<const int> steps);

// A chord's tones over two octaves: lower[k] for k semitones above the root,
// upper[k] for the extension 12 + k (upper[2] the 9th). The octave itself
// and sums past 23 have no button.
struct ChordTones {
    ToneMask lower{};
    ToneMask upper{};
};
ChordTones chordTonesOfSteps(std::span<const int> steps);

// A chord's steps: the distances between the chosen tones, the root first.
std::vector<int> chordStepsOfTones(const ToneMask& tones);
std::vector<int> chordStepsOfTones(const ChordTones& tones);
// A scale's steps: as a chord's, closed by the step back to the octave, so
// they add up to 12.
std::vector<int> scaleStepsOfTones(const ToneMask& tones);

// "R", then the interval label of each running sum: steps 4, 3 read "R,3,5".
std::string chordIntervalText(std::span<const int> steps);
// The steps themselves: "2,2,1,2,2,2,1".
std::string scaleStepText(std::span<const int> steps);

// The steps of a scale or chord definition as stored (stepCount of them).
template <typename Definition>
std::span<const int> stepsOf(const Definition& definition)
{
    std::size_t count = std::min<std::size_t>(definition.steps.size(),
                                              definition.stepCount < 0 ? 0 : definition.stepCount);
    return {definition.steps.data(), count};
}

template <typename Definition>
void setSteps(Definition& definition, const std::vector<int>& steps)
{
    definition.steps.fill(0);
    definition.stepCount = int(steps.size());
    std::copy(steps.begin(), steps.end(), definition.steps.begin());
}
