#pragma once

#include <optional>
#include <vector>

class FretboardDoc;

// The four play requests of the Play commands and the fretboard's context
// menu.
enum class PlayRequest { Tuning, Ascending, Descending, PluckChord };

// Notes to start together, each on the voice of its string, in play order.
struct StagedNotes {
    std::vector<int> notes;
    std::vector<int> strings;

    void add(int note, int string)
    {
        notes.push_back(note);
        strings.push_back(string);
    }
    int count() const { return static_cast<int>(notes.size()); }
    bool operator==(const StagedNotes&) const = default;
};

// What one request sounds. Staged notes: note i starts i x spacing ms after
// the request on its string's voice. A sequence: one note after the other
// on the first voice, each lasting spacing ms.
struct RequestNotes {
    bool isSequence = false;
    StagedNotes staged;
    std::vector<int> sequence;
    int spacing = 0;

    bool operator==(const RequestNotes&) const = default;
};

// How the notes sound: the current instrument's General MIDI program and
// whether its strings are paired (each note struck twice), and the
// preferred velocity and length of a staged or single note.
struct PlaySettings {
    int program = 0;
    bool pairs = false;
    int velocity = 127;
    int noteDuration = 1000;

    bool operator==(const PlaySettings&) const = default;
};

// The ms between the notes of a plucked chord.
inline constexpr int PluckDelay = 5;

// The notes of a request once the device question has answered true: the
// tuning in every mode, from the last string to the first, tuningNoteDelay
// apart; in Chords mode one note per string with a marked cell (the
// string's highest cell, the open string outranking every fret), string 0
// first for Ascending, the last string first otherwise, chordNoteDelay apart
// or PluckDelay for Pluck Chord; in Scales mode every marked cell as a
// sequence of scaleNoteDuration notes, Ascending from the last string's open
// string up the neck, string by string, and Descending (and Pluck Chord) the
// other way. None without an instrument and tuning, in the search modes, and
// when nothing is marked.
std::optional<RequestNotes> requestNotes(const FretboardDoc& doc, PlayRequest request);

// The note at a fretboard position (column 0..11 = frets 1..12, 12 = the
// open string), or none when the instrument has no such position.
std::optional<int> positionNote(const FretboardDoc& doc, int string, int column);

// The current instrument's settings with the preferred velocity and note
// duration (program 0 and single strings without an instrument).
PlaySettings playSettings(const FretboardDoc& doc);
