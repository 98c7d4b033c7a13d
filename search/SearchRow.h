#pragma once

#include "music/ChordDef.h"
#include "music/KeyDef.h"
#include "music/ScaleDef.h"

#include <string>
#include <vector>

// One listed combination of a key with a scale or a chord. The record
// pointers refer into the application's data sets, which outlive the search
// window; showing the row makes them the document's current records.
struct SearchRow {
    int index = 0; // the order in which the search found the row, from 0
    const KeyDef* key = nullptr;
    const ScaleDef* scale = nullptr; // set by a scale search
    const ChordDef* chord = nullptr; // set by a chord search
    double score = 0.0;              // unrounded, 0 to 100
    // One text per column: the row text, for chords "Subtract" and "Add",
    // then the weight ("%3d").
    std::vector<std::string> texts;

    const std::string& weightText() const { return texts.back(); }
    // A full match, drawn in red: the weight text reads exactly "100".
    bool isFullMatch() const { return !texts.empty() && weightText() == "100"; }
};
