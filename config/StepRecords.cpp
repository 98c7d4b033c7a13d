/*
 * Stores steps as a count followed by that many numbers. The reader checks the count before
 * touching its outputs and zeroes the slots beyond it.
 */
#include "config/StepRecords.h"

bool readSteps(ArchiveReader& archive, int& stepCount, std::array<int, 12>& steps)
{
    std::uint32_t count = archive.readU32();
    if (archive.failed() || count > 12)
        return false;
    stepCount = static_cast<int>(count);
    steps.fill(0);
    for (std::uint32_t i = 0; i < count; ++i)
        steps[i] = archive.readI32();
    return !archive.failed();
}

void writeSteps(ArchiveWriter& archive, int stepCount, const std::array<int, 12>& steps)
{
    archive.writeI32(stepCount);
    for (int i = 0; i < stepCount && i < 12; ++i)
        archive.writeI32(steps[i]);
}
