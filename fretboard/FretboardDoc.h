#pragma once

#include "config/FretboardApp.h"
#include "fretboard/DocumentListener.h"
#include "fretboard/Mode.h"
#include "music/Spelling.h"

#include <array>
#include <string>

// The single document: the mode, the current instrument, tuning, key, scale
// and chord, the marked fretboard positions and the search selection (held
// in the keys' selected flags). It answers the questions the drawing, the
// player and the search ask about notes, and writes the title and the
// description line.
class FretboardDoc {
public:
    static constexpr int GridColumns = 13; // frets 1..12, then the open string
    static constexpr int OpenColumn = 12;
    using SelectionGrid = std::array<std::array<int, GridColumns>, 12>;

    explicit FretboardDoc(FretboardApp& app);

    FretboardApp& app() { return app_; }
    const FretboardApp& app() const { return app_; }
    void setListener(DocumentListener* listener) { listener_ = listener ? listener : &silent_; }
    DocumentListener& listener() { return *listener_; }

    // The current selection.
    int mode = ModeScales;
    InstrumentDef* currentInstrument = nullptr;
    TuningDef* currentTuning = nullptr;
    KeyDef* currentKey = nullptr;
    ScaleDef* currentScale = nullptr;
    ChordDef* currentChord = nullptr;
    bool selectionFlag = false;
    bool viewReady = false;

    std::string modeCaption = "- Scales -";
    int loadedWood = -1;
    bool freePlay = false;
    bool hideUnselected = false;
    SelectionGrid selectionGrid{};

    // The first instrument, tuning, key, scale and chord, as the control
    // pane makes them current when it builds its lists.
    void selectFirstEntries();

    void setMode(int newMode);
    void updateModeCaption();
    void updateTitle();
    void respellScale();
    std::string title() const;

    bool isComplete() const;
    bool isScaleNote(PitchClass pitch) const;
    std::string scaleNoteName(PitchClass pitch) const;
    int scaleDegree(const KeyDef& root, PitchClass pitch) const;
    Colour noteColour(PitchClass pitch) const;
    int chordDegree(PitchClass pitch) const;
    std::string chordDegreeLabel(PitchClass pitch, int degree) const;
    // The current chord's notes spelled from the current key as the naming
    // preference asks; pitch classes outside the chord keep their key names.
    PitchNames chordNoteNames() const;
    std::string keyName(PitchClass pitch) const;
    int countMarked() const;

    // The chord's notes that are not selected ("A/C#/E", or "None"), and the
    // selected notes that are not in the chord, for the chord search.
    std::string addNotesText(const KeyDef& key, const ChordDef& chord) const;
    std::string subtractNotesText(const KeyDef& key, const ChordDef& chord) const;
    using PitchMask = std::array<bool, 12>;
    // With autoNaming the chord's notes are spelled from the key, otherwise
    // written with their sharp names.
    static std::string addNotesText(const KeySet& keys, const KeyDef& key, const ChordDef& chord,
                                    const PitchMask& selected, bool autoNaming);
    static std::string subtractNotesText(PitchClass root, const ChordDef& chord,
                                         const PitchMask& selected);
    PitchMask selectedPitches() const;

    bool isNoteSelected(PitchClass pitch) const;
    void toggleNoteSelected(PitchClass pitch);
    void clearSelection();
    void invertSelection();
    void clearGrid();
    // The search selection in the search modes, the grid otherwise.
    void deselectAll();

    void saveDisplaySnapshot();
    void restoreDisplaySnapshot();

    DisplayRecord& display() { return app_.display.values; }
    const DisplayRecord& display() const { return app_.display.values; }

private:
    static std::string notesText(PitchClass root, const ChordDef& chord, const PitchMask& selected,
                                 bool keepChord, const PitchNames& names);
    bool autoNaming() const { return app_.preferences.values.autoNoteNaming != 0; }

    FretboardApp& app_;
    DocumentListener silent_;
    DocumentListener* listener_ = &silent_;
};
