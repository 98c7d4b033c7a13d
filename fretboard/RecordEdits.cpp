/*
 * Applies edits to the lists of instruments, scales and chords and keeps the document in step with
 * them. The templates add, modify, remove and move serve these three lists, while tunings, held
 * inside their instrument, are reached through ownerOf or the instrument's id. A successful edit
 * changes the list first, then builds a DocumentChange, brings the current record up to date where
 * needed, and ends in settle. An edit that finds nothing to change returns before the list is
 * marked modified or settle is called.
 */
#include "fretboard/RecordEdits.h"

#include "fretboard/FretboardDoc.h"
#include "music/ChordSet.h"

namespace {

template <typename File>
void recount(File& file)
{
    file.setRecordCount(file.size());
    file.setModified();
}

DocumentChange listChange(unsigned list)
{
    DocumentChange change;
    change.parts |= list;
    return change;
}

} // namespace

// The list is named by its DocumentChange flag; a flag other than the two cases means the chords.
RecordId& RecordEdits::current(unsigned list)
{
    switch (list) {
    case DocumentChange::InstrumentList: return doc_.instrument_;
    case DocumentChange::ScaleList: return doc_.scale_;
    default: return doc_.chord_;
    }
}

void RecordEdits::take(unsigned list, RecordId id, DocumentChange& change)
{
    const FretboardApp& app = doc_.app_;
    switch (list) {
    case DocumentChange::InstrumentList: {
        // Read before takeInstrument, which may set another tuning. The id is put back only when
        // the instrument taken still holds it, so it cannot name a tuning the instrument lacks.
        const RecordId tuning = doc_.tuning_;
        const InstrumentDef* instrument = app.instruments.find(id);
        doc_.takeInstrument(instrument, change);
        if (instrument && instrument->findTuning(tuning))
            doc_.tuning_ = tuning;
        break;
    }
    case DocumentChange::ScaleList: doc_.takeScale(app.scales.find(id), change); break;
    default: doc_.takeChord(app.chords.find(id), change); break;
    }
}

void RecordEdits::settle(DocumentChange& change, bool currentChanged)
{
    // When the current record is untouched, the change is only described and told, and the player
    // is not stopped.
    if (!currentChanged) {
        doc_.describe(change);
        doc_.tell(change);
        return;
    }
    // The player may be sounding what changed.
    doc_.listener_->stopPlayer();
    doc_.settle(change, true);
}

template <typename File, typename Record>
RecordId RecordEdits::add(File& file, const Record& value, unsigned list)
{
    const RecordId id = file.append(value).id;
    recount(file);
    DocumentChange change = listChange(list);
    // Asked after the append: if the current id still names a record of the list, the selection
    // stays and the new record is only listed.
    const bool taken = !file.find(current(list));
    if (taken)
        take(list, id, change);
    settle(change, taken);
    return id;
}

template <typename File, typename Record>
bool RecordEdits::modify(File& file, const Record& value, unsigned list)
{
    if (!file.replace(value))
        return false;
    recount(file);
    DocumentChange change = listChange(list);
    // The document takes the replaced record again under the same id, so that what it derived from
    // the old values is renewed.
    const bool isCurrent = value.id == current(list);
    if (isCurrent)
        take(list, value.id, change);
    settle(change, isCurrent);
    return true;
}

template <typename File>
bool RecordEdits::remove(File& file, RecordId id, unsigned list)
{
    // Decided before the removal, and the player is stopped while the record still exists, as it
    // may be sounding it.
    const bool isCurrent = id == current(list);
    if (isCurrent)
        doc_.listener_->stopPlayer();
    if (!file.remove(id))
        return false;
    recount(file);
    DocumentChange change = listChange(list);
    // first() is asked after the removal: taking the current 3 out of 3, 5, 8 makes 5 current, and
    // taking out the only record passes NoRecord.
    if (isCurrent)
        take(list, file.first() ? file.first()->id : NoRecord, change);
    settle(change, isCurrent);
    return true;
}

template <typename File>
bool RecordEdits::move(File& file, RecordId id, int step, unsigned list)
{
    if (!file.move(id, step))
        return false;
    // A move changes the order but not the count, and the current record is held by id, so neither
    // recount nor take is needed.
    file.setModified();
    DocumentChange change = listChange(list);
    settle(change, false);
    return true;
}

RecordId RecordEdits::addInstrument(const InstrumentDef& instrument)
{
    return add(doc_.app_.instruments, instrument, DocumentChange::InstrumentList);
}

bool RecordEdits::modifyInstrument(const InstrumentDef& instrument)
{
    // Copied so that tuningCount can be set from the tunings passed in, whatever count the caller
    // left there.
    InstrumentDef value = instrument;
    value.tuningCount = int(value.tunings.size());
    return modify(doc_.app_.instruments, value, DocumentChange::InstrumentList);
}

bool RecordEdits::removeInstrument(RecordId instrument)
{
    return remove(doc_.app_.instruments, instrument, DocumentChange::InstrumentList);
}

bool RecordEdits::moveInstrument(RecordId instrument, int step)
{
    return move(doc_.app_.instruments, instrument, step, DocumentChange::InstrumentList);
}

