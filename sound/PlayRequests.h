#pragma once

#include "sound/StagedNotes.h"

#include <vector>

class FretboardDoc;
class NotePlayer;

// The four play requests of the Play commands and the fretboard's context
// menu.
enum class PlayRequest { Tuning, Ascending, Descending, PluckChord };

// The open strings from the last string to the first.
StagedNotes tuningNotes(const FretboardDoc& doc);
// One note per string with a marked cell, the string's highest cell (the
// open string outranks every fret), in string order 0..n-1 or, with
// lastStringFirst, n-1..0.
StagedNotes chordNotes(const FretboardDoc& doc, bool lastStringFirst);
// Every marked cell as a scale run. Ascending: strings n-1..0, each from the
// open string up the neck; descending: strings 0..n-1, each from fret 12 down
// to the open string.
std::vector<int> scaleNotes(const FretboardDoc& doc, bool ascending);

// Carries out a request on the player's document as the view does once
// ConfirmDevice has answered true: the tuning in every mode; chords in
// Chords mode; scales in Scales mode (where Pluck Chord plays descending);
// nothing in the search modes or when nothing is marked.
void playRequest(NotePlayer& player, PlayRequest request);
