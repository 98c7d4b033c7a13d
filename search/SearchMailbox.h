#pragma once

#include "search/SearchCallbacks.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct SearchProgress {
    int position = 0;
    int maximum = 0;
};

// What a search reported since the last look: every row, but only the
// latest status text and progress.
struct SearchReport {
    std::vector<SearchRow> rows;
    std::optional<std::string> status;
    std::optional<SearchProgress> progress;
    bool finished = false;

    bool empty() const { return rows.empty() && !status && !progress && !finished; }
};

// Hands a search's reports from its thread to the thread that owns the
// result list. The worker gathers its reports and stores them into the
// mailbox under a lock every few hundred combinations and when it finishes;
// the owner takes everything stored so far. So that a fast search does not
// flood the owner with notices, wake is called only when an empty mailbox
// receives something, on the worker thread.
class SearchMailbox {
public:
    explicit SearchMailbox(std::function<void()> wake = {}) : wake_(std::move(wake)) {}
    SearchMailbox(const SearchMailbox&) = delete;
    SearchMailbox& operator=(const SearchMailbox&) = delete;

    // Callbacks that store into this mailbox; it must outlive the search.
    SearchCallbacks callbacks();
    // Everything stored since the last call, leaving the mailbox empty.
    SearchReport take();

private:
    void deliver(SearchReport& batch);

    std::mutex mutex_;
    SearchReport pending_;
    std::function<void()> wake_;
};
