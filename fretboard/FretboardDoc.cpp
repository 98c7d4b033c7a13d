/*
 * Holds what the board shows and turns a choice into a single notification. An intent typically
 * starts an empty DocumentChange, passes it through private steps that alter members and add the
 * matching parts, and hands it to tell at the end, when the new state is in place. The current
 * records are kept as ids and looked up on demand, so the queries must cope with a missing one.
 * The scale's spelling is stored instead, and has to be remade after a new key or scale and before
 * the description that reads it.
 */
#include "fretboard/FretboardDoc.h"

#include "music/Degree.h"
#include "music/Spelling.h"

#include <cstdio>

namespace {

// The first call only measures the text, the second writes it; the extra byte is for the
// terminator, which lands on the string's own. The arguments go through C varargs, so they must
// match the pattern and strings must come as c_str().
std::string format(const char* pattern, auto... args)
{
    int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

} // namespace

FretboardDoc::FretboardDoc(FretboardApp& app) : app_(app) {}

// The tuning is looked up inside the current instrument only, so tuning_ and instrument_ have to
// change together.
const TuningDef* FretboardDoc::currentTuning() const
{
    const InstrumentDef* instrument = currentInstrument();
    return instrument ? instrument->findTuning(tuning_) : nullptr;
}

bool FretboardDoc::isCell(int string, int column) const
{
    return string >= 0 && string < GridRows && neck_.carriesNotes(column);
}

// isCell comes first, so a position off the grid or under the capo reads as unmarked and is never
// used as an index.
bool FretboardDoc::isMarked(int string, int column) const
{
    return isCell(string, column) && grid_[std::size_t(string)][std::size_t(column)] != 0;
}

void FretboardDoc::tell(const DocumentChange& change)
{
    // A change without parts is dropped, for example updateTitle before the view is ready or
    // respellScale without a scale.
    if (!change.empty())
        listener_->documentChanged(change);
}

void FretboardDoc::tell(unsigned parts)
{
    DocumentChange change;
    change.parts = parts;
    tell(change);
}

void FretboardDoc::takeMode(int newMode, DocumentChange& change)
{
    mode_ = newMode;
    switch (mode_) {
    case ModeScaleSearch: modeCaption_ = "- Scale Search -"; break;
    case ModeChords: modeCaption_ = "- Chords -"; break;
    case ModeChordSearch: modeCaption_ = "- Chord Search -"; break;
    default: modeCaption_ = "- Scales -"; break;
    }
    change.parts |= DocumentChange::Mode;
}

void FretboardDoc::takeKey(const KeyDef* key, DocumentChange& change)
{
    key_ = key ? key->id : NoRecord;
    change.parts |= DocumentChange::Key;
}

// Leaves the spelling empty, so scale notes and names are missing until respell runs. Steps that
// need them must call it afterwards.
void FretboardDoc::takeScale(const ScaleDef* scale, DocumentChange& change)
{
    scale_ = scale ? scale->id : NoRecord;
    // The spelling belongs to the scale it was made for.
    spelling_ = {};
    change.parts |= DocumentChange::Scale | DocumentChange::Spelling;
}

void FretboardDoc::takeChord(const ChordDef* chord, DocumentChange& change)
{
    chord_ = chord ? chord->id : NoRecord;
    change.parts |= DocumentChange::Chord;
}

void FretboardDoc::takeInstrument(const InstrumentDef* instrument, DocumentChange& change)
{
    // Its own first tuning: one of another instrument would not fit its strings.
    instrument_ = instrument ? instrument->id : NoRecord;
    tuning_ = instrument && !instrument->tunings.empty() ? instrument->tunings.front().id : NoRecord;
    change.parts |= DocumentChange::Instrument | DocumentChange::Tuning;
}

// Returns before busy(true) when the key or the scale is missing, so the two busy calls stay
// paired. The description is written after the new spelling because it lists the spelled notes.
void FretboardDoc::respell(DocumentChange& change)
{
    if (!currentKey() || !currentScale())
        return;
    listener_->busy(true);
    const ScaleDef& scale = *currentScale();
    spelling_ = spellScale(app_.keys, *currentKey(), scale.steps.data(), scale.stepCount,
                           autoNaming());
    change.parts |= DocumentChange::Spelling;
    describe(change);
    listener_->busy(false);
}

void FretboardDoc::respellInScalesMode(DocumentChange& change)
{
    if (mode_ == ModeScales)
        respell(change);
}

// Resets the grid together with both flags that describe it. Marks is reported even when the grid
// was already empty.
void FretboardDoc::clearMarks(DocumentChange& change)
{
    for (auto& row : grid_)
        row.fill(0);
    selectionFlag_ = false;
    fingeringShown_ = false;
    change.parts |= DocumentChange::Marks;
}

void FretboardDoc::clearKeySelection(DocumentChange& change)
{
    app_.keys.editEach([](KeyDef& key) { key.selected = false; });
    change.parts |= DocumentChange::SearchSelection;
}

// respell has already described the change, but it is skipped outside Scales mode and returns
// early without a key or scale, so describe runs here in any case. It overwrites the same fields,
// and the listener still hears of one change.
void FretboardDoc::settle(DocumentChange& change, bool respelling)
{
    // The order the control pane's notifications had: spell, clear the
    // marks, write the title.
    if (respelling)
        respellInScalesMode(change);
    clearMarks(change);
    describe(change);
    tell(change);
}

void FretboardDoc::chooseInstrument(const InstrumentDef& instrument)
{
    // The player reads the instrument it sounds.
    listener_->stopPlayer();
    DocumentChange change;
    takeInstrument(&instrument, change);
    settle(change, false);
}

// The instrument is taken from the tuning's owner, since currentTuning searches only the current
// instrument. A tuning without an owner leaves neither of them current.
void FretboardDoc::chooseTuning(const TuningDef& tuning)
{
    DocumentChange change;
    tuning_ = tuning.id;
    instrument_ = tuning.owner ? tuning.owner->id : NoRecord;
    change.parts |= DocumentChange::Instrument | DocumentChange::Tuning;
    settle(change, false);
}

void FretboardDoc::chooseKey(const KeyDef& key)
{
    DocumentChange change;
    takeKey(&key, change);
    settle(change, true);
}

void FretboardDoc::chooseScale(const ScaleDef& scale)
{
    DocumentChange change;
    takeScale(&scale, change);
    settle(change, true);
}

void FretboardDoc::chooseChord(const ChordDef& chord)
{
    DocumentChange change;
    takeChord(&chord, change);
    settle(change, false);
}

// The search selection is cleared before describe, so the description of a search mode starts with
// no notes selected. The player is stopped before the listener learns of the new mode.
void FretboardDoc::setMode(int newMode)
{
    DocumentChange change;
    selectionFlag_ = false;
    takeMode(newMode, change);
    // Free play has no command in the search modes to turn it off again.
    if (isSearchMode(newMode) && freePlay_) {
        freePlay_ = false;
        change.parts |= DocumentChange::FreePlay;
    }
    // The spelling follows a key chosen while another mode was active.
    respellInScalesMode(change);
    clearKeySelection(change);
    clearMarks(change);
    describe(change);
    listener_->stopPlayer();
    tell(change);
}

// Does not go through settle, which would clear the grid. The chord needs no spelling step,
// because chordNoteNames spells it whenever it is asked.
void FretboardDoc::showChordResult(const KeyDef& key, const ChordDef& chord)
{
    DocumentChange change;
    takeKey(&key, change);
    takeChord(&chord, change);
    takeMode(ModeChords, change);
    // The description line follows every change of the current selection;
    // without this it would still describe the last scale.
    describe(change);
    tell(change);
}

// takeScale has just emptied the spelling, so respell is required here; it also writes the
// description.
void FretboardDoc::showScaleResult(const KeyDef& key, const ScaleDef& scale)
{
    DocumentChange change;
    takeKey(&key, change);
    takeScale(&scale, change);
    takeMode(ModeScales, change);
    respell(change);
    tell(change);
}

void FretboardDoc::replaceData(unsigned lists)
{
    DocumentChange change;
    // The mask keeps parts that are not lists out of the change.
    change.parts |= lists & DocumentChange::Lists;
    if (lists & DocumentChange::KeyList)
        takeKey(app_.keys.first(), change);
    if (lists & DocumentChange::ScaleList)
        takeScale(app_.scales.first(), change);
    if (lists & DocumentChange::InstrumentList)
        takeInstrument(app_.instruments.first(), change);
    if (lists & DocumentChange::ChordList)
        takeChord(app_.chords.first(), change);
    settle(change, true);
}

// Setting the same neck again keeps the marks. The title and the description name neither frets
// nor capo, so they are not written again.
void FretboardDoc::setNeck(const Neck& neck)
{
    if (neck == neck_)
        return;
    neck_ = neck;
    DocumentChange change;
    change.parts |= DocumentChange::Neck;
    clearMarks(change);
    tell(change);
}

// No new spelling is needed: the stored names stay as they are, and describe converts them when it
// writes the status text.
void FretboardDoc::setNaming(const NoteNaming& naming)
{
    if (naming == naming_)
        return;
    naming_ = naming;
    DocumentChange change;
    change.parts |= DocumentChange::Naming;
    describe(change);
    tell(change);
}

// The selection flag is set even when the toggle takes a mark away. A fingering ends here, because
// the grid no longer holds just its cells.
void FretboardDoc::toggleCell(int string, int column)
{
    if (!isCell(string, column))
        return;
    int& cell = grid_[std::size_t(string)][std::size_t(column)];
    cell = cell ? 0 : 1;
    selectionFlag_ = true;
    fingeringShown_ = false;
    tell(DocumentChange::Marks);
}

void FretboardDoc::markCell(int string, int column)
{
    if (!isCell(string, column))
        return;
    grid_[std::size_t(string)][std::size_t(column)] = 1;
    selectionFlag_ = true;
    fingeringShown_ = false;
    tell(DocumentChange::Marks);
}

void FretboardDoc::setMarks(const SelectionGrid& grid, bool selectionFlag)
{
    // The voicing asks this at every move of the mouse.
    if (grid == grid_ && selectionFlag == selectionFlag_ && !fingeringShown_)
        return;
    grid_ = grid;
    selectionFlag_ = selectionFlag;
    fingeringShown_ = false;
    tell(DocumentChange::Marks);
}

void FretboardDoc::showFingering(const SelectionGrid& grid)
{
    grid_ = grid;
    selectionFlag_ = true;
    fingeringShown_ = true;
    tell(DocumentChange::Marks);
}

void FretboardDoc::clearGrid()
{
    DocumentChange change;
    clearMarks(change);
    tell(change);
}

// A pitch class without a key changes nothing, yet the listener is told all the same.
void FretboardDoc::toggleNoteSelected(PitchClass pitch)
{
    if (KeyDef* key = app_.keys.findKey(pitch))
        key->selected = !key->selected;
    tellSelection();
}

void FretboardDoc::selectNote(PitchClass pitch)
{
    if (KeyDef* key = app_.keys.findKey(pitch))
        key->selected = true;
    tellSelection();
}

void FretboardDoc::selectNotes(std::span<const PitchClass> pitches)
{
    for (PitchClass pitch : pitches)
        if (KeyDef* key = app_.keys.findKey(pitch))
            key->selected = true;
    tellSelection();
}

void FretboardDoc::clearSelection()
{
    app_.keys.editEach([](KeyDef& key) { key.selected = false; });
    tellSelection();
}

void FretboardDoc::invertSelection()
{
    app_.keys.editEach([](KeyDef& key) { key.selected = !key.selected; });
    tellSelection();
}

// Both the flag changes and the description travel in one change, so the listener never sees the
// new selection with the old text.
void FretboardDoc::tellSelection()
{
    DocumentChange change;
    change.parts |= DocumentChange::SearchSelection;
    // The search modes' description lists the selected notes.
    if (isSearchMode(mode_))
        describe(change);
    tell(change);
}

std::string FretboardDoc::selectedNotesText() const
{
    std::string text;
    for (const KeyDef& key : app_.keys.records()) {
        if (key.selected)
            text += (text.empty() ? "" : "-") + key.firstName();
    }
    return text;
}

void FretboardDoc::deselectAll()
{
    if (isSearchMode(mode_))
        clearSelection();
    else
        clearGrid();
}

bool FretboardDoc::setDisplay(const DisplayRecord& values)
{
    app_.display.values = values;
    return displayChanged();
}

bool FretboardDoc::setDisplayStyle(DisplayStyle style)
{
    if (style == StyleSimple)
        app_.display.applySimpleStyle();
    else
        app_.display.applyGraphicalStyle();
    return displayChanged();
}

// The options count as modified before saving, so that saveIfModified has something to write. The
// listener is told whether or not the file was written, because the new values already apply in
// memory.
bool FretboardDoc::displayChanged()
{
    app_.display.setModified();
    const bool saved = app_.display.saveIfModified();
    tell(DocumentChange::Display);
    return saved;
}

RestoreOutcome FretboardDoc::restoreBackup()
{
    // What sounds belongs to the data the reload replaces.
    listener_->stopPlayer();
    const RestoreOutcome outcome = restoreConfiguration(app_);
    if (outcome.needsRefresh())
        replaceData();
    return outcome;
}

// Only turning it on clears the marks; turning it off leaves the grid alone.
void FretboardDoc::setFreePlay(bool on)
{
    DocumentChange change;
    freePlay_ = on;
    change.parts |= DocumentChange::FreePlay;
    listener_->stopPlayer();
    if (freePlay_)
        clearMarks(change);
    tell(change);
}

void FretboardDoc::setHideUnselected(bool on)
{
    hideUnselected_ = on;
    tell(DocumentChange::HideUnselected);
}

// Sends nothing itself: the first title goes out with the next change that is described, such as
// updateTitle.
void FretboardDoc::setViewReady()
{
    viewReady_ = true;
}

// Spells in whatever mode is current, unlike respellInScalesMode.
void FretboardDoc::respellScale()
{
    DocumentChange change;
    respell(change);
    tell(change);
}

void FretboardDoc::updateTitle()
{
    DocumentChange change;
    describe(change);
    tell(change);
}

// An instrument named "Guitar" with 6 strings gives "Guitar (6 String)".
std::string FretboardDoc::title() const
{
    const InstrumentDef* instrument = currentInstrument();
    if (!instrument)
        return {};
    return format("%s (%d String)", instrument->name.c_str(), instrument->stringCount);
}

// Writes into the change only, never into the document. Until the view is ready it adds no part,
// so a change that holds nothing else stays empty and is not told.
void FretboardDoc::describe(DocumentChange& change) const
{
    if (!viewReady_)
        return;
    change.parts |= DocumentChange::Described;
    change.title = title();
    change.statusText = writtenNotes(statusText(), naming_);
}

// The tests run from instrument to tuning to key to the mode's own record, and each message uses
// only records already found. Past them, the Scales branch can rely on a scale and the Chords
// branch on a chord. Keep this order when adding a case.
std::string FretboardDoc::statusText() const
{
    const InstrumentDef* instrument = currentInstrument();
    const TuningDef* tuning = currentTuning();
    const KeyDef* key = currentKey();
    const ScaleDef* scale = currentScale();
    const ChordDef* chord = currentChord();
    // Each mode says what it lacks, so the line never keeps a record that is gone.
    if (!instrument)
        return "@No instrument: add one with Edit > Instruments";
    if (!tuning)
        return format("@Instrument: '%s (%d Strings)'   No tuning: add one with Edit > Instruments",
                      instrument->name.c_str(), instrument->stringCount);
    if (!key)
        return format("@Instrument: '%s (%d Strings)'   Tuning: '%s'   No key: keys.dat holds none",
                      instrument->name.c_str(), instrument->stringCount, tuning->name.c_str());
    if (mode_ == ModeScales && !scale)
        return format("@Instrument: '%s (%d Strings)'   Tuning: '%s'   No scale: add one with Edit > Scales",
                      instrument->name.c_str(), instrument->stringCount, tuning->name.c_str());
    if (mode_ == ModeChords && !chord)
        return format("@Instrument: '%s (%d Strings)'   Tuning: '%s'  No chord: add one with Edit > Chords",
                      instrument->name.c_str(), instrument->stringCount, tuning->name.c_str());
    if (mode_ == ModeScales) {
        std::string joined;
        for (int i = 0; i < scale->stepCount && i < 12; ++i)
            joined += (i ? "-" : "") + spelledName(i);
        // Written as the scale spells its root, as the band does.
        const std::string keyText = autoNaming() ? spelledName(0) : key->displayName;
        return format("@Instrument: '%s (%d Strings)'   Tuning: '%s'   Key: '%s (%s)'   Scale: '%s'",
                      instrument->name.c_str(), instrument->stringCount, tuning->name.c_str(),
                      keyText.c_str(), joined.c_str(), scale->name.c_str());
    }
    if (mode_ == ModeChords) {
        // The root as the band and the markers spell it.
        const std::string root = chordNoteNames()[static_cast<std::size_t>(key->pitch)];
        return format("@Instrument: '%s (%d Strings)'   Tuning: '%s'  Chord: '%s %s (%s)'",
                      instrument->name.c_str(), instrument->stringCount, tuning->name.c_str(),
                      root.c_str(), chord->symbol.c_str(), chord->name.c_str());
    }
    if (isSearchMode(mode_)) {
        const std::string notes = selectedNotesText();
        const std::string selected = notes.empty() ? "no notes selected" : "'" + notes + "'";
        return format("@Instrument: '%s (%d Strings)'   Tuning: '%s'   %s: %s", instrument->name.c_str(),
                      instrument->stringCount, tuning->name.c_str(),
                      mode_ == ModeScaleSearch ? "Scale Search" : "Chord Search", selected.c_str());
    }
    // Reached only when the mode is neither Scales, Chords nor a search mode.
    return {};
}

// The search modes need no scale or chord, so the first test is enough for them.
bool FretboardDoc::isComplete() const
{
    if (!currentInstrument() || !currentTuning() || !currentKey())
        return false;
    switch (mode_) {
    case ModeScales: return currentScale() != nullptr;
    case ModeChords: return currentChord() != nullptr;
    default: return true;
    }
}

// Counts from 0, and gives empty text past the end or before the scale was spelled. A negative
// degree is ruled out before the converted index is used, as it would wrap to a huge number.
std::string FretboardDoc::spelledName(int degree) const
{
    const auto index = static_cast<std::size_t>(degree);
    return degree >= 0 && index < spelling_.names.size() ? spelling_.names[index] : std::string();
}

// Asks the stored spelling and not the scale's steps, so no pitch is a scale note until the scale
// has been spelled.
bool FretboardDoc::isScaleNote(PitchClass pitch) const
{
    if (!currentScale())
        return false;
    for (std::size_t i = 0; i < spelling_.pitches.size() && i < 12; ++i) {
        if (spelling_.pitches[i] == pitch)
            return true;
    }
    return false;
}

// Relies on names and pitches running in parallel: entry i of one belongs to entry i of the other.
std::string FretboardDoc::scaleNoteName(PitchClass pitch) const
{
    if (!currentScale())
        return {};
    for (std::size_t i = 0; i < spelling_.pitches.size() && i < 12; ++i) {
        if (spelling_.pitches[i] == pitch)
            return spelling_.names[i];
    }
    return {};
}

Colour FretboardDoc::noteColour(PitchClass pitch) const
{
    if (display().monochromeNotes)
        return app_.colours.colour(ColourTable::FretboardBackground);
    return app_.colours.noteColour(pitch);
}

// 0 also stands for a missing chord or key, so callers can treat 0 as "not a chord note" without
// further tests.
int FretboardDoc::chordDegree(PitchClass pitch) const
{
    const ChordDef* chord = currentChord();
    const KeyDef* key = currentKey();
    if (!chord || !key)
        return 0;
    return degreeOf(key->pitch, chord->steps.data(), chord->stepCount, pitch);
}

// Degrees run from 1 to 13 and the labels from index 0, so degree 13 reads entry 12. Degree 0 from
// chordDegree gives empty text.
std::string FretboardDoc::chordDegreeLabel(PitchClass pitch, int degree) const
{
    const ChordDef* chord = currentChord();
    if (!chord || degree < 1 || degree > 13 || !app_.keys.findKey(pitch))
        return {};
    return chord->degreeLabels[degree - 1];
}

// The key names are filled in first, so all twelve entries hold an answer even without a chord or
// a key. The chord is spelled anew at each call; a loop over many notes should fetch the names
// once.
PitchNames FretboardDoc::chordNoteNames() const
{
    PitchNames names;
    for (PitchClass p = 0; p < 12; ++p)
        names[p] = keyName(p);
    const ChordDef* chord = currentChord();
    const KeyDef* key = currentKey();
    if (!chord || !key)
        return names;
    return namesByPitch(spellChord(app_.keys, *key, chord->steps.data(), chord->stepCount, autoNaming()),
                        names);
}

std::string FretboardDoc::keyName(PitchClass pitch) const
{
    return app_.keys.keyName(pitch);
}

// Counts selected keys in the search modes and marked cells otherwise. Only the rows of the
// instrument's own strings are counted, at most the 12 the grid has, and an incomplete board
// counts 0.
int FretboardDoc::countMarked() const
{
    if (!isComplete())
        return 0;
    int count = 0;
    if (isSearchMode(mode_)) {
        for (const KeyDef& key : app_.keys.records())
            count += key.selected ? 1 : 0;
        return count;
    }
    for (int s = 0; s < currentInstrument()->stringCount && s < 12; ++s) {
        for (int cell : grid_[std::size_t(s)])
            count += cell != 0 ? 1 : 0;
    }
    return count;
}

FretboardDoc::PitchMask FretboardDoc::selectedPitches() const
{
    PitchMask mask{};
    for (PitchClass p = 0; p < 12; ++p)
        mask[p] = isNoteSelected(p);
    return mask;
}

// A pitch class that no key has counts as not selected.
bool FretboardDoc::isNoteSelected(PitchClass pitch) const
{
    const KeyDef* key = app_.keys.findKey(pitch);
    return key && key->selected;
}
