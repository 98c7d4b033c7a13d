/*
 * Builds the proposed JPEG name by joining instrument, tuning and what the board shows, cleaning
 * that text, then adding the neck details and the extension.
 */
#include "fretboard/SaveFileName.h"

#include "fretboard/FretboardDoc.h"

std::string safeFileNamePart(const std::string& text)
{
    std::string safe;
    for (char c : text) {
        // A plain char may be signed; bytes from 0x80 up would then be negative, fall below 0x20
        // and turn UTF-8 letters into underscores.
        auto byte = static_cast<unsigned char>(c);
        bool unsafe = c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
        safe += unsafe ? '_' : c;
    }
    return safe;
}

namespace {

// What the board shows after the instrument and tuning: the spelled key and
// the scale, the chord on its root as the band names it, or the search
// mode with its selected notes.
std::string shownPart(const FretboardDoc& doc)
{
    if (isSearchMode(doc.mode())) {
        const std::string notes = doc.selectedNotesText();
        return std::string(doc.mode() == ModeScaleSearch ? "Scale Search" : "Chord Search")
            + (notes.empty() ? "" : "-" + notes);
    }
    if (doc.mode() == ModeChords && doc.currentChord() && doc.currentKey()) {
        const ChordDef& chord = *doc.currentChord();
        return doc.chordNoteNames()[doc.currentKey()->pitch] + "-" + chord.name + " (" + chord.symbol + ")";
    }
    std::string key;
    // The spelled name is asked for only when the scale has steps. If that leaves the key empty,
    // its own first name stands in, and with no key the part begins with the dash.
    if (doc.currentScale() && doc.currentScale()->stepCount > 0)
        key = doc.spelledName(0);
    if (key.empty() && doc.currentKey())
        key = doc.currentKey()->firstName();
    return key + "-" + (doc.currentScale() ? doc.currentScale()->name : "");
}

} // namespace

std::string proposedSaveName(const FretboardDoc& doc)
{
    std::string instrument = doc.currentInstrument() ? doc.currentInstrument()->name : "";
    std::string tuning = doc.currentTuning() ? doc.currentTuning()->name : "";
    std::string neck;
    if (doc.neck().frets != Neck::DescribedFrets)
        neck += "-" + std::to_string(doc.neck().frets) + " Frets";
    if (doc.neck().capo > 0)
        neck += "-Capo " + std::to_string(doc.neck().capo);
    std::string name = safeFileNamePart(instrument + "-" + tuning + "-" + shownPart(doc)) + neck + ".jpg";
    // With no instrument the name begins with the joining dash, which is replaced here. The
    // extension keeps the name from being empty, so name[0] exists.
    if (name[0] == '.' || name[0] == '-')
        name[0] = '_';
    return name;
}
