#pragma once

#include <optional>
#include <string>
#include <string_view>

// How note names are written for the player: English letters (the names
// the data files keep), German (H for B, B for Bb, Cis, Es ...), or
// fixed-do solfege (Do Re Mi Fa Sol La Si); and the accidentals as # b x bb
// or as the music symbols.
enum class NameConvention { English, German, Solfege };

struct NoteNaming {
    NameConvention convention = NameConvention::English;
    bool symbols = false;

    bool isEnglishAscii() const { return convention == NameConvention::English && !symbols; }
    bool operator==(const NoteNaming&) const = default;
};

// One English written name ("Bb", "F#", "Cx", "Ebb") as the naming writes
// it; a text that is no such name comes back as it is.
std::string writtenNote(std::string_view english, const NoteNaming& naming);
// Every note name in a text ("Key: 'Bb (Bb-C-D-Eb-F-G-A)'", "A# / Bb / Cbb")
// written so: a letter A to G with its accidentals, standing alone between
// characters that are no letters.
std::string writtenNotes(std::string_view text, const NoteNaming& naming);

// The English name a typed name means: the music symbols read as # b x bb,
// and a solfege syllable as its letter ("Sol#" is G#, "Si♭" is Bb). An
// English name keeps its English meaning; anything else comes back as it is.
std::string englishNoteName(std::string_view text);

// "english", "german", "solfege".
std::optional<NameConvention> conventionNamed(std::string_view name);