// Answers the first instrument that holds the tuning, or null when none does. The pointer leads to
// the list's own record, so edits through it need no replace afterwards.
InstrumentDef* RecordEdits::ownerOf(RecordId tuning)
{
    InstrumentDef* owner = nullptr;
    doc_.app_.instruments.editEach([&](InstrumentDef& instrument) {
        if (!owner && instrument.findTuning(tuning))
            owner = &instrument;
    });
    return owner;
}

void RecordEdits::tuningsEdited(InstrumentDef& instrument)
{
    instrument.tuningCount = int(instrument.tunings.size());
    doc_.app_.instruments.setModified();
}

RecordId RecordEdits::addTuning(RecordId instrument, const TuningDef& tuning)
{
    InstrumentDef* owner = doc_.app_.instruments.findToEdit(instrument);
    if (!owner)
        return NoRecord;
    const RecordId id = owner->appendTuning(tuning).id;
    tuningsEdited(*owner);
    DocumentChange change = listChange(DocumentChange::InstrumentList);
    // The current instrument had no tuning to draw with until now.
    const bool taken = instrument == doc_.instrument_ && !doc_.currentTuning();
    if (taken) {
        // Only the tuning was missing, so its id is set directly instead of taking the instrument
        // again.
        doc_.tuning_ = id;
        change.parts |= DocumentChange::Tuning;
    }
    settle(change, taken);
    return id;
}

bool RecordEdits::modifyTuning(const TuningDef& tuning)
{
    InstrumentDef* owner = ownerOf(tuning.id);
    if (!owner)
        return false;
    TuningDef& record = *owner->findTuningToEdit(tuning.id);
    // The assignment also copies the caller's owner pointer, so the next line points it back at
    // the instrument in the list.
    record = tuning;
    record.owner = owner;
    tuningsEdited(*owner);
    DocumentChange change = listChange(DocumentChange::InstrumentList);
    const bool isCurrent = tuning.id == doc_.tuning_;
    if (isCurrent)
        change.parts |= DocumentChange::Tuning;
    settle(change, isCurrent);
    return true;
}

bool RecordEdits::removeTuning(RecordId tuning)
{
    InstrumentDef* owner = ownerOf(tuning);
    if (!owner)
        return false;
    const bool isCurrent = tuning == doc_.tuning_;
    if (isCurrent)
        doc_.listener_->stopPlayer();
    owner->removeTuning(tuning);
    tuningsEdited(*owner);
    DocumentChange change = listChange(DocumentChange::InstrumentList);
    // The same instrument is taken again so that the document chooses from the tunings left.
    if (isCurrent)
        doc_.takeInstrument(owner, change);
    settle(change, isCurrent);
    return true;
}

bool RecordEdits::moveTuning(RecordId tuning, int step)
{
    InstrumentDef* owner = ownerOf(tuning);
    if (!owner || !owner->moveTuning(tuning, step))
        return false;
    doc_.app_.instruments.setModified();
    DocumentChange change = listChange(DocumentChange::InstrumentList);
    settle(change, false);
    return true;
}

RecordId RecordEdits::addScale(const ScaleDef& scale)
{
    return add(doc_.app_.scales, scale, DocumentChange::ScaleList);
}

bool RecordEdits::modifyScale(const ScaleDef& scale)
{
    return modify(doc_.app_.scales, scale, DocumentChange::ScaleList);
}

bool RecordEdits::removeScale(RecordId scale)
{
    return remove(doc_.app_.scales, scale, DocumentChange::ScaleList);
}

bool RecordEdits::moveScale(RecordId scale, int step)
{
    return move(doc_.app_.scales, scale, step, DocumentChange::ScaleList);
}

RecordId RecordEdits::addChord(const ChordDef& chord)
{
    // The labels are assigned on a copy, since the caller's chord is const.
    ChordDef value = chord;
    assignChordLabels(value);
    return add(doc_.app_.chords, value, DocumentChange::ChordList);
}

bool RecordEdits::modifyChord(const ChordDef& chord)
{
    ChordDef value = chord;
    assignChordLabels(value);
    return modify(doc_.app_.chords, value, DocumentChange::ChordList);
}

bool RecordEdits::removeChord(RecordId chord)
{
    return remove(doc_.app_.chords, chord, DocumentChange::ChordList);
}

bool RecordEdits::moveChord(RecordId chord, int step)
{
    return move(doc_.app_.chords, chord, step, DocumentChange::ChordList);
}

int RecordEdits::addMissingChords()
{
    ChordsFile& chords = doc_.app_.chords;
    // The :: reaches the free function, which the member of the same name hides.
    const int added = ::addMissingChords(chords);
    if (added == 0)
        return 0;
    recount(chords);
    DocumentChange change = listChange(DocumentChange::ChordList);
    const bool taken = !chords.find(doc_.chord_);
    // At least one chord has been added by now, so first() has a record to give.
    if (taken)
        take(DocumentChange::ChordList, chords.first()->id, change);
    settle(change, taken);
    return added;
}
