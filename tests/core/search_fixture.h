#pragma once

#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "search/ChordSearch.h"
#include "search/ScaleSearch.h"
#include "support/MadeUpDefinitions.h"
#include "support/NamedRecords.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Everything a search reported, in order.
struct SearchLog {
    std::vector<SearchRow> rows;
    std::vector<std::string> statuses;
    std::vector<std::pair<int, int>> progress;
    int finished = 0;

    SearchCallbacks callbacks()
    {
        SearchCallbacks c;
        c.status = [this](const SearchStatus& status) { statuses.push_back(status.text()); };
        c.progress = [this](int position, int maximum) { progress.emplace_back(position, maximum); };
        c.row = [this](SearchRow row) { rows.push_back(std::move(row)); };
        c.finished = [this] { ++finished; };
        return c;
    }

    const SearchRow* find(const std::string& text) const
    {
        for (const SearchRow& row : rows) {
            if (row.texts.front() == text)
                return &row;
        }
        return nullptr;
    }
};

// The default data with some notes selected in the document, searched on
// the calling thread.
struct SearchData : DefaultData {
    FretboardDoc doc{app};

    // The rows as written without automatic naming, which a new base folder
    // turns on; a test of spelled rows turns it on again.
    SearchData() { app.preferences.values.autoNoteNaming = 0; }

    void select(const std::vector<std::string>& names)
    {
        doc.clearSelection();
        for (const std::string& name : names)
            doc.selectNote(findKeyByName(app.keys, name)->pitch);
    }

    SearchLog run(SearchKind kind, unsigned long long weight)
    {
        return run(makeSearchRequest(app, kind, weight));
    }

    // Appends count made-up scales and chords of 3 to 9 notes, always the
    // same ones, so that a search takes long enough to be stopped midway.
    void addDefinitions(int count)
    {
        appendMadeUpDefinitions(app.scales, app.chords, count, 11, 3, 9, "Made-up ");
    }

    static SearchLog run(const SearchRequest& request)
    {
        SearchLog log;
        if (request.kind == SearchKind::Scales)
            runScaleSearch(request, log.callbacks());
        else
            runChordSearch(request, log.callbacks());
        return log;
    }
};
