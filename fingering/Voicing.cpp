/*
 * Measures voicings and converts them to and from text and neck cells. Strings are matched purely
 * by their place in the list, low to high, so a voicing only makes sense with a neck in the same
 * order. Muted strings are negative, which lets the fret measurements pass over them.
 */
#include "fingering/Voicing.h"

#include <algorithm>

int Voicing::position() const
{
    // Here 0 means no fretted note found yet, which is also the right answer when none exists.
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
    // One fret of two digits puts dashes between all strings, since undashed text is read one
    // character per string.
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

std::optional<Voicing> voicingFromNotation(std::string_view notation, std::size_t strings)
{
    std::vector<std::string_view> parts;
    if (notation.find('-') == std::string_view::npos) {
        for (std::size_t i = 0; i < notation.size(); ++i)
            parts.push_back(notation.substr(i, 1));
    } else {
        for (std::size_t start = 0;;) {
            const std::size_t dash = notation.find('-', start);
            // For the last part dash is npos, and substr cuts the oversized length to what
            // remains.
            parts.push_back(notation.substr(start, dash - start));
            if (dash == std::string_view::npos)
                break;
            start = dash + 1;
        }
    }
    if (parts.size() != strings)
        return std::nullopt;
    Voicing voicing;
    for (std::string_view part : parts) {
        if (part == "x" || part == "X") {
            voicing.frets.push_back(Voicing::MutedString);
            continue;
        }
        // At most two digits, and digits only, so stoi can neither throw nor overflow; an empty
        // part, as in "3--2", rejects the whole notation.
        if (part.empty() || part.size() > 2 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        voicing.frets.push_back(std::stoi(std::string(part)));
    }
    return voicing;
}
