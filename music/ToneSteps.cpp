#include "music/ToneSteps.h"

#include "music/PitchClass.h"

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

std::vector<int> chordStepsOfTones(const ToneMask& tones)
{
    std::vector<int> steps;
    int previous = 0;
    for (int k = 1; k <= ToneButtonCount; ++k) {
        if (tones[k]) {
            steps.push_back(k - previous);
            previous = k;
        }
    }
    return steps;
}

std::vector<int> scaleStepsOfTones(const ToneMask& tones)
{
    std::vector<int> steps = chordStepsOfTones(tones);
    int previous = 0;
    for (int step : steps)
        previous += step;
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
        text += sum >= 1 && sum <= 22 ? intervalLabel(int(sum)) : "";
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
