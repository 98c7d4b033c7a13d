/*
 * Reads and writes the scales of an archive, each as its steps followed by its name.
 */
#include "music/ScaleSet.h"

#include "music/StepRecords.h"

bool ScaleSet::readRecords(ArchiveReader& archive)
{
    if (getRecordCount() < 0)
        return false;
    for (int i = 0; i < getRecordCount(); ++i) {
        ScaleDef scale;
        if (!readSteps(archive, scale.stepCount, scale.steps))
            return false;
        scale.name = archive.readText();
        // Checked before the scale is stored, so a failed name adds nothing; scales read earlier
        // stay in the list.
        if (archive.failed())
            return false;
        records_.push_back(std::move(scale));
    }
    return true;
}

bool ScaleSet::writeRecords(ArchiveWriter& archive)
{
    for (const ScaleDef& scale : records_) {
        writeSteps(archive, scale.stepCount, scale.steps);
        archive.writeText(scale.name);
    }
    return true;
}
