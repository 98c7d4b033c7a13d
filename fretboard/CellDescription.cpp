/*
 * Builds the spoken text for a cell or for the whole board by appending parts to a string, from
 * what the document answers at the moment of the call. A cell's text grows from its place to its
 * note to its selection, and ends early where the column carries no notes or the position has no
 * pitch. The name, the degree and the test for selection depend on the mode.
 */
#include "fretboard/CellDescription.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayRequest.h"
#include "music/PitchClass.h"

#include <optional>

namespace {

// Counts from 1 in spelling order: with pitches 0, 2, 4 the pitch 4 gives 3. Empty when the
// spelling lacks the pitch.
std::optional<int> scaleDegree(const FretboardDoc& doc, PitchClass pitch)
{
    const std::vector<PitchClass>& pitches = doc.spelling().pitches;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        if (pitches[i] == pitch)
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::string noteAndDegree(const FretboardDoc& doc, PitchClass pitch)
{
    // A note outside the scale falls through to the key name at the end and so gets no degree.
    if (doc.mode() == ModeScales && doc.isScaleNote(pitch)) {
        std::string text = doc.scaleNoteName(pitch);
        if (std::optional<int> degree = scaleDegree(doc, pitch))
            text += ", degree " + std::to_string(*degree);
        return text;
    }
    if (doc.mode() == ModeChords && doc.currentChord()) {
        std::string text = doc.chordNoteNames()[static_cast<std::size_t>(pitch)];
        const int degree = doc.chordDegree(pitch);
        const std::string label = doc.chordDegreeLabel(pitch, degree);
        // Degree 0 means the pitch is not in the chord; without a label the name stands alone.
        if (degree > 0 && !label.empty())
            text += label == "R" ? ", root" : ", degree " + label;
        return text;
    }
    return doc.keyName(pitch);
}

bool isSelected(const FretboardDoc& doc, int string, int column, PitchClass pitch)
{
    // A search selects pitch classes, so every cell sounding a selected note counts. The other
    // modes mark single cells, and the bounds are tested before the grid is indexed.
    if (isSearchMode(doc.mode()))
        return doc.isNoteSelected(pitch);
    return string >= 0 && string < FretboardDoc::GridRows && column >= 0 && column < FretboardDoc::GridColumns &&
           doc.selectionGrid()[string][column] != 0;
}

} // namespace

std::string describeCell(const FretboardDoc& doc, int string, int column)
{
    const int fret = doc.neck().fretOfColumn(column);
    std::string text = "string " + std::to_string(string + 1) + ", " +
                       (fret == 0 ? std::string("open") : "fret " + std::to_string(fret));
    if (!doc.neck().carriesNotes(column))
        return text + ", under the capo";
    const std::optional<int> note = positionNote(doc, string, column);
    if (!note)
        return text;
    const PitchClass pitch = pitchOfMidiNote(*note);
    text += ", " + noteAndDegree(doc, pitch);
    if (isSelected(doc, string, column, pitch))
        text += ", selected";
    return text;
}

std::string describeBoard(const FretboardDoc& doc)
{
    std::string text;
    if (const InstrumentDef* instrument = doc.currentInstrument())
        text += instrument->name;
    if (const TuningDef* tuning = doc.currentTuning())
        text += ", " + tuning->name + " tuning";
    const KeyDef* key = doc.currentKey();
    // spelledName(0) is the root as the scale spells it, which can differ from the key's own name.
    if (doc.mode() == ModeScales && key && doc.currentScale())
        text += ", " + doc.spelledName(0) + " " + doc.currentScale()->name;
    else if (doc.mode() == ModeChords && key && doc.currentChord())
        text += ", " + doc.chordNoteNames()[static_cast<std::size_t>(key->pitch)] + " " + doc.currentChord()->name;
    const char* mode = doc.mode() == ModeScales    ? "Scales"
                       : doc.mode() == ModeChords  ? "Chords"
                       : doc.mode() == ModeScaleSearch ? "Scale Search"
                                                   : "Chord Search";
    return text + ", " + mode + " mode";
}
