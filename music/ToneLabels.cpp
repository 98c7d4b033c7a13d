/*
 * Supplies the entries of the tone list and the label a button shows under the chosen entry. A
 * choice is an index into ChordChoices, and 0 to 11 serve directly as the root's pitch class.
 */
#include "music/ToneLabels.h"

#include "music/PitchClass.h"

#include <array>

namespace {

constexpr std::array<const char*, 14> ChordChoices = {
    "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "N", "N+"};

std::string noteAbove(int root, int semitones)
{
    return SharpNoteNames[((root + semitones) % 12 + 12) % 12];
}

} // namespace

std::span<const char* const> chordToneChoices()
{
    return ChordChoices;
}

std::span<const char* const> scaleToneChoices()
{
    // "N" has the same index in both lists; only "N+" is cut off.
    return std::span(ChordChoices).first(IntervalChoice + 1);
}

std::string chordToneLabel(int choice, int semitones)
{
    if (choice == IntervalChoice)
        return intervalLabel(semitones);
    if (choice == ExtensionChoice)
        return intervalLabel(semitones + 12);
    // Choice 3 (C) with 4 semitones gives index 7, "E".
    return noteAbove(choice, semitones);
}

std::string scaleToneLabel(int choice, int semitones)
{
    if (choice == IntervalChoice)
        return std::to_string(semitones + 1);
    return noteAbove(choice, semitones);
}
