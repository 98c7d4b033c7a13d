#pragma once

#include "config/BackupRestore.h"
#include "config/FretboardApp.h"
#include "fretboard/DocumentListener.h"
#include "fretboard/Mode.h"
#include "fretboard/Neck.h"
#include "fretboard/RecordEdits.h"
#include "music/NoteNaming.h"
#include "music/Spelling.h"

#include <array>
#include <span>
#include <string>

// The single document: the mode, the current instrument, tuning, key, scale
// and chord with the scale's spelling, the marked fretboard positions and
// the search selection (held in the keys' selected flags). Nothing else
// writes them: each intent below applies every consequence of the change in
// order, then tells the listener once what changed. It answers the
// questions the drawing, the player and the search ask about notes, and
// writes the title and the description line.
class FretboardDoc {
public:
    // Room for the longest neck: its frets, then the open string (Neck).
    static constexpr int GridColumns = Neck::MaxColumns;
    static constexpr int GridRows = 12;
    using SelectionGrid = std::array<std::array<int, GridColumns>, GridRows>;

    explicit FretboardDoc(FretboardApp& app);

    // The data sets, to read. What the document shows changes through the
    // intents below, the records of the customised lists through edits().
    const FretboardApp& app() const { return app_; }
    RecordEdits& edits() { return edits_; }
    void setListener(DocumentListener* listener) { listener_ = listener ? listener : &silent_; }

    // The current selection.
    int mode() const { return mode_; }
    // Held by id and found in their lists when asked for, so a record an
    // edit took away is never answered.
    const InstrumentDef* currentInstrument() const { return app_.instruments.find(instrument_); }
    const TuningDef* currentTuning() const;
    const KeyDef* currentKey() const { return app_.keys.find(key_); }
    const ScaleDef* currentScale() const { return app_.scales.find(scale_); }
    const ChordDef* currentChord() const { return app_.chords.find(chord_); }
    // Set by marking a cell, cleared with the grid.
    bool selectionFlag() const { return selectionFlag_; }
    const std::string& modeCaption() const { return modeCaption_; }
    bool freePlay() const { return freePlay_; }
    bool hideUnselected() const { return hideUnselected_; }
    const SelectionGrid& selectionGrid() const { return grid_; }
    // The frets shown and the capo; the grid's columns follow it.
    const Neck& neck() const { return neck_; }
    const NoteNaming& naming() const { return naming_; }
    bool isMarked(int string, int column) const;
    // The current scale spelled in the current key at its last spelling; empty
    // after another scale became current without being spelled.
    const ScaleSpelling& spelling() const { return spelling_; }
    // The spelled name of a degree (0 the root), or empty text.
    std::string spelledName(int degree) const;

    // Choosing what the board shows. The instrument brings its first tuning
    // (none when it has none) and stops the player first; a tuning brings its
    // instrument. Each clears the grid and writes the title; the key and the
    // scale are spelled again first when in Scales mode.
    void chooseInstrument(const InstrumentDef& instrument);
    void chooseTuning(const TuningDef& tuning);
    void chooseKey(const KeyDef& key);
    void chooseScale(const ScaleDef& scale);
    void chooseChord(const ChordDef& chord);

    // Clears the selection flag, sets the caption, turns free play off when
    // entering a search mode, spells the scale when entering Scales mode,
    // clears the search selection and the grid, writes the title and stops
    // the player.
    void setMode(int newMode);

    // A listed search result: Chords mode with that key and chord, or Scales
    // mode with that key and the scale spelled in it. The search selection
    // and the grid stay, so the search can go on with them.
    void showChordResult(const KeyDef& key, const ChordDef& chord);
    void showScaleResult(const KeyDef& key, const ScaleDef& scale);

    // The data sets named by these DocumentChange list parts were reloaded
    // or edited: the current records of each become its first entries at
    // once (the old ones may be freed), then the scale is spelled again in
    // Scales mode, the grid is cleared and the title written.
    void replaceData(unsigned lists = DocumentChange::Lists);

    // The frets shown and the capo. The grid is cleared: its columns move.
    void setNeck(const Neck& neck);
    // How the markers, the band, the description and the lists write note
    // names; the data and everything read keep the English names.
    void setNaming(const NoteNaming& naming);

    // Marks in the grid (string index, a column of the neck that no capo
    // covers); each sets the selection flag.
    void toggleCell(int string, int column);
    void markCell(int string, int column);
    // A whole new grid, as the rubber band or the chord voicing worked it out.
    void setMarks(const SelectionGrid& grid, bool selectionFlag);
    // The cells of a chord voicing or a scale position: marked, and the
    // board dims every other marker until the marks change.
    void showFingering(const SelectionGrid& grid);
    bool fingeringShown() const { return fingeringShown_; }
    void clearGrid();

