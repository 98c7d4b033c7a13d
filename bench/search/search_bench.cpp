// The search over a large user library, 2,000 scales or 2,000 chords in all
// twelve keys against a five-note selection, and the result list it fills,
// each against a floor measured in the same run:
//
// - a whole search from its start to the final sorted rows, delivered as
//   the search window has them delivered (the mailbox wakes the window's
//   thread through a queued call, which collects the rows and reads the
//   top of the list, as a repaint does), into the result list and into a
//   sorted vector with binary insertion under the same order; the search
//   into a list that keeps the rows unordered shows what the search and
//   its delivery cost alone;
// - rows added one at a time, read after every row, into the result list
//   and into the sorted vector.
//
// Every figure is the median of the runs; each run times the list and its
// floors one after the other. The list's order is checked against the
// vector's on every run.
#include "BenchTiming.h"
#include "fretboard/FretboardDoc.h"
#include "search/SearchRowOrder.h"
#include "search/SearchSession.h"
#include "search/SearchTexts.h"
#include "support/MadeUpDefinitions.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>

namespace {

constexpr int Definitions = 2000;
// The rows a search window shows at once.
constexpr int VisibleRows = 20;

struct Library {
    FretboardApp app;
    FretboardDoc doc{app};

    Library()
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
        appendMadeUpDefinitions(app.scales, app.chords, Definitions, 7, 5, 8, "User definition ");
        for (PitchClass p : {3, 5, 7, 10, 0}) // C D E G A
            doc.selectNote(p);
    }
};

// The floor: the rows in a vector kept sorted by inserting each at the
// place binary search finds, under the result list's order while a search
// runs (weight, highest first).
class SortedVector {
public:
    void reset(SearchKind kind)
    {
        column_ = weightColumn(kind);
        rows_.clear();
        keys_.clear();
        order_.clear();
    }
    void add(SearchRow row)
    {
        rows_.push_back(std::move(row));
        keys_.push_back(searchSortKey(rows_.back(), column_));
        const int added = static_cast<int>(rows_.size()) - 1;
        order_.insert(std::upper_bound(order_.begin(), order_.end(), added,
                                       [this](int a, int b) {
                                           const int c = compareSearchRows(
                                               keys_[static_cast<std::size_t>(a)],
                                               keys_[static_cast<std::size_t>(b)], false);
                                           return c != 0 ? c < 0 : a < b;
                                       }),
                      added);
    }
    int size() const { return static_cast<int>(rows_.size()); }
    const SearchRow& at(int position) const
    {
        return rows_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])];
    }

private:
    int column_ = 0;
    std::vector<SearchRow> rows_;
    std::vector<SearchSortKey> keys_;
    std::vector<int> order_;
};

// The floor of the whole search: the rows kept as they arrive.
class Unordered {
public:
    void reset(SearchKind) { rows_.clear(); }
    void add(SearchRow row) { rows_.push_back(std::move(row)); }
    int size() const { return static_cast<int>(rows_.size()); }
    const SearchRow& at(int position) const { return rows_[static_cast<std::size_t>(position)]; }

private:
    std::vector<SearchRow> rows_;
};

template <typename List>
void readTop(const List& list)
{
    for (int i = 0; i < std::min(list.size(), VisibleRows); ++i)
        benchmark::DoNotOptimize(&list.at(i));
}

// How the search window is woken: the mailbox's wake queues a call to the
// window's thread, which collects when the call runs.
class QueuedWake {
public:
    std::function<void()> wake()
    {
        return [this] { QMetaObject::invokeMethod(&receiver_, [this] { woken_ = true; }, Qt::QueuedConnection); };
    }
    // Runs this thread's events until collect, called whenever a queued
    // call has run, reports the end of the search.
    template <typename Collect>
    void collectUntilFinished(const Collect& collect)
    {
        bool finished = false;
        while (!finished) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (std::exchange(woken_, false))
                finished = collect();
        }
    }

private:
    QObject receiver_;
    bool woken_ = false;
};

// The search window's session, collected as the window collects it.
class WindowSession {
public:
    void run(SearchRequest request)
    {
        session_.start(std::move(request));
        wake_.collectUntilFinished([this] {
            const bool finished = session_.collect().finished;
            readTop(session_.results());
            return finished;
        });
        session_.wait();
    }
    const SearchResultList& list() const { return session_.results(); }

private:
    QueuedWake wake_;
    SearchSession session_{wake_.wake()};
};

