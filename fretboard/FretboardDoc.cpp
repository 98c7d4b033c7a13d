#include "fretboard/FretboardDoc.h"

#include "music/Degree.h"
#include "music/Spelling.h"

#include <cstdio>

namespace {

std::string format(const char* pattern, auto... args)
{
    int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

PitchNames sharpNames()
{
    PitchNames names;
    for (PitchClass p = 0; p < 12; ++p)
        names[p] = SharpNoteNames[p];
    return names;
}

} // namespace

FretboardDoc::FretboardDoc(FretboardApp& app) : app_(app) {}

void FretboardDoc::selectFirstEntries()
{
    currentInstrument = app_.instruments.first();
    currentTuning = currentInstrument && !currentInstrument->tunings.empty()
        ? &currentInstrument->tunings.front()
        : nullptr;
    currentKey = app_.keys.first();
    currentScale = app_.scales.first();
    currentChord = app_.chords.first();
}

void FretboardDoc::setMode(int newMode)
{
    selectionFlag = false;
    mode = newMode;
    updateModeCaption();
    if (mode == ModeScales)
        respellScale();
    updateTitle();
    listener_->redraw();
    listener_->modeChanged(mode);
    clearSelection();
    clearGrid();
    listener_->stopPlayer();
}

void FretboardDoc::updateModeCaption()
{
    switch (mode) {
    case ModeScaleSearch: modeCaption = "- Scale Search -"; break;
    case ModeChords: modeCaption = "- Chords -"; break;
    case ModeChordSearch: modeCaption = "- Chord Search -"; break;
    default: modeCaption = "- Scales -"; break;
    }
}

std::string FretboardDoc::title() const
{
    if (!currentInstrument)
        return {};
    return format("%s (%d String)", currentInstrument->name.c_str(), currentInstrument->stringCount);
}

void FretboardDoc::updateTitle()
{
    if (!isComplete() || !viewReady)
        return;
    listener_->titleChanged(title());

    std::string text;
    if (mode == ModeScales) {
        std::string joined;
        for (int i = 0; i < currentScale->stepCount && i < 12; ++i)
            joined += (i ? "-" : "") + currentScale->spelledNames[i];
        text = format("@Instrument: '%s (%d Strings)'   Tuning: '%s'   Key: '%s (%s)'   Scale: '%s'",
                      currentInstrument->name.c_str(), currentInstrument->stringCount,
                      currentTuning->name.c_str(), currentKey->displayName.c_str(), joined.c_str(),
                      currentScale->name.c_str());
    } else if (mode == ModeChords && currentChord) {
        text = format("@Instrument: '%s (%d Strings)'   Tuning: '%s'  Chord: '%s %s (%s)'",
                      currentInstrument->name.c_str(), currentInstrument->stringCount,
                      currentTuning->name.c_str(), currentKey->firstName().c_str(),
                      currentChord->symbol.c_str(), currentChord->name.c_str());
    }
    if (!text.empty())
        listener_->statusTextChanged(text);
}

void FretboardDoc::respellScale()
{
    if (!isComplete())
        return;
    listener_->busy(true);
    respell(*currentScale, app_.keys, *currentKey, autoNaming());
    updateTitle();
    listener_->busy(false);
}

bool FretboardDoc::isComplete() const
{
    return currentInstrument && currentTuning && currentKey && currentScale;
}

bool FretboardDoc::isScaleNote(PitchClass pitch) const
{
    if (!isComplete())
        return false;
    for (int i = 0; i < currentScale->stepCount && i < 12; ++i) {
        if (currentScale->degreePitches[i] == pitch)
            return true;
    }
    return false;
}

std::string FretboardDoc::scaleNoteName(PitchClass pitch) const
{
    if (!isComplete())
        return {};
    for (int i = 0; i < currentScale->stepCount && i < 12; ++i) {
        if (currentScale->degreePitches[i] == pitch)
            return currentScale->spelledNames[i];
    }
    return {};
}

int FretboardDoc::scaleDegree(const KeyDef& root, PitchClass pitch) const
{
    if (!currentScale)
        return 0;
    // Walks the key ring, so it follows list positions like the spelling.
    const KeyDef* key = &root;
    for (int i = 0;; ++i) {
        if (key->pitch == pitch)
            return i + 1;
        if (i >= currentScale->stepCount || i >= 12)
            return 0;
        key = &app_.keys.advanceKey(*key, currentScale->steps[i] > 0 ? currentScale->steps[i] : 0);
    }
}

Colour FretboardDoc::noteColour(PitchClass pitch) const
{
    if (display().monochromeNotes)
        return app_.colours.colour(ColourTable::FretboardBackground);
    return app_.colours.noteColour(pitch);
}

int FretboardDoc::chordDegree(PitchClass pitch) const
{
    if (!currentChord || !currentKey)
        return 0;
    return degreeOf(currentKey->pitch, currentChord->steps.data(), currentChord->stepCount, pitch);
}

std::string FretboardDoc::chordDegreeLabel(PitchClass pitch, int degree) const
{
    if (!currentChord || degree < 1 || degree > 13 || !app_.keys.findKey(pitch))
        return {};
    return currentChord->degreeLabels[degree - 1];
}

PitchNames FretboardDoc::chordNoteNames() const
{
    PitchNames names;
    for (PitchClass p = 0; p < 12; ++p)
        names[p] = keyName(p);
    if (!currentChord || !currentKey)
        return names;
    return namesByPitch(spellChord(app_.keys, *currentKey, currentChord->steps.data(), currentChord->stepCount,
                                   autoNaming()),
                        names);
}

std::string FretboardDoc::keyName(PitchClass pitch) const
{
    return app_.keys.keyName(pitch);
}

int FretboardDoc::countMarked() const
{
    if (!isComplete())
        return 0;
    int count = 0;
    if (isSearchMode(mode)) {
        for (const KeyDef& key : app_.keys.records())
            count += key.selected ? 1 : 0;
        return count;
    }
    for (int s = 0; s < currentInstrument->stringCount && s < 12; ++s) {
        for (int cell : selectionGrid[s])
            count += cell != 0 ? 1 : 0;
    }
    return count;
}

std::string FretboardDoc::notesText(PitchClass root, const ChordDef& chord, const PitchMask& selected,
                                    bool keepChord, const PitchNames& names)
{
    // The pitch classes degreeOf finds in the chord, in one walk over the
    // steps instead of one per pitch class: the chord search asks this for
    // every row it lists.
    std::array<bool, 12> chordPitches{};
    int value = root;
    for (int i = 0;; ++i) {
        if (value >= 0 && value < 12)
            chordPitches[value] = true;
        if (i >= chord.stepCount || i >= 12)
            break;
        value = static_cast<int>(((static_cast<long long>(value) + chord.steps[i]) % 12 + 12) % 12);
    }
    std::string text;
    for (PitchClass p = 0; p < 12; ++p) {
        bool inChord = chordPitches[p];
        bool kept = keepChord ? inChord && !selected[p] : selected[p] && !inChord;
        if (kept) {
            if (!text.empty())
                text += '/';
            text += names[p];
        }
    }
    return text.empty() ? "None" : text;
}

std::string FretboardDoc::addNotesText(const KeySet& keys, const KeyDef& key, const ChordDef& chord,
                                       const PitchMask& selected, bool autoNaming)
{
    PitchNames names = sharpNames();
    if (autoNaming)
        names = namesByPitch(spellChord(keys, key, chord.steps.data(), chord.stepCount, true), names);
    return notesText(key.pitch, chord, selected, true, names);
}

std::string FretboardDoc::subtractNotesText(PitchClass root, const ChordDef& chord,
                                            const PitchMask& selected)
{
    return notesText(root, chord, selected, false, sharpNames());
}

std::string FretboardDoc::addNotesText(const KeyDef& key, const ChordDef& chord) const
{
    return addNotesText(app_.keys, key, chord, selectedPitches(), autoNaming());
}

std::string FretboardDoc::subtractNotesText(const KeyDef& key, const ChordDef& chord) const
{
    return subtractNotesText(key.pitch, chord, selectedPitches());
}

FretboardDoc::PitchMask FretboardDoc::selectedPitches() const
{
    PitchMask mask{};
    for (PitchClass p = 0; p < 12; ++p)
        mask[p] = isNoteSelected(p);
    return mask;
}

bool FretboardDoc::isNoteSelected(PitchClass pitch) const
{
    const KeyDef* key = app_.keys.findKey(pitch);
    return key && key->selected;
}

void FretboardDoc::toggleNoteSelected(PitchClass pitch)
{
    if (KeyDef* key = app_.keys.findKey(pitch))
        key->selected = !key->selected;
}

void FretboardDoc::clearSelection()
{
    for (KeyDef& key : app_.keys.records())
        key.selected = false;
}

void FretboardDoc::invertSelection()
{
    for (KeyDef& key : app_.keys.records())
        key.selected = !key.selected;
}

void FretboardDoc::clearGrid()
{
    for (auto& row : selectionGrid)
        row.fill(0);
    selectionFlag = false;
}

void FretboardDoc::deselectAll()
{
    if (isSearchMode(mode))
        clearSelection();
    else
        clearGrid();
}

void FretboardDoc::saveDisplaySnapshot()
{
    app_.displaySnapshot = app_.display.values;
}

void FretboardDoc::restoreDisplaySnapshot()
{
    app_.display.values = app_.displaySnapshot;
}
