#pragma once

#include "config/FretboardApp.h"
#include "search/SearchKind.h"

#include <array>
#include <vector>

// Everything one search reads, taken on the owner's thread when it starts:
// the selection as a mask (so the worker never reads the keys' flags while
// the fretboard may change them) and the records in list order. The records
// themselves are read by the worker; the data sets do not change while the
// search window is open.
struct SearchRequest {
    SearchKind kind = SearchKind::Scales;
    unsigned threshold = 75; // 1 to 100
    std::array<bool, 12> selected{}; // by pitch class
    std::vector<const KeyDef*> keys; // list order, from A
    const KeySet* keyRing = nullptr; // the set the keys belong to, for spelling
    bool autoNaming = false;         // the chord notes of the Add column are spelled
    std::vector<const ScaleDef*> scales;
    std::vector<const ChordDef*> chords;

    // Keys × scales or keys × chords.
    int combinations() const;
};

// A request over the application's data sets and the keys' selected flags,
// with the Weight % value clamped.
SearchRequest makeSearchRequest(const FretboardApp& app, SearchKind kind,
                                unsigned long long weight);
