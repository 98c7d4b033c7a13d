#include "search/SearchMailbox.h"

#include <iterator>
#include <memory>
#include <optional>

namespace {

// Combinations tried between two deliveries: taking the lock and waking the
// owner for every one would cost more than trying it, and this many take
// well under a millisecond.
constexpr int BatchSteps = 256;

struct Batch {
    SearchReport report;
    // The latest status, written as text only when the batch is delivered.
    std::optional<SearchStatus> status;
    int steps = 0;
};

} // namespace

SearchCallbacks SearchMailbox::callbacks()
{
    // Only the worker thread touches the batch.
    auto batch = std::make_shared<Batch>();
    auto send = [this, batch] {
        if (batch->status) {
            batch->report.status = batch->status->text();
            batch->status.reset();
        }
        deliver(batch->report);
    };
    SearchCallbacks callbacks;
    callbacks.status = [batch](const SearchStatus& status) { batch->status = status; };
    callbacks.progress = [send, batch](int position, int maximum) {
        batch->report.progress = SearchProgress{position, maximum};
        if (++batch->steps % BatchSteps == 0)
            send();
    };
    callbacks.row = [batch](SearchRow row) {
        // At a low threshold nearly every step brings a row.
        if (batch->report.rows.empty())
            batch->report.rows.reserve(BatchSteps);
        batch->report.rows.push_back(std::move(row));
    };
    callbacks.finished = [send, batch] {
        batch->report.finished = true;
        send();
    };
    return callbacks;
}

void SearchMailbox::deliver(SearchReport& batch)
{
    bool wasEmpty;
    {
        std::lock_guard lock(mutex_);
        wasEmpty = pending_.empty();
        if (pending_.rows.empty())
            pending_.rows.swap(batch.rows);
        else
            pending_.rows.insert(pending_.rows.end(), std::make_move_iterator(batch.rows.begin()),
                                 std::make_move_iterator(batch.rows.end()));
        if (batch.status)
            pending_.status = std::move(batch.status);
        if (batch.progress)
            pending_.progress = batch.progress;
        pending_.finished = pending_.finished || batch.finished;
    }
    batch = SearchReport{};
    // Outside the lock: the owner may take at once.
    if (wasEmpty && wake_)
        wake_();
}

SearchReport SearchMailbox::take()
{
    std::lock_guard lock(mutex_);
    SearchReport report = std::move(pending_);
    pending_ = SearchReport{};
    return report;
}
