#pragma once

#include "fingering/NeckStrings.h"
#include "music/ScaleDef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PositionSystem { Boxes, ThreeNotesPerString, Caged };

// "boxes", "3nps" or "caged"; none for another word.
std::optional<PositionSystem> positionSystemNamed(std::string_view word);

// One place for the hand: its name ("Box 1", "3 Notes 1", "E Shape") and
// its notes, the low string first and each string's frets rising.
struct ScalePosition {
    std::string name;
    std::vector<FretCell> cells;

    int lowestFret() const;
    int highestFret() const;
};

// The positions of the scale built on root, lowest on the neck first. Each
// starts at a scale note on the lowest string within frets 0 to 11:
// - Boxes take on every string the scale notes within the frets from one
//   below that note to three above it (on the lowest string from the note
//   itself);
// - Three Notes Per String takes, from that note on, three scale notes on
//   each string, each string going on with the next scale note above the
//   string below; only for a seven-note scale;
// - CAGED takes the scale notes around the C, A, G, E and D shapes of the
//   tonic chord; only for a guitar in standard tuning or a transposition of
//   it (see cagedFits).
// Notes past the neck's last fret are left out. None when the system does
// not fit the scale or the tuning.
std::vector<ScalePosition> scalePositions(const NeckStrings& neck, PitchClass root, const ScaleDef& scale,
                                          PositionSystem system);

// Six strings a fourth apart but for a major third between the third and
// the second from the low one.
bool cagedFits(const NeckStrings& neck);
