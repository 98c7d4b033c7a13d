#pragma once

#include "config/Archive.h"

#include <array>

// The step count and steps that open every scale and chord record. False
// for a count above 12 or a short file.
bool readSteps(ArchiveReader& archive, int& stepCount, std::array<int, 12>& steps);
void writeSteps(ArchiveWriter& archive, int stepCount, const std::array<int, 12>& steps);
