#pragma once

class FretboardDoc;
struct NoteRegion;

// What a click on a marker does. In Scales and Chords mode a Ctrl-click
// marks or unmarks the marker's cell and a plain click asks for its note
// (true: the caller sounds it); free play ignores clicks there. In the
// search modes a click selects or deselects the marker's pitch class.
bool clickMarker(FretboardDoc& doc, const NoteRegion& marker, bool ctrl);

// Whether pressing the button may start a rubber band: in Scales and Chords
// mode with free play off, and in Chords mode only while Auto Chord Voicing
// is off (the voicing marks by hovering).
bool canStartRubberBand(const FretboardDoc& doc);

// Whether passing over a marker sounds it: free play in Scales and Chords
// mode.
bool hoverSounds(const FretboardDoc& doc);
