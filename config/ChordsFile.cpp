#include "config/ChordsFile.h"

#include "config/StepRecords.h"

bool ChordsFile::readRecords(ArchiveReader& archive)
{
    if (getRecordCount() < 0)
        return false;
    for (int i = 0; i < getRecordCount(); ++i) {
        ChordDef chord;
        if (!readSteps(archive, chord.stepCount, chord.steps))
            return false;
        chord.name = archive.readText();
        chord.symbol = archive.readText();
        if (archive.failed())
            return false;
        ::assignChordLabels(chord);
        records().push_back(std::move(chord));
    }
    return true;
}

bool ChordsFile::writeRecords(ArchiveWriter& archive)
{
    for (const ChordDef& chord : records()) {
        writeSteps(archive, chord.stepCount, chord.steps);
        archive.writeText(chord.name);
        archive.writeText(chord.symbol);
    }
    return true;
}