// A search delivered into one of the floors through the same mailbox,
// worker and wake as the window's session.
template <typename List>
class FloorSession {
public:
    void run(SearchRequest request)
    {
        list_.reset(request.kind);
        worker_.start(std::move(request), mailbox_.callbacks());
        wake_.collectUntilFinished([this] {
            SearchReport report = mailbox_.take();
            for (SearchRow& row : report.rows)
                list_.add(std::move(row));
            readTop(list_);
            return report.finished;
        });
        worker_.wait();
    }
    const List& list() const { return list_; }

private:
    QueuedWake wake_;
    SearchMailbox mailbox_{wake_.wake()};
    List list_;
    SearchWorker worker_; // declared last: stopped before the mailbox goes
};

using Clock = std::chrono::steady_clock;

struct Times {
    std::vector<double> wall, cpu;
};

template <typename Work>
void timeOnce(Times& times, const Work& work)
{
    const double cpu = processCpuMs();
    const Clock::time_point start = Clock::now();
    work();
    times.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    times.cpu.push_back(processCpuMs() - cpu);
}

template <typename A, typename B>
void requireSameOrder(const A& list, const B& floor)
{
    if (list.size() != floor.size())
        throw std::runtime_error("the list and the vector hold different rows");
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).index != floor.at(i).index)
            throw std::runtime_error("the list and the vector order the rows differently");
    }
}

void report(benchmark::State& state, const std::string& name, const Times& times)
{
    state.counters[name + "_ms"] = median(times.wall);
    state.counters[name + "_cpu_ms"] = median(times.cpu);
}

void runSearchBenchmark(benchmark::State& state, SearchKind kind)
{
    static Library library;
    auto weight = static_cast<unsigned>(state.range(0));
    WindowSession window;
    FloorSession<SortedVector> vector;
    FloorSession<Unordered> unordered;
    Times listTimes, vectorTimes, unorderedTimes;
    for (auto _ : state) {
        timeOnce(listTimes, [&] { window.run(makeSearchRequest(library.app, kind, weight)); });
        timeOnce(vectorTimes, [&] { vector.run(makeSearchRequest(library.app, kind, weight)); });
        timeOnce(unorderedTimes, [&] { unordered.run(makeSearchRequest(library.app, kind, weight)); });
        requireSameOrder(window.list(), vector.list());
    }
    report(state, "list", listTimes);
    report(state, "vector", vectorTimes);
    report(state, "unordered", unorderedTimes);
    state.counters["list_to_vector"] = median(listTimes.wall) / median(vectorTimes.wall);
    state.counters["list_to_unordered"] = median(listTimes.wall) / median(unorderedTimes.wall);
    state.counters["rows"] = window.list().size();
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

// Rows arriving one at a time, moved in as the session moves them, the
// first read after every row.
template <typename List>
void addOneByOne(Times& times, List& list, std::vector<SearchRow> rows)
{
    list.reset(SearchKind::Scales);
    timeOnce(times, [&] {
        for (SearchRow& row : rows) {
            list.add(std::move(row));
            benchmark::DoNotOptimize(&list.at(0));
        }
    });
}

void BM_AddRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<SearchRow> rows = weightedRows(count);
    SearchResultList list;
    SortedVector vector;
    Times listTimes, vectorTimes;
    for (auto _ : state) {
        addOneByOne(listTimes, list, rows);
        addOneByOne(vectorTimes, vector, rows);
        requireSameOrder(list, vector);
    }
    state.counters["list_per_row_ns"] = median(listTimes.cpu) * 1e6 / count;
    state.counters["vector_per_row_ns"] = median(vectorTimes.cpu) * 1e6 / count;
    state.counters["list_to_vector"] = median(listTimes.cpu) / median(vectorTimes.cpu);
}

} // namespace

BENCHMARK(BM_ScaleSearch)->ArgName("weight")->Arg(75)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChordSearch)->ArgName("weight")->Arg(75)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddRows)->Arg(1500)->Arg(6000)->Arg(24000)->Arg(96000)->Iterations(9)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
