/*
 * Runs chord and scale searches through a SearchSession and checks what reaches the thread that
 * owns it. A search goes through start, which sets a worker going, then a notice from that worker,
 * and then collect, by which the owner moves the pending reports into the result list. The list
 * changes under the owner's calls, so it is read without a lock, while the flags shared with the
 * notice callback are atomic. Expected rows are either written out or taken from a direct run of
 * the same request. Random restarts, cancels and early destruction cover the timings that a plain
 * run would miss.
 */
#include "support/BuiltInChords.h"
#include "search/SearchSession.h"
#include "search_fixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Ends every column with a bar, so that text moving from one column to its neighbour changes the
// line and an empty column still shows.
std::vector<std::string> shownTexts(const SearchResultList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.size(); ++i) {
        std::string line;
        for (const std::string& text : list.at(i).texts)
            line += text + "|";
        texts.push_back(line);
    }
    return texts;
}

// The rows as the list shows them while the search runs: highest weight
// first (the weight text compared byte by byte), equal weights in the order
// found.
std::vector<std::string> inWeightOrder(std::vector<SearchRow> rows)
{
    // The weight is the last text of a row. It is padded on the left, so comparing bytes gives the
    // numeric order: "100" goes before " 75" because '1' is greater than a space. The sort must be
    // stable, or rows of equal weight would lose the order in which they were found.
    std::stable_sort(rows.begin(), rows.end(), [](const SearchRow& a, const SearchRow& b) {
        return std::strcmp(a.texts.back().c_str(), b.texts.back().c_str()) > 0;
    });
    std::vector<std::string> texts;
    for (const SearchRow& row : rows) {
        std::string line;
        for (const std::string& text : row.texts)
            line += text + "|";
        texts.push_back(line);
    }
    return texts;
}

} // namespace

TEST(SearchSession, RunsOnAWorkerAndCollectsEverything)
{
    SearchData data;
    data.select({"C", "E", "G"});
    SearchRequest request = makeSearchRequest(data.app, SearchKind::Chords, 75);

    const std::thread::id owner = std::this_thread::get_id();
    // Both values are atomic because the notice is expected on the worker's thread while this
    // thread reads them.
    std::atomic<int> wakes = 0;
    std::atomic<bool> wokeOnOwner = false;
    SearchSession session([&] {
        ++wakes;
        if (std::this_thread::get_id() == owner)
            wokeOnOwner = true;
    });
    session.start(request);
    session.wait();
    // Nobody collected, so the mailbox was never empty again: one notice.
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(wokeOnOwner);

    SearchUpdate update = session.collect();
    EXPECT_TRUE(update.finished);
    EXPECT_EQ(update.status, "Search Complete. (7 from " + std::to_string(ChordSearchCombinations) + ")");
    ASSERT_TRUE(update.progress.has_value());
    // Positions count from zero, so the last combination stands at the count minus one.
    EXPECT_EQ(update.progress->position, ChordSearchCombinations - 1);
    EXPECT_EQ(update.progress->maximum, ChordSearchCombinations - 1);
    EXPECT_EQ(update.addedRows, 7);
    EXPECT_EQ(shownTexts(session.results()), (std::vector<std::string>{
                                                 "C/B#/Dbb Major|None|None|100|",
                                                 "A/Gx/Bbb Minor 7th|None|A| 75|",
                                                 "C/B#/Dbb 6th|None|A| 75|",
                                                 "C/B#/Dbb 7th|None|A#| 75|",
                                                 "C/B#/Dbb Major 7th|None|B| 75|",
                                                 "C/B#/Dbb Major add 9th|None|D| 75|",
                                                 "C/B#/Dbb Major add 11th|None|F| 75|",
                                             }));

    // The first collect emptied the mailbox, so a second one without a new search has no status,
    // no progress, no finish and no rows to give.
    SearchUpdate again = session.collect();
    EXPECT_FALSE(again.status || again.progress || again.finished || again.addedRows);
}

