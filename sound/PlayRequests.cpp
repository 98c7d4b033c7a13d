/*
 * Turns the marked cells of the fretboard, or the bare tuning, into note numbers and hands them to
 * the note player. Chords and tunings become staged notes, each tied to its string's voice, while
 * a scale becomes one flat sequence. Columns 0 to 11 stand for frets 1 to 12 and column 12 for the
 * open string, so the helpers convert between this layout and pitch order.
 */
#include "sound/PlayRequests.h"

#include "fretboard/FretboardDoc.h"
#include "sound/NotePlayer.h"

#include <algorithm>

namespace {

// Without an instrument or tuning the count is 0, so the loops over strings do not run and the
// missing tuning is not touched. The upper limit is the number of voices, since a string's number
// also selects its voice.
int stringsOf(const FretboardDoc& doc)
{
    if (!doc.currentInstrument() || !doc.currentTuning())
        return 0;
    return std::clamp(doc.currentInstrument()->stringCount, 0, NotePlayer::VoiceCount);
}

int cellNote(const FretboardDoc& doc, int string, int cell)
{
    // The remainder turns the open column into fret 0: with 13 columns, cell 12 gives 13 % 13 = 0,
    // while cell 0 gives fret 1.
    int fret = (cell + 1) % FretboardDoc::GridColumns;
    return doc.currentTuning()->stringNote[static_cast<std::size_t>(string)] + fret;
}

bool marked(const FretboardDoc& doc, int string, int cell)
{
    return doc.isMarked(string, cell);
}

// Cells from the open string up the neck: 12, 0, 1, .. 11.
int risingCell(int position)
{
    return position == 0 ? FretboardDoc::OpenColumn : position - 1;
}

} // namespace

StagedNotes tuningNotes(const FretboardDoc& doc)
{
    StagedNotes staged;
    int n = stringsOf(doc);
    for (int string = n - 1; string >= 0; --string)
        staged.add(doc.currentTuning()->stringNote[static_cast<std::size_t>(string)], string);
    return staged;
}

StagedNotes chordNotes(const FretboardDoc& doc, bool lastStringFirst)
{
    StagedNotes staged;
    int n = stringsOf(doc);
    for (int i = 0; i < n; ++i) {
        int string = lastStringFirst ? n - 1 - i : i;
        // Counting down meets cell 12, the open string, before cells 11 to 0, so the first marked
        // cell is the one wanted and the break ends the string.
        for (int cell = FretboardDoc::OpenColumn; cell >= 0; --cell) {
            if (marked(doc, string, cell)) {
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
        for (int position = 0; position < FretboardDoc::GridColumns; ++position) {
            // Descending mirrors the position before converting it: position 0 becomes 12 and so
            // cell 11, fret 12, while position 12 becomes 0, the open string.
            int cell = risingCell(ascending ? position : FretboardDoc::GridColumns - 1 - position);
            if (marked(doc, string, cell))
                notes.push_back(cellNote(doc, string, cell));
        }
    }
    return notes;
}

void playRequest(NotePlayer& player, PlayRequest request)
{
    const FretboardDoc& doc = player.document();
    // The note builders cope with a missing instrument, but the stringPairs read below needs one.
    if (!doc.currentInstrument() || !doc.currentTuning())
        return;
    bool pairs = doc.currentInstrument()->stringPairs != 0;
    const PreferenceRecord& preferences = doc.app().preferences.values;

    if (request == PlayRequest::Tuning) {
        player.playNotes(tuningNotes(doc), pairs, preferences.tuningNoteDelay);
        return;
    }
    if (doc.mode() == ModeChords) {
        // Only Ascending starts at string 0; Descending and PluckChord both start at the last
        // string.
        StagedNotes staged = chordNotes(doc, request != PlayRequest::Ascending);
        // With nothing marked the player is not called at all, so whatever is sounding goes on.
        if (staged.count() > 0)
            player.playNotes(staged, pairs,
                             request == PlayRequest::PluckChord ? NotePlayer::PluckDelay
                                                                : preferences.chordNoteDelay);
        return;
    }
    if (doc.mode() == ModeScales) {
        std::vector<int> notes = scaleNotes(doc, request == PlayRequest::Ascending);
        if (!notes.empty())
            player.playSequence(std::move(notes), pairs, preferences.scaleNoteDuration);
    }
}
