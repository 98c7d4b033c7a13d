#pragma once

#include <string>

class FretboardDoc;

// The name the save dialog proposes for what the board shows:
// "instrument-tuning-key-scale.jpg" in Scales mode, the key as the current
// spelling names it; "instrument-tuning-root-chord (symbol).jpg" in Chords
// mode, the root named as the information band names it; and
// "instrument-tuning-Scale Search-A-C-E.jpg" (or Chord Search) with the
// selected notes in the search modes; a neck of other than twelve frets and
// a capo follow ("-24 Frets-Capo 3"). Characters a file name cannot hold,
// or that would make it hidden or hard to type ("/", control characters, a
// leading "." or "-"), are replaced by "_"; the user's records keep their
// names.
std::string proposedSaveName(const FretboardDoc& doc);

// The same clean-up for any piece of a proposed file name.
std::string safeFileNamePart(const std::string& text);