// Restarting and cancelling at random moments: the list only ever holds
// rows of the search started last, each one as that search reports it.
TEST(SearchSession, ManyQuickRestartsNeverMixRows)
{
    SearchData data;
    data.addDefinitions(300);
    struct Variant {
        SearchKind kind;
        std::vector<std::string> notes;
        unsigned weight;
    };
    const Variant variants[] = {
        {SearchKind::Scales, {"C", "E", "G"}, 1},       {SearchKind::Chords, {"C", "E", "G"}, 1},
        {SearchKind::Scales, {"A", "B", "D", "F#"}, 50}, {SearchKind::Chords, {"A", "C#", "E", "G", "B"}, 30},
        {SearchKind::Chords, {"D"}, 1},                  {SearchKind::Scales, {"G#", "A#"}, 75},
    };
    // The two vectors run in parallel: expected[i] is what a direct run of requests[i] reports, so
    // the one index "current" picks both.
    std::vector<SearchRequest> requests;
    std::vector<SearchLog> expected;
    for (const Variant& v : variants) {
        data.select(v.notes);
        requests.push_back(makeSearchRequest(data.app, v.kind, v.weight));
        expected.push_back(SearchData::run(requests.back()));
    }

    // Set only between a returned cancel and the end of the following collect. A notice that
    // arrives in this window means that cancel came back while the worker could still report.
    std::atomic<bool> stopped = false;
    std::atomic<int> lateReports = 0;
    SearchSession session([&] {
        if (stopped)
            ++lateReports;
    });
    // The fixed seed repeats the same sequence of actions in every run; only the timing of the
    // threads varies.
    std::mt19937 random(3);
    std::size_t current = 0;
    for (int cycle = 0; cycle < 400; ++cycle) {
        switch (random() % 4) {
        case 0:
            session.cancel();
            stopped = true;
            EXPECT_EQ(session.collect().addedRows, 0) << "a stopped search left reports";
            // Cleared before another search can start, since the notices of that search are
            // legitimate and must not be counted.
            stopped = false;
            break;
        case 1:
            // Let the worker get further at times.
            for (unsigned n = random() % 2000; n > 0; --n)
                std::this_thread::yield();
            [[fallthrough]];
        case 2:
            session.collect();
            break;
        default:
            // "current" changes only together with a start, so the checks below measure the list
            // against the latest search, even when nothing has been collected since. Rows left
            // over from the search before would fail them.
            current = random() % requests.size();
            session.start(requests[current]);
            break;
        }
        const SearchResultList& list = session.results();
        // An empty list is correct at any moment, for instance before the first start or before
        // the first collect of a new search.
        if (list.size() == 0)
            continue;
        ASSERT_EQ(list.kind(), requests[current].kind) << "cycle " << cycle;
        // row.index is the row's place in the order found, not its place in the list, which is
        // sorted by weight. It therefore finds the matching expected row even when only part of
        // the search has been collected.
        std::vector<bool> seen(expected[current].rows.size());
        for (int i = 0; i < list.size(); ++i) {
            const SearchRow& row = list.at(i);
            // This has to stop the test, because the index is used on both vectors next. A
            // negative index would turn into a huge one in the cast and fail here as well.
            ASSERT_LT(static_cast<std::size_t>(row.index), seen.size()) << "cycle " << cycle;
            ASSERT_FALSE(seen[row.index]) << "row listed twice in cycle " << cycle;
            seen[row.index] = true;
            ASSERT_EQ(row.texts, expected[current].rows[row.index].texts) << "cycle " << cycle;
        }
    }
    EXPECT_EQ(lateReports, 0);

    current = 1; // the chords of C, E and G at weight 1: rows of many weights
    // The second start replaces the first search at once, so the final list must hold the chord
    // rows alone. The loop accepted partial lists; here the full contents and their order are
    // compared.
    session.start(requests.front());
    session.start(requests[current]);
    session.wait();
    SearchUpdate update = session.collect();
    EXPECT_TRUE(update.finished);
    EXPECT_EQ(update.status, expected[current].statuses.back());
    EXPECT_EQ(shownTexts(session.results()), inWeightOrder(expected[current].rows));
}

TEST(SearchSession, DestroyingARunningSessionWaitsForItsWorker)
{
    SearchData data;
    data.addDefinitions(2000);
    data.select({"C", "E", "G", "A", "D"});
    SearchRequest request = makeSearchRequest(data.app, SearchKind::Chords, 1);

    // The worker is held inside its notice while the session goes: the
    // session must not be gone before the notice has returned.
    struct Notice {
        std::atomic<bool> entered = false;
        std::atomic<bool> returned = false;
    };
    // The callback holds its own share of the flags, so they stay valid for the worker whatever
    // the session does, and can still be read after the session is gone.
    auto notice = std::make_shared<Notice>();
    auto session = std::make_unique<SearchSession>([notice] {
        notice->entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        notice->returned = true;
    });
    session->start(request);
    // The limit turns a search that gives no notice into a failure instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!notice->entered && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_TRUE(notice->entered) << "the search never reported";
    // The worker has entered its notice and sleeps for 200 ms, so this call normally begins while
    // it is still inside. "returned" can be relied on afterwards only if the destructor waits for
    // the worker.
    session.reset();
    EXPECT_TRUE(notice->returned) << "the session was destroyed while its worker still ran";

    // Quick destructions at any moment: each worker notices once at most
    // (nobody collects) and writes into nothing that is gone, which the
    // sanitizer build checks.
    for (int i = 0; i < 20; ++i) {
        // Declared before the session, so the counter outlives the worker that increments it
        // through a reference.
        std::atomic<int> wakes = 0;
        auto quick = std::make_unique<SearchSession>([&] { ++wakes; });
        quick->start(request);
        quick.reset();
        EXPECT_LE(wakes, 1) << "round " << i;
    }
}

TEST(SearchSession, CancelKeepsCollectedRowsAndDropsTheRest)
{
    SearchData data;
    data.select({"C", "E", "G"});
    SearchSession session;
    session.start(makeSearchRequest(data.app, SearchKind::Chords, 1));
    session.wait();
    // The search is already complete here, but its reports still wait uncollected. Cancel must
    // drop them too, so the collect below finds neither rows nor a status.
    session.cancel();
    SearchUpdate update = session.collect();
    EXPECT_EQ(update.addedRows, 0);
    EXPECT_FALSE(update.status.has_value());
    EXPECT_EQ(session.results().size(), 0);

    session.start(makeSearchRequest(data.app, SearchKind::Chords, 1));
    session.wait();
    // This collect moves the rows into the list, and from then on cancel must leave them there.
    int rows = session.collect().addedRows;
    EXPECT_GT(rows, 0);
    session.cancel();
    EXPECT_EQ(session.results().size(), rows);
}
