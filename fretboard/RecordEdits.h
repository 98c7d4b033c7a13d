#pragma once

#include "music/ChordDef.h"
#include "music/InstrumentDef.h"
#include "music/RecordId.h"
#include "music/ScaleDef.h"

class FretboardDoc;
struct DocumentChange;

// The edits of the lists the user customises: instruments, their tunings,
// scales and chords. Each takes a value or an id, never a reference into a
// list, and keeps the record count (an instrument's tuning count), the data
// set's modified mark and the document's current records right: a current
// record that is changed is taken anew with every consequence, one that is
// removed gives way to the first of its list (a tuning to its instrument's
// first tuning), and a list that had none takes the record added. Then the
// listener is told once, with the list to build again.
class RecordEdits {
public:
    explicit RecordEdits(FretboardDoc& doc) : doc_(doc) {}

    // Each add answers the new record's id; modify finds its record by the
    // value's id; each answers false (NoRecord) when the record or the
    // instrument is not there, or a move cannot go further.
    RecordId addInstrument(const InstrumentDef& instrument);
    // The value's tunings replace the instrument's.
    bool modifyInstrument(const InstrumentDef& instrument);
    bool removeInstrument(RecordId instrument);
    bool moveInstrument(RecordId instrument, int step);

    RecordId addTuning(RecordId instrument, const TuningDef& tuning);
    bool modifyTuning(const TuningDef& tuning);
    bool removeTuning(RecordId tuning);
    bool moveTuning(RecordId tuning, int step);

    RecordId addScale(const ScaleDef& scale);
    bool modifyScale(const ScaleDef& scale);
    bool removeScale(RecordId scale);
    bool moveScale(RecordId scale, int step);

    RecordId addChord(const ChordDef& chord);
    bool modifyChord(const ChordDef& chord);
    bool removeChord(RecordId chord);
    bool moveChord(RecordId chord, int step);
    // Appends each built-in chord whose name the list lacks (addMissingChords);
    // answers how many.
    int addMissingChords();

private:
    template <typename File, typename Record>
    RecordId add(File& file, const Record& value, unsigned list);
    template <typename File, typename Record>
    bool modify(File& file, const Record& value, unsigned list);
    template <typename File>
    bool remove(File& file, RecordId id, unsigned list);
    template <typename File>
    bool move(File& file, RecordId id, int step, unsigned list);

    // The document's current record of that list.
    RecordId& current(unsigned list);
    // Makes the record of the list current (none for NoRecord); an
    // instrument keeps the current tuning when it still has it.
    void take(unsigned list, RecordId id, DocumentChange& change);
    InstrumentDef* ownerOf(RecordId tuning);
    // The instrument's tuning count follows its tunings.
    void tuningsEdited(InstrumentDef& instrument);
    // The end of every edit; a change of the current record has the
    // consequences of choosing it.
    void settle(DocumentChange& change, bool currentChanged);

    FretboardDoc& doc_;
};
