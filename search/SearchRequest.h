#pragma once

#include "config/FretboardApp.h"
#include "search/SearchKind.h"

#include <array>
#include <vector>

// Everything one search reads, copied on the owner's thread when it starts,
// so the worker never reads what the window may change meanwhile (the
// keys' flags, a record edited or deleted): the selection as a mask and the
// records in list order. The rows name their records by id.
struct SearchRequest {
    SearchKind kind = SearchKind::Scales;
    unsigned threshold = 75; // 1 to 100
    std::array<bool, 12> selected{}; // by pitch class
    KeySet keys;                     // list order, from A; also the ring for spelling
    bool autoNaming = false;         // the chord notes of the Add column are spelled
    std::vector<ScaleDef> scales;
    std::vector<ChordDef> chords;

    // Keys × scales or keys × chords.
    int combinations() const;
};

// A request over the application's data sets and the keys' selected flags,
// with the Weight % value clamped.
SearchRequest makeSearchRequest(const FretboardApp& app, SearchKind kind,
                                unsigned long long weight);
