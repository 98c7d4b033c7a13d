/*
 * Turns a played MIDI note into a change of the document: a toggled pitch class in the search
 * modes, otherwise a mark on the unmarked string where the note falls at the lowest fret.
 */
#include "fretboard/PlayedNote.h"

#include "fretboard/FretboardDoc.h"

#include <algorithm>

namespace {

bool stringIsFree(const FretboardDoc& doc, int string)
{
    for (int column = 0; column < doc.neck().columns(); ++column) {
        if (doc.isMarked(string, column))
            return false;
    }
    return true;
}

} // namespace

std::optional<BoardCell> freeStringCell(const FretboardDoc& doc, int note)
{
    const InstrumentDef* instrument = doc.currentInstrument();
    const TuningDef* tuning = doc.currentTuning();
    if (!instrument || !tuning)
        return std::nullopt;
    // The open string sounds at the capo, and the frets it covers hold no
    // note of their own.
    const Neck& neck = doc.neck();
    std::optional<BoardCell> best;
    // One past the last fret, so the first string to pass needs only a fret up to neck.frets.
    int bestFret = neck.frets + 1;
    const int strings = std::clamp(instrument->stringCount, 0, FretboardDoc::GridRows);
    for (int string = 0; string < strings; ++string) {
        const int open = tuning->stringNote[static_cast<std::size_t>(string)];
        const int fret = note - open;
        // The >= keeps the earlier string on a tie. Note 45 on an open string of 40 gives fret 5,
        // which a capo at 7 rules out; a negative open note is passed over.
        if (open < 0 || fret < neck.capo || fret >= bestFret || !stringIsFree(doc, string))
            continue;
        bestFret = fret;
        best = BoardCell{string, neck.columnSounding(fret)};
    }
    return best;
}

void takePlayedNote(FretboardDoc& doc, int note)
{
    if (isSearchMode(doc.mode())) {
        doc.toggleNoteSelected(pitchOfMidiNote(note));
        return;
    }
    if (doc.freePlay())
        return;
    if (std::optional<BoardCell> cell = freeStringCell(doc, note))
        doc.markCell(cell->string, cell->column);
}
