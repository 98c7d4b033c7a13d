/*
 * Builds the text lines above the board, from the instrument and tuning down to the key or chord
 * of the current mode. infoBandLines first makes sure that an instrument, a tuning and a key are
 * set, then hands over to keyLine or chordLine, which dereference the document's pointers without
 * testing them. Note names are put into the document's naming last, over the finished lines.
 */
#include "fretboard/InfoBandText.h"

#include "fretboard/FretboardDoc.h"

#include <cstdio>

namespace {

std::string format(const char* pattern, auto... args)
{
    // The first call only measures; the second writes size characters plus the terminator, which
    // lands on the string's own closing null.
    const int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

std::string keyLine(const FretboardDoc& doc)
{
    const ScaleDef& scale = *doc.currentScale();
    std::string notes;
    for (int i = 0; i < scale.stepCount && i < 12; ++i)
        notes += (i ? "-" : "") + doc.spelledName(i);
    return format("Key : %s %s %s", doc.spelledName(0).c_str(), scale.name.c_str(),
                  ("(" + notes + ")").c_str());
}

std::string chordLine(const FretboardDoc& doc)
{
    const ChordDef& chord = *doc.currentChord();
    const PitchNames names = doc.chordNoteNames();
    std::string notes;
    // Notes come in pitch class order, not from the root: root 9 with notes 9, 0 and 4 lists 0, 4,
    // 9.
    for (PitchClass pc = 0; pc < 12; ++pc) {
        if (doc.chordDegree(pc) != 0)
            notes += (notes.empty() ? "" : " - ") + names[pc];
    }
    // The count printed is one more than stepCount: two steps read "3 Notes".
    return format("Chord : %s %s (%s) %d Notes (%s)", names[doc.currentKey()->pitch].c_str(),
                  chord.name.c_str(), chord.symbol.c_str(), chord.stepCount + 1, notes.c_str());
}

} // namespace

std::vector<std::string> infoBandLines(const FretboardDoc& doc)
{
    // Without the mode's scale or chord the board still shows its strings:
    // the band names the instrument and the tuning.
    if (isSearchMode(doc.mode()) || !doc.currentInstrument() || !doc.currentTuning() || !doc.currentKey())
        return {};
    const InstrumentDef& instrument = *doc.currentInstrument();
    std::vector<std::string> lines;
    // Six strings with stringPairs 1 read "6x2 String".
    if (instrument.stringPairs != 0)
        lines.push_back(format("Instrument : %s (%dx%d String)", instrument.name.c_str(),
                               instrument.stringCount, instrument.stringPairs + 1));
    else
        lines.push_back(format("Instrument : %s (%d String)", instrument.name.c_str(), instrument.stringCount));
    std::string tuning = format("Tuning : %s (%s)", doc.currentTuning()->name.c_str(),
                                InstrumentDef::stringNamesText(*doc.currentTuning(), instrument.stringCount).c_str());
    // The tuning is the instrument's, named as ever; the capo comes after it.
    if (doc.neck().capo > 0)
        tuning += format(", Capo %d", doc.neck().capo);
    lines.push_back(tuning);
    if (doc.mode() == ModeChords) {
        if (doc.currentChord())
            lines.push_back(chordLine(doc));
    } else if (doc.currentScale()) {
        lines.push_back(keyLine(doc));
    }
    for (std::string& line : lines)
        line = writtenNotes(line, doc.naming());
    return lines;
}