    // The search selection; in the search modes each writes the
    // description again, which names the selected notes.
    void toggleNoteSelected(PitchClass pitch);
    void selectNote(PitchClass pitch);
    // Selects every pitch class of pitches in one step, described once
    // however many there are.
    void selectNotes(std::span<const PitchClass> pitches);
    void clearSelection();
    void invertSelection();
    // The search selection in the search modes, the grid otherwise.
    void deselectAll();

    // The display options (display.dat), saved at once and told as every
    // change. False when the file could not be written: the options stay in
    // memory and the next change writes them again.
    bool setDisplay(const DisplayRecord& values);
    // The Display "&Simple" or "&Graphical" preset, saved at once; false
    // as above.
    bool setDisplayStyle(DisplayStyle style);

    // Copies the last backup over the data files and loads them again (see
    // restoreConfiguration): the player is stopped first, and once any data
    // set was loaded again every list is replaced as replaceData does.
    RestoreOutcome restoreBackup();

    // Free play stops the player and, when turned on, clears the grid.
    void setFreePlay(bool on);
    void setHideUnselected(bool on);

    // The view is shown: from now on the title and status text are written.
    void setViewReady();
    void respellScale();
    void updateTitle();
    std::string title() const;

    // An instrument with a tuning, a key, and what the mode marks: a scale
    // in Scales mode, a chord in Chords mode. The board is drawn without the
    // last; the markers need all.
    bool isComplete() const;
    bool isScaleNote(PitchClass pitch) const;
    std::string scaleNoteName(PitchClass pitch) const;
    Colour noteColour(PitchClass pitch) const;
    int chordDegree(PitchClass pitch) const;
    std::string chordDegreeLabel(PitchClass pitch, int degree) const;
    // The current chord's notes spelled from the current key as the naming
    // preference asks; pitch classes outside the chord keep their key names.
    PitchNames chordNoteNames() const;
    std::string keyName(PitchClass pitch) const;
    int countMarked() const;

    // The search selection by pitch class.
    using PitchMask = std::array<bool, 12>;
    PitchMask selectedPitches() const;
    // The selected keys' first names in list order, joined by "-"; empty
    // when none is selected.
    std::string selectedNotesText() const;
    bool isNoteSelected(PitchClass pitch) const;

    const DisplayRecord& display() const { return app_.display.values; }

private:
    friend class RecordEdits;

    bool autoNaming() const { return app_.preferences.values.autoNoteNaming != 0; }
    bool isCell(int string, int column) const;

    // The steps of the intents; each adds what it changed to the change.
    void takeMode(int newMode, DocumentChange& change);
    void takeKey(const KeyDef* key, DocumentChange& change);
    void takeScale(const ScaleDef* scale, DocumentChange& change);
    void takeChord(const ChordDef* chord, DocumentChange& change);
    void takeInstrument(const InstrumentDef* instrument, DocumentChange& change);
    void respell(DocumentChange& change);
    void respellInScalesMode(DocumentChange& change);
    void clearMarks(DocumentChange& change);
    void clearKeySelection(DocumentChange& change);
    void describe(DocumentChange& change) const;
    void tellSelection();
    // Where every choice ends: the spelling (after a key or a scale), the
    // marks cleared, the title written, then the listener told.
    void settle(DocumentChange& change, bool respelling);
    std::string statusText() const;
    void tell(const DocumentChange& change);
    void tell(unsigned parts);
    // Saves display.dat and tells the listener; false when it was not saved.
    bool displayChanged();

    FretboardApp& app_;
    DocumentListener silent_;
    DocumentListener* listener_ = &silent_;
    RecordEdits edits_{*this};

    int mode_ = ModeScales;
    RecordId instrument_ = NoRecord;
    RecordId tuning_ = NoRecord;
    RecordId key_ = NoRecord;
    RecordId scale_ = NoRecord;
    RecordId chord_ = NoRecord;
    bool selectionFlag_ = false;
    bool viewReady_ = false;
    std::string modeCaption_ = "- Scales -";
    bool freePlay_ = false;
    bool hideUnselected_ = false;
    bool fingeringShown_ = false;
    SelectionGrid grid_{};
    Neck neck_;
    NoteNaming naming_;
    ScaleSpelling spelling_;
};
