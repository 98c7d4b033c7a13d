// The search over a large user library: 2,000 scales or 2,000 chords in all
// twelve keys against a five-note selection, from the start of the search
// to the final sorted rows, with the owner collecting rows as they arrive
// and reading the top of the list after each collection, as the search
// window does when it repaints.
#include "fretboard/FretboardDoc.h"
#include "search/SearchSession.h"
#include "search/SearchTexts.h"
#include "support/MadeUpDefinitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>

namespace {

struct Library {
    FretboardApp app;
    FretboardDoc doc{app};

    explicit Library(int definitions)
    {
        static const char* const names[12][3] = {
            {"A", "Gx", "Bbb"}, {"A#", "Bb", "Cbb"}, {"B", "Cb", "Ax"}, {"C", "B#", "Dbb"},
            {"C#", "Db", "Bx"}, {"D", "Cx", "Ebb"},  {"D#", "Eb", "Fbb"}, {"E", "Fb", "Dx"},
            {"F", "E#", "Gbb"}, {"F#", "Gb", "Ex"}, {"G", "Fx", "Abb"}, {"G#", "Ab", ""}};
        for (int p = 0; p < 12; ++p) {
            KeyDef key;
            for (const char* name : names[p]) {
                if (*name)
                    key.names.push_back(name);
            }
            key.nameCount = static_cast<int>(key.names.size());
            key.pitch = p;
            app.keys.append(key);
        }
        // Five to eight notes, so that a good share of the combinations
        // reach the usual threshold.
        appendMadeUpDefinitions(app.scales, app.chords, definitions, 7, 5, 8, "User definition ");
        for (PitchClass p : {3, 5, 7, 10, 0}) // C D E G A
            doc.selectNote(p);
    }
};

// Starts the search and collects whenever woken, until it has finished;
// returns the number of rows listed.
int searchToTheEnd(SearchSession& session, std::mutex& mutex, std::condition_variable& woken,
                   bool& pending, SearchRequest request)
{
    session.start(std::move(request));
    for (;;) {
        {
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return pending; });
            pending = false;
        }
        SearchUpdate update = session.collect();
        const SearchResultList& list = session.results();
        if (list.size() > 0)
            benchmark::DoNotOptimize(&list.at(0));
        if (update.finished)
            break;
    }
    const SearchResultList& list = session.results();
    for (int i = 0; i < list.size(); ++i)
        benchmark::DoNotOptimize(&list.at(i));
    return list.size();
}

void runSearchBenchmark(benchmark::State& state, SearchKind kind)
{
    Library library(2000);
    std::mutex mutex;
    std::condition_variable woken;
    bool pending = false;
    SearchSession session([&] {
        {
            std::lock_guard lock(mutex);
            pending = true;
        }
        woken.notify_one();
    });
    auto weight = static_cast<unsigned>(state.range(0));
    int rows = 0;
    for (auto _ : state)
        rows = searchToTheEnd(session, mutex, woken, pending, makeSearchRequest(library.app, kind, weight));
    state.counters["rows"] = rows;
    state.counters["combinations"] = 2000 * 12;
}

void BM_ScaleSearch(benchmark::State& state)
{
    runSearchBenchmark(state, SearchKind::Scales);
}

void BM_ChordSearch(benchmark::State& state)
{
    runSearchBenchmark(state, SearchKind::Chords);
}

std::vector<SearchRow> weightedRows(int count)
{
    std::vector<SearchRow> rows;
    std::mt19937 random(9);
    for (int i = 0; i < count; ++i) {
        SearchRow row;
        row.index = i;
        row.texts = {"Row " + std::to_string(i), weightText(1 + random() % 100)};
        rows.push_back(std::move(row));
    }
    return rows;
}

// Rows arriving one at a time into the list, read after every row: the
// work per row must stay far below a whole sort.
void BM_ResultListAdd(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<SearchRow> rows = weightedRows(count);
    for (auto _ : state) {
        SearchResultList list(SearchKind::Scales);
        for (const SearchRow& row : rows) {
            int position = list.add(row);
            benchmark::DoNotOptimize(&list.at(std::max(position, 0)));
        }
    }
    state.counters["per_row"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// For comparison: the same rows with the whole list sorted again after
// every row, which is what the list avoids.
void BM_WholeSortPerRow(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<SearchRow> rows = weightedRows(count);
    auto before = [&](int a, int b) {
        int c = -std::strcmp(rows[a].texts[1].c_str(), rows[b].texts[1].c_str());
        return c != 0 ? c < 0 : rows[a].index < rows[b].index;
    };
    for (auto _ : state) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            order.push_back(i);
            std::sort(order.begin(), order.end(), before);
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["per_row"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ScaleSearch)->ArgName("weight")->Arg(75)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChordSearch)->ArgName("weight")->Arg(75)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResultListAdd)->Arg(1500)->Arg(6000)->Arg(24000)->Arg(96000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeSortPerRow)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
