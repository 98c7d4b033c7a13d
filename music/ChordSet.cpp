#include "music/ChordSet.h"

#include "music/PitchClass.h"
#include "music/StepRecords.h"

void assignChordLabels(ChordDef& chord)
{
    chord.degreeLabels.fill(std::string());
    chord.degreeLabels[0] = RootLabel;
    // Steps from a file are not range-checked; a wide sum only finds no label.
    long long distance = 0;
    for (int i = 1; i <= chord.stepCount && i < 13; ++i) {
        distance += chord.steps[i - 1];
        chord.degreeLabels[i] = distance >= 1 && distance <= 22 ? intervalLabel(int(distance)) : "";
    }
}

void ChordSet::assignChordLabels()
{
    for (ChordDef& chord : records_)
        ::assignChordLabels(chord);
}

bool ChordSet::readRecords(ArchiveReader& archive)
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
        records_.push_back(std::move(chord));
    }
    return true;
}

bool ChordSet::writeRecords(ArchiveWriter& archive)
{
    for (const ChordDef& chord : records_) {
        writeSteps(archive, chord.stepCount, chord.steps);
        archive.writeText(chord.name);
        archive.writeText(chord.symbol);
    }
    return true;
}
