/*
 * Copies the application's settings and records into a request that stands on its own, and counts
 * the combinations it spans.
 */
#include "search/SearchRequest.h"

#include "search/SearchThreshold.h"

int SearchRequest::combinations() const
{
    std::size_t definitions = kind == SearchKind::Scales ? scales.size() : chords.size();
    return static_cast<int>(std::size_t(keys.size()) * definitions);
}

SearchRequest makeSearchRequest(const FretboardApp& app, SearchKind kind,
                                unsigned long long weight)
{
    SearchRequest request;
    request.kind = kind;
    request.threshold = clampThreshold(weight);
    request.autoNaming = app.preferences.values.autoNoteNaming != 0;
    request.keys = app.keys;
    // A pitch outside 0 to 11 has no slot in the mask and is skipped; if two keys share a pitch,
    // the later one decides.
    for (const KeyDef& key : app.keys.records()) {
        if (key.pitch >= 0 && key.pitch < 12)
            request.selected[key.pitch] = key.selected;
    }
    // Only the list of the chosen kind is filled, the same one combinations() counts.
    if (kind == SearchKind::Scales) {
        request.scales.assign(app.scales.records().begin(), app.scales.records().end());
    } else {
        request.chords.assign(app.chords.records().begin(), app.chords.records().end());
    }
    return request;
}
