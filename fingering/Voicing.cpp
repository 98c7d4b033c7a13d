#include "fingering/Voicing.h"

#include <algorithm>

int Voicing::position() const
{
    int lowest = 0;
    for (int fret : frets) {
        if (fret > 0 && (lowest == 0 || fret < lowest))
            lowest = fret;
    }
    return lowest;
}

int Voicing::highestFret() const
{
    return frets.empty() ? 0 : std::max(0, *std::max_element(frets.begin(), frets.end()));
}

std::string voicingNotation(const Voicing& voicing)
{
    const bool dashed = voicing.highestFret() > 9;
    std::string text;
    for (std::size_t i = 0; i < voicing.frets.size(); ++i) {
        if (dashed && i > 0)
            text += '-';
        const int fret = voicing.frets[i];
        text += fret == Voicing::MutedString ? std::string("x") : std::to_string(fret);
    }
    return text;
}

std::vector<FretCell> voicingCells(const Voicing& voicing, const NeckStrings& neck)
{
    std::vector<FretCell> cells;
    for (std::size_t i = 0; i < voicing.frets.size() && i < neck.strings.size(); ++i) {
        if (voicing.frets[i] != Voicing::MutedString)
            cells.push_back({neck.strings[i].index, voicing.frets[i]});
    }
    return cells;
}
