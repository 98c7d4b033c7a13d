#pragma once

class FretboardDoc;
class NoteRegionList;
struct NoteRegion;

// Auto Chord Voicing: picks one chord note per string in the window of five
// frets that starts at the hovered note (fret numbers, 0 the open string),
// moving a string on to its next chord note only while some pitch class of
// the chord is still missing, and marks those notes. Leaves no marks when
// some string has no note. Only with the preference on.
void autoVoiceChord(FretboardDoc& doc, const NoteRegion& hovered, const NoteRegionList& regions);
