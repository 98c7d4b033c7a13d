/*
 * Reads and writes scales as steps followed by a name, leaving the step layout to the shared
 * helpers. A scale is appended only when both parts were read; zero records give an empty list.
 */
#include "config/ScalesFile.h"

#include "config/StepRecords.h"

bool ScalesFile::readRecords(ArchiveReader& archive)
{
    if (getRecordCount() < 0)
        return false;
    for (int i = 0; i < getRecordCount(); ++i) {
        ScaleDef scale;
        if (!readSteps(archive, scale.stepCount, scale.steps))
            return false;
        scale.name = archive.readText();
        if (archive.failed())
            return false;
        append(std::move(scale));
    }
    return true;
}

bool ScalesFile::writeRecords(ArchiveWriter& archive)
{
    for (const ScaleDef& scale : records()) {
        writeSteps(archive, scale.stepCount, scale.steps);
        archive.writeText(scale.name);
    }
    return true;
}
