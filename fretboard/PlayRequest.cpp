/*
 * Works out which notes a play request sounds and with what settings. requestNotes turns away a
 * document without strings, then chooses by request and mode between staged notes, for a tuning or
 * chord, and a sequence, for a scale. The helpers read the marked cells and add the neck's
 * semitones to the string's open note.
 */
#include "fretboard/PlayRequest.h"

#include "fretboard/FretboardDoc.h"

#include <algorithm>

namespace {

// Returning 0 here keeps the string loops from running, and so from dereferencing a missing
// instrument or tuning.
int stringsOf(const FretboardDoc& doc)
{
    if (!doc.currentInstrument() || !doc.currentTuning())
        return 0;
    return std::clamp(doc.currentInstrument()->stringCount, 0, FretboardDoc::GridRows);
}

int openNote(const FretboardDoc& doc, int string)
{
    return doc.currentTuning()->stringNote[static_cast<std::size_t>(string)];
}

int cellNote(const FretboardDoc& doc, int string, int cell)
{
    // A capo raises only the open column: at capo 3 it sounds 3 above the open note, while fret 5
    // still sounds 5 above.
    return openNote(doc, string) + doc.neck().semitones(cell);
}

StagedNotes tuningNotes(const FretboardDoc& doc)
{
    StagedNotes staged;
    // The open notes are staged as tuned, without the capo's semitones.
    for (int string = stringsOf(doc) - 1; string >= 0; --string)
        staged.add(openNote(doc, string), string);
    return staged;
}

StagedNotes chordNotes(const FretboardDoc& doc, bool lastStringFirst)
{
    StagedNotes staged;
    int n = stringsOf(doc);
    for (int i = 0; i < n; ++i) {
        int string = lastStringFirst ? n - 1 - i : i;
        // The open column has the highest index, so counting down tries the open string first,
        // then the frets from the top; the break leaves one note per string.
        for (int cell = doc.neck().openColumn(); cell >= 0; --cell) {
            if (doc.isMarked(string, cell)) {
                staged.add(cellNote(doc, string, cell), string);
                break;
            }
        }
    }
    return staged;
}

std::vector<int> scaleNotes(const FretboardDoc& doc, bool ascending)
{
    std::vector<int> notes;
    int n = stringsOf(doc);
    for (int i = 0; i < n; ++i) {
        int string = ascending ? n - 1 - i : i;
        // Up the neck from the open string, or down to it.
        const int columns = doc.neck().columns();
        // At 12 frets, ascending visits columns 12, 0, 1 .. 11 and descending 11 .. 0, then 12.
        for (int fret = 0; fret < columns; ++fret) {
            int cell = doc.neck().columnOfFret(ascending ? fret : columns - 1 - fret);
            if (doc.isMarked(string, cell))
                notes.push_back(cellNote(doc, string, cell));
        }
    }
    return notes;
}

} // namespace

std::optional<RequestNotes> requestNotes(const FretboardDoc& doc, PlayRequest request)
{
    if (stringsOf(doc) == 0)
        return std::nullopt;
    const PreferenceRecord& preferences = doc.app().preferences.values;
    RequestNotes notes;
    // Tuning is answered before the mode is looked at, so it works in the search modes too.
    if (request == PlayRequest::Tuning) {
        notes.staged = tuningNotes(doc);
        notes.spacing = preferences.tuningNoteDelay;
        return notes;
    }
    if (doc.mode() == ModeChords) {
        notes.staged = chordNotes(doc, request != PlayRequest::Ascending);
        notes.spacing = request == PlayRequest::PluckChord ? PluckDelay : preferences.chordNoteDelay;
        return notes.staged.count() > 0 ? std::optional(notes) : std::nullopt;
    }
    if (doc.mode() == ModeScales) {
        notes.isSequence = true;
        notes.sequence = scaleNotes(doc, request == PlayRequest::Ascending);
        notes.spacing = preferences.scaleNoteDuration;
        return notes.sequence.empty() ? std::nullopt : std::optional(notes);
    }
    return std::nullopt;
}

std::optional<int> positionNote(const FretboardDoc& doc, int string, int column)
{
    // The string's range is tested first because openNote indexes the tuning with it.
    if (string < 0 || string >= stringsOf(doc) || !doc.neck().carriesNotes(column))
        return std::nullopt;
    // A negative open note means the string has nothing to play.
    if (openNote(doc, string) < 0)
        return std::nullopt;
    return cellNote(doc, string, column);
}

PlaySettings playSettings(const FretboardDoc& doc)
{
    const PreferenceRecord& preferences = doc.app().preferences.values;
    PlaySettings settings;
    if (const InstrumentDef* instrument = doc.currentInstrument()) {
        settings.program = instrument->midiProgram;
        settings.pairs = instrument->stringPairs != 0;
    }
    settings.velocity = preferences.velocity;
    settings.noteDuration = preferences.noteDuration;
    return settings;
}
