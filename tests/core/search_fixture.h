#pragma once

#include "DefaultData.h"
#include "search/ChordSearch.h"
#include "search/ScaleSearch.h"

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
        c.status = [this](const std::string& text) { statuses.push_back(text); };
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

// The default data with some notes selected, searched on the calling thread.
struct SearchData : DefaultData {
    void select(const std::vector<std::string>& names)
    {
        for (KeyDef& key : app.keys.records())
            key.selected = false;
        for (const std::string& name : names)
            app.keys.findKeyByName(name)->selected = true;
    }

    SearchLog run(SearchKind kind, unsigned long long weight)
    {
        return run(makeSearchRequest(app, kind, weight));
    }

    // Appends count made-up scales and chords of 3 to 9 notes, always the
    // same ones, so that a search takes long enough to be stopped midway.
    void addDefinitions(int count)
    {
        std::mt19937 random(11);
        for (int i = 0; i < count; ++i) {
            std::vector<int> notes = {0};
            for (int p = 1; p < 12; ++p)
                notes.push_back(p);
            std::shuffle(notes.begin() + 1, notes.end(), random);
            notes.resize(3 + random() % 7);
            std::sort(notes.begin(), notes.end());
            ScaleDef scale;
            ChordDef chord;
            scale.name = chord.name = "Made-up " + std::to_string(i);
            chord.symbol = "m" + std::to_string(i);
            for (std::size_t n = 1; n <= notes.size(); ++n) {
                int step = (n < notes.size() ? notes[n] : 12) - notes[n - 1];
                scale.steps[scale.stepCount++] = step;
                if (n < notes.size())
                    chord.steps[chord.stepCount++] = step;
            }
            app.scales.append(scale);
            app.chords.append(chord);
        }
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
