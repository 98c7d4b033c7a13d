#include "music/TuningNotes.h"

#include <cctype>

namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c));
}

bool validPitch(PitchClass pitch)
{
    return pitch >= 0 && pitch < 12;
}

// The first note at or above `from` with this pitch class, kept in MIDI's range.
int firstNoteAtOrAbove(int from, PitchClass pitch)
{
    int note = from + ((pitch - pitchOfMidiNote(from)) % 12 + 12) % 12;
    while (note > 127)
        note -= 12;
    return note;
}

} // namespace

void readMidiNotes(std::string_view text, int stringCount, StringNotes& notes)
{
    int string = stringCount - 1;
    std::size_t i = 0;
    while (string >= 0) {
        while (i < text.size() && !isDigit(text[i]))
            ++i;
        if (i == text.size())
            return;
        int value = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            value = (value * 10 + (text[i] - '0')) % 128;
        notes[string--] = value;
    }
}

std::string midiNotesText(const StringNotes& notes, int stringCount)
{
    std::string text;
    for (int s = stringCount - 1; s >= 0; --s) {
        if (!text.empty())
            text += ',';
        text += std::to_string(notes[s]);
    }
    return text;
}

void calculateMidiNotes(const StringPitches& pitches, int stringCount, int base, StringNotes& notes)
{
    if (stringCount < 1 || stringCount > 12)
        return;
    notes[stringCount - 1] = base;
    PitchClass pitch = pitches[stringCount - 1];
    for (int k = stringCount - 2; k >= 0; --k) {
        for (int step = 0; step < 12; ++step) {
            ++base;
            pitch = (pitch + 1) % 12;
            if (pitch == pitches[k]) {
                notes[k] = base;
                break;
            }
        }
    }
}

void fillMissingNotes(const StringPitches& pitches, int stringCount, StringNotes& notes)
{
    if (stringCount < 1 || stringCount > 12)
        return;
    int last = stringCount - 1;
    if (notes[last] < 0 && validPitch(pitches[last]))
        notes[last] = firstNoteAtOrAbove(LowestStringStart, pitches[last]);
    for (int k = last - 1; k >= 0; --k) {
        if (notes[k] < 0 && notes[k + 1] >= 0 && validPitch(pitches[k]))
            notes[k] = firstNoteAtOrAbove(notes[k + 1] + 1, pitches[k]);
    }
}
