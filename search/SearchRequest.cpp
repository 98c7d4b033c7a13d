#include "search/SearchRequest.h"

#include "search/SearchThreshold.h"

int SearchRequest::combinations() const
{
    std::size_t definitions = kind == SearchKind::Scales ? scales.size() : chords.size();
    return static_cast<int>(keys.size() * definitions);
}

SearchRequest makeSearchRequest(const FretboardApp& app, SearchKind kind,
                                unsigned long long weight)
{
    SearchRequest request;
    request.kind = kind;
    request.threshold = clampThreshold(weight);
    request.keyRing = &app.keys;
    request.autoNaming = app.preferences.values.autoNoteNaming != 0;
    for (const KeyDef& key : app.keys.records()) {
        request.keys.push_back(&key);
        if (key.pitch >= 0 && key.pitch < 12)
            request.selected[key.pitch] = key.selected;
    }
    if (kind == SearchKind::Scales) {
        for (const ScaleDef& scale : app.scales.records())
            request.scales.push_back(&scale);
    } else {
        for (const ChordDef& chord : app.chords.records())
            request.chords.push_back(&chord);
    }
    return request;
}
