#pragma once

#include <string>

class FretboardDoc;

// The name the save dialog proposes: "instrument-tuning-key-scale.jpg" with
// the key as the current spelling names it and the current scale in every
// mode. Characters a file name cannot hold, or that would make it hidden or
// hard to type ("/", control characters, a leading "." or "-"), are replaced
// by "_"; the user's records keep their names.
std::string proposedSaveName(const FretboardDoc& doc);

// The same clean-up for any piece of a proposed file name.
std::string safeFileNamePart(const std::string& text);
