#pragma once

#include "search/SearchCallbacks.h"
#include "search/SearchRequest.h"

#include <thread>

// Runs one search at a time on its own thread. Used from the owner's thread
// only; the worker thread never outlives this object.
class SearchWorker {
public:
    SearchWorker() = default;
    ~SearchWorker() { cancel(); }
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Cancels the running search first, then runs this one on a new thread;
    // the callbacks are called on that thread.
    void start(SearchRequest request, SearchCallbacks callbacks);
    // Stops the running search and waits for its thread: once this returns,
    // no callback of that search runs any more.
    void cancel();
    // Waits until the running search has ended on its own.
    void wait();

private:
    std::jthread thread_;
};
