#pragma once

#include "music/RecordId.h"

#include <string>
#include <vector>

// One listed combination of a key with a scale or a chord, named by id;
// showing the row makes them the document's current records while they are
// still in their lists.
struct SearchRow {
    int index = 0; // the order in which the search found the row, from 0
    RecordId key = NoRecord;
    RecordId scale = NoRecord; // set by a scale search
    RecordId chord = NoRecord; // set by a chord search
    double score = 0.0;              // unrounded, 0 to 100
    // One text per column: the row text, for chords "Subtract" and "Add",
    // then the weight ("%3d").
    std::vector<std::string> texts;

    const std::string& weightText() const { return texts.back(); }
    // A full match, drawn in red: the weight text reads exactly "100".
    bool isFullMatch() const { return !texts.empty() && weightText() == "100"; }
};
