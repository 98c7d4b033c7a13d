/*
 * Turns the document's state into the list of note markers to draw. noteMarkers builds the name
 * tables of the mode once, then walks the strings and columns, works out the pitch class each
 * position sounds and asks markerAt whether and how to mark it. markerAt settles label, tip and
 * fill from the mode, the display settings and the marked cells; the document's note naming is
 * applied to its result afterwards.
 */
#include "fretboard/NoteMarker.h"

#include "fretboard/FretboardDoc.h"
#include "music/Degree.h"
#include "music/ScaleDegreeLabels.h"

#include <algorithm>
#include <optional>

namespace {

constexpr Colour PaperWhite = 0x00FFFFFF;

// A marker outside the fingering shown: a quarter of its colour on a pale
// grey.
Colour dimmed(Colour colour)
{
    Colour mixed = 0;
    // Each channel is mixed on its own with three parts of 180 (0xB4): 0 becomes 135 and 255
    // becomes 198, so no channel spills into the next.
    for (int shift : {0, 8, 16}) {
        const unsigned channel = (colour >> shift) & 0xFFu;
        mixed |= ((channel + 3 * 0xB4u) / 4) << shift;
    }
    return mixed;
}

// The degree name of each pitch class of the current scale.
PitchNames scaleDegreeNames(const FretboardDoc& doc)
{
    PitchNames names;
    const ScaleDef& scale = *doc.currentScale();
    const std::vector<std::string> labels = scaleDegreeLabels(scale.steps.data(), scale.stepCount);
    for (PitchClass p = 0; p < 12; ++p) {
        const int degree = degreeOf(doc.currentKey()->pitch, scale.steps.data(), scale.stepCount, p);
        // Degrees count from 1, labels from 0. A pitch class with no degree in range keeps an
        // empty name.
        if (degree >= 1 && degree <= int(labels.size()))
            names[p] = labels[degree - 1];
    }
    return names;
}

// The marker of one position, or none when the mode does not mark it.
std::optional<NoteMarker> markerAt(const FretboardDoc& doc, const PitchNames& chordNames,
                                   const PitchNames& scaleDegrees, bool paper, int string, int column, PitchClass pc)
{
    const ColourTable& colours = doc.app().colours;
    NoteMarker m;
    m.string = string;
    m.column = column;
    m.pitch = pc;
    // The search modes return before the current key is read below, so root stays false for their
    // markers.
    if (isSearchMode(doc.mode())) {
        const bool selected = doc.isNoteSelected(pc);
        if (!selected && doc.hideUnselected())
            return std::nullopt;
        m.label = doc.keyName(pc);
        // The tip tells what a click would do, so a selected note offers to exclude.
        m.tipText = (selected ? "Click to exclude " : "Click to include ") + m.label;
        m.fill = colours.colour(selected ? ColourTable::SelectedNote : ColourTable::UnselectedNote);
        return m;
    }
    if (doc.mode() == ModeChords) {
        const int degree = doc.chordDegree(pc);
        if (degree == 0)
            return std::nullopt;
        m.tipText = chordNames[pc];
        m.label = doc.display().noteLabels == LabelNoteNames ? m.tipText : doc.chordDegreeLabel(pc, degree);
    } else {
        if (!doc.isScaleNote(pc))
            return std::nullopt;
        m.tipText = doc.scaleNoteName(pc);
        m.label = doc.display().noteLabels == LabelNoteNames ? m.tipText : scaleDegrees[pc];
    }
    m.root = pc == doc.currentKey()->pitch;
    // Paper outranks the other fills. With a fingering shown, marked cells keep their note colour
    // and the others are dimmed; without one, marked cells take the selection colour instead.
    if (paper)
        m.fill = PaperWhite;
    else if (doc.fingeringShown())
        m.fill = doc.isMarked(string, column) ? doc.noteColour(pc) : dimmed(doc.noteColour(pc));
    else if (doc.isMarked(string, column))
        m.fill = colours.colour(ColourTable::SelectedNote);
    else
        m.fill = doc.noteColour(pc);
    return m;
}

} // namespace

std::vector<NoteMarker> noteMarkers(const FretboardDoc& doc, bool paper)
{
    std::vector<NoteMarker> markers;
    if (!doc.isComplete() || (paper && isSearchMode(doc.mode())))
        return markers;
    // A table the mode does not use stays empty; markerAt reads chordNames only in Chords mode.
    const PitchNames chordNames = doc.mode() == ModeChords ? doc.chordNoteNames() : PitchNames{};
    const PitchNames scaleDegrees = doc.mode() == ModeScales ? scaleDegreeNames(doc) : PitchNames{};
    const int n = std::min(doc.currentInstrument()->stringCount, 12);
    const Neck& neck = doc.neck();
    for (int s = 0; s < n; ++s) {
        const int open = doc.currentTuning()->stringPitch[s];
        for (int c = 0; c < neck.columns(); ++c) {
            if (!neck.carriesNotes(c))
                continue;
            // The second modulo brings a negative sum into 0..11: -3 gives -3, then 9; 14 gives 2.
            const PitchClass pc = ((open + neck.semitones(c)) % 12 + 12) % 12;
            if (auto m = markerAt(doc, chordNames, scaleDegrees, paper, s, c, pc)) {
                if (!doc.naming().isEnglishAscii()) {
                    m->label = writtenNotes(m->label, doc.naming());
                    m->tipText = writtenNotes(m->tipText, doc.naming());
                }
                markers.push_back(*m);
            }
        }
    }
    return markers;
}
