/*
 * Builds a tuning's notes from typed numbers and pitch classes, working from the last string to
 * string 0. Typed numbers are used up first, and each later note is calculated from the one just
 * stored, so the order of the loop matters.
 */
#include "music/TuningNotes.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Above any MIDI note: longer digit runs stop counting here.
constexpr int TypedLimit = 1000;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c));
}

std::vector<int> typedNumbers(std::string_view text, int most)
{
    std::vector<int> numbers;
    std::size_t i = 0;
    while (int(numbers.size()) < most) {
        while (i < text.size() && !isDigit(text[i]))
            ++i;
        if (i == text.size())
            break;
        int value = 0;
        // Capping at every digit keeps the multiplication from overflowing, and a capped value is
        // still high enough to be refused.
        for (; i < text.size() && isDigit(text[i]); ++i)
            value = std::min(value * 10 + (text[i] - '0'), TypedLimit);
        numbers.push_back(value);
    }
    return numbers;
}

// The first note at or above `from` with this pitch class (0 to 11).
int firstNoteAtOrAbove(int from, PitchClass pitch)
{
    // From 40 (pitch class 7) to A (0) the difference -7 wraps to 5, giving 45; an equal class
    // gives `from` itself.
    return from + ((pitch - pitchOfMidiNote(from)) % 12 + 12) % 12;
}

TuningNotes notesFrom(const std::vector<int>& typed, const StringPitches& pitches, int stringCount)
{
    TuningNotes result;
    result.notes.fill(-1);
    if (stringCount < 1 || stringCount > 12)
        return result;
    for (int k = stringCount - 1; k >= 0; --k) {
        const int fromLast = stringCount - 1 - k;
        int note = -1;
        // Calculated notes start one above the neighbour, so a repeated class lands an octave up:
        // D after 50 gives 62.
        if (fromLast < int(typed.size()))
            note = typed[std::size_t(fromLast)];
        else
            note = firstNoteAtOrAbove(k == stringCount - 1 ? LowestStringStart : result.notes[k + 1] + 1,
                                      pitches[k]);
        // Stops at the first refused string; it and the lower indexes keep -1.
        if (note > HighestMidiNote) {
            result.refusedString = k;
            return result;
        }
        result.notes[k] = note;
    }
    return result;
}

} // namespace

TuningNotes typedTuningNotes(std::string_view text, const StringPitches& pitches, int stringCount)
{
    return notesFrom(typedNumbers(text, stringCount), pitches, stringCount);
}

TuningNotes calculatedTuningNotes(std::string_view text, const StringPitches& pitches, int stringCount)
{
    // With no number in the text, the last string is calculated as well, from LowestStringStart.
    return notesFrom(typedNumbers(text, 1), pitches, stringCount);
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
