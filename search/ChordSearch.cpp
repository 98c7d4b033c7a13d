/*
 * Scores every chord in every key against the selected notes and hands each pair that reaches the
 * threshold out as a row. Results, status and progress leave through callbacks, each tested before
 * its call, so a caller may leave any of them unset.
 */
#include "search/ChordSearch.h"

#include "search/ChordNoteTexts.h"
#include "search/RowNames.h"
#include "search/SearchScore.h"
#include "search/SearchThreshold.h"
#include "search/SearchTexts.h"

#include <algorithm>

void runChordSearch(const SearchRequest& request, const SearchCallbacks& callbacks,
                    std::stop_token stop)
{
    const int combinations = request.combinations();
    // The progress bar ends on the last combination without a step after it.
    const int maximum = std::max(combinations - 1, 0);
    std::vector<PitchClass> selectedInOrder;
    for (PitchClass p = 0; p < 12; ++p) {
        if (request.selected[p])
            selectedInOrder.push_back(p);
    }
    if (callbacks.status)
        callbacks.status(SearchStatus(PreparingText));
    if (callbacks.progress)
        callbacks.progress(0, maximum);

    // Each chord's pitch classes on A, built once.
    std::vector<PitchSet> shapes;
    // Entry i belongs to request.chords[i], so both lists have to keep the same order.
    for (const ChordDef& chord : request.chords)
        shapes.push_back(definitionPitches(0, chord.steps.data(), chord.stepCount));

    int rows = 0;
    int done = 0;
    std::vector<PitchClass> selectedOnA(selectedInOrder.size());
    for (const KeyDef& key : request.keys.records()) {
        // Rather than every chord moved up to the key, the selected pitch
        // classes are moved down to A, once per key and in their order.
        const int shift = ((key.pitch % 12) + 12) % 12;
        // Adding 12 keeps the difference from going below zero: pitch 0 in a key at 3 becomes 9.
        for (std::size_t n = 0; n < selectedInOrder.size(); ++n)
            selectedOnA[n] = (selectedInOrder[n] - shift + 12) % 12;
        for (std::size_t i = 0; i < request.chords.size(); ++i) {
            // A stop leaves at once: neither the closing status nor finished is called, while rows
            // already handed out stay with the caller.
            if (stop.stop_requested())
                return;
            const ChordDef& chord = request.chords[i];
            if (callbacks.status)
                callbacks.status(SearchStatus::searching(key, chord.name));
            // The root counts as a note besides the steps, hence the one added.
            double score = chordScore(selectedOnA, shapes[i], chord.stepCount + 1);
            if (reachesThreshold(request.threshold, score)) {
                if (callbacks.row) {
                    SearchRow row{rows, key.id, NoRecord, chord.id, score, {}};
                    row.texts.reserve(4);
                    row.texts.push_back(chordRowName(request, key, chord));
                    row.texts.push_back(
                        subtractNotesText(key.pitch, chord, request.selected));
                    row.texts.push_back(addNotesText(
                        request.keys, key, chord, request.selected, request.autoNaming));
                    row.texts.push_back(weightText(score));
                    callbacks.row(std::move(row));
                }
                // Counted even without a row callback, as the closing text needs the number; the
                // first row is therefore number 0.
                ++rows;
            }
            // The increment stands first in the test, so the count advances even without a
            // progress callback. With 3 combinations the calls report 0, 1 and 2 of 2.
            if (++done < combinations && callbacks.progress)
                callbacks.progress(done, maximum);
        }
    }
    if (callbacks.status)
        callbacks.status(SearchStatus(completeText(rows, combinations)));
    if (callbacks.finished)
        callbacks.finished();
}
