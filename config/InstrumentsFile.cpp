/*
 * Converts the instrument list to and from its archive form. Both directions walk the fields in
 * the same order, so a change to one must be matched in the other. The reader checks each value's
 * range before using it and appends an instrument only once all its tunings are in, so a failed
 * read can leave earlier instruments in the list.
 */
#include "config/InstrumentsFile.h"

bool InstrumentsFile::readRecords(ArchiveReader& archive)
{
    // A negative count is damage; a count of zero is valid and gives an empty list.
    if (getRecordCount() < 0)
        return false;
    for (int i = 0; i < getRecordCount(); ++i) {
        InstrumentDef instrument;
        instrument.name = archive.readText();
        instrument.midiProgram = archive.readI32();
        // Read unsigned though written signed: a stored -1 arrives as 4294967295 and fails the
        // upper limit below.
        std::uint32_t strings = archive.readU32();
        std::uint32_t tunings = archive.readU32();
        instrument.stringPairs = archive.readI32();
        // Values the board, the band text and the player compute with: out
        // of their range, the record is damaged.
        if (archive.failed() || strings < 1 || strings > 12
            || (instrument.stringPairs != 0 && instrument.stringPairs != 1))
            return false;
        instrument.stringCount = static_cast<int>(strings);
        instrument.tuningCount = static_cast<int>(tunings);
        // Each tuning takes at least its name's length byte; a count the
        // file cannot hold ends the read when the bytes run out.
        for (std::uint32_t t = 0; t < tunings; ++t) {
            TuningDef tuning;
            tuning.name = archive.readText();
            for (std::uint32_t s = 0; s < strings; ++s) {
                tuning.stringPitch[s] = archive.readI32();
                tuning.stringNote[s] = archive.readI32();
                if (tuning.stringPitch[s] < 0 || tuning.stringPitch[s] > 11 || tuning.stringNote[s] < 0
                    || tuning.stringNote[s] > 127)
                    return false;
            }
            if (archive.failed())
                return false;
            // Reached only when every string of the tuning passed its checks, so no half-read
            // tuning is attached.
            instrument.appendTuning(std::move(tuning));
        }
        append(std::move(instrument));
    }
    return true;
}

bool InstrumentsFile::writeRecords(ArchiveWriter& archive)
{
    for (const InstrumentDef& instrument : records()) {
        archive.writeText(instrument.name);
        archive.writeI32(instrument.midiProgram);
        archive.writeI32(instrument.stringCount);
        // The reader takes as many tunings as this count says, so it must equal the number of
        // entries in tunings.
        archive.writeI32(instrument.tuningCount);
        archive.writeI32(instrument.stringPairs);
        for (const TuningDef& tuning : instrument.tunings) {
            archive.writeText(tuning.name);
            for (int s = 0; s < instrument.stringCount; ++s) {
                archive.writeI32(tuning.stringPitch[s]);
                archive.writeI32(tuning.stringNote[s]);
            }
        }
    }
    return true;
}
