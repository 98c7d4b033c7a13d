#include "search/ScaleSearch.h"

#include "search/RowNames.h"
#include "search/SearchScore.h"
#include "search/SearchThreshold.h"
#include "search/SearchTexts.h"

#include <algorithm>

void runScaleSearch(const SearchRequest& request, const SearchCallbacks& callbacks,
                    std::stop_token stop)
{
    const int combinations = request.combinations();
    const int selectedCount =
        static_cast<int>(std::count(request.selected.begin(), request.selected.end(), true));
    if (callbacks.status)
        callbacks.status(SearchStatus(PreparingText));
    if (callbacks.progress)
        callbacks.progress(0, combinations);
    if (selectedCount == 0) {
        if (callbacks.finished)
            callbacks.finished();
        return;
    }

    // Each scale's pitch classes on A, built once. A scale of N notes is
    // built from its first N - 1 steps; the last step only returns to the
    // root.
    std::vector<PitchSet> shapes;
    for (const ScaleDef& scale : request.scales)
        shapes.push_back(definitionPitches(0, scale.steps.data(), scale.stepCount - 1));

    int rows = 0;
    int done = 0;
    for (const KeyDef& key : request.keys.records()) {
        // Rather than every scale moved up to the key, the selection is
        // moved down to A, once per key: the weight counts the pitch classes
        // both hold, which moving both alike keeps.
        const PitchSet selectedOnA = transposed(request.selected, -(key.pitch % 12));
        for (std::size_t i = 0; i < request.scales.size(); ++i) {
            if (stop.stop_requested())
                return;
            const ScaleDef& scale = request.scales[i];
            const int noteCount = scale.stepCount;
            double score = scaleScore(selectedOnA, selectedCount, shapes[i], noteCount);
            if (reachesThreshold(request.threshold, score)) {
                if (callbacks.row) {
                    // Moved in, not copied from an initializer list: a row is
                    // made for nearly every combination at a low threshold.
                    SearchRow row{rows, key.id, scale.id, NoRecord, score, {}};
                    row.texts.reserve(2);
                    row.texts.push_back(scaleRowName(request, key, scale));
                    row.texts.push_back(weightText(score));
                    callbacks.row(std::move(row));
                }
                ++rows;
            }
            if (callbacks.status)
                callbacks.status(SearchStatus::searching(key, scale.name));
            if (callbacks.progress)
                callbacks.progress(++done, combinations);
        }
    }
    if (callbacks.status)
        callbacks.status(SearchStatus(completeText(rows, combinations)));
    if (callbacks.finished)
        callbacks.finished();
}
