#pragma once

#include "search/SearchMailbox.h"
#include "search/SearchRequest.h"
#include "search/SearchResultList.h"
#include "search/SearchWorker.h"

#include <functional>
#include <optional>
#include <string>

// What collect() brought in.
struct SearchUpdate {
    std::optional<std::string> status;      // the latest status text, if it changed
    std::optional<SearchProgress> progress; // the latest progress, if it changed
    int addedRows = 0;                      // rows moved into the list
    bool finished = false;                  // the search has ended on its own
};

// The search window's search: one search at a time on a worker thread, its
// rows collected into the result list on the owner's thread. Every function
// is called on the owner's thread. Starting a search first stops the
// running one and drops whatever it left uncollected, so a list only ever
// holds the rows of the search started last.
class SearchSession {
public:
    // wake is called on the worker thread when reports are waiting (once
    // until the next collect); the owner then calls collect() on its own
    // thread, e.g. through a queued call. It must not wait for the owner's
    // thread.
    explicit SearchSession(std::function<void()> wake = {}) : mailbox_(std::move(wake)) {}
    ~SearchSession() { cancel(); }
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    // Stops the running search, empties the list and starts this search.
    void start(SearchRequest request);
    // Stops the running search and waits for its thread; the list keeps the
    // rows collected so far, reports not yet collected are dropped.
    void cancel();
    // Waits until the running search has ended on its own (the command
    // line and tests); collect() then brings in the rest.
    void wait();
    // Moves the rows reported so far into the list.
    SearchUpdate collect();

    SearchResultList& results() { return results_; }
    const SearchResultList& results() const { return results_; }

private:
    SearchMailbox mailbox_;
    SearchResultList results_;
    SearchWorker worker_; // declared last: stopped before the mailbox goes
};
