#pragma once

#include "music/PitchClass.h"
#include "music/RecordId.h"

#include <array>
#include <list>
#include <string>

struct InstrumentDef;

// The open-string notes of one tuning. Entries from the owner's string
// count on are -1.
struct TuningDef {
    std::string name;
    std::array<PitchClass, 12> stringPitch;
    std::array<int, 12> stringNote;
    InstrumentDef* owner = nullptr;
    RecordId id = newRecordId();

    TuningDef() { stringPitch.fill(-1); stringNote.fill(-1); }
};

// A fretted instrument: up to twelve strings (string 0 first), a General
// MIDI program (0-based) and its tunings in file order.
struct InstrumentDef {
    std::string name;
    std::list<TuningDef> tunings;
    int stringCount = 0;
    int tuningCount = 0;
    int stringPairs = 0;
    int midiProgram = 0;
    RecordId id = newRecordId();

    InstrumentDef() = default;
    InstrumentDef(const InstrumentDef& other) { *this = other; }
    InstrumentDef& operator=(const InstrumentDef& other);

    // The tuning gets an id of its own and this instrument as its owner.
    TuningDef& appendTuning(TuningDef tuning);
    // Gives the instrument `count` strings and every tuning a pitch and a
    // note for each: a new string repeats the class of the string before
    // it an octave lower (or at its note, where that would fall below 0);
    // the entries from `count` on are cleared, as a read leaves them.
    void changeStringCount(int count);
    const TuningDef* findTuning(const std::string& tuningName) const;
    const TuningDef* findTuning(RecordId tuning) const;
    TuningDef* findTuningToEdit(RecordId tuning);
    // False when the instrument has no such tuning, or it cannot move further.
    bool removeTuning(RecordId tuning);
    bool moveTuning(RecordId tuning, int step);
    // "E-A-D-G-B-E": the string names of a tuning, from the last string to
    // the first, "?" for a string without a pitch.
    static std::string stringNamesText(const TuningDef& tuning, int stringCount,
                                       char separator = '-');
};
