#include "search/SearchMailbox.h"

#include <memory>

namespace {

// Combinations tried between two deliveries: taking the lock and waking the
// owner for every one would cost more than trying it, and this many take
// well under a millisecond.
constexpr int BatchSteps = 256;

struct Batch {
    SearchReport report;
    int steps = 0;
};

} // namespace

SearchCallbacks SearchMailbox::callbacks()
{
    // Only the worker thread touches the batch.
    auto batch = std::make_shared<Batch>();
    SearchCallbacks callbacks;
    callbacks.status = [batch](std::string text) { batch->report.status = std::move(text); };
    callbacks.progress = [this, batch](int position, int maximum) {
        batch->report.progress = SearchProgress{position, maximum};
        if (++batch->steps % BatchSteps == 0)
            deliver(batch->report);
    };
    callbacks.row = [batch](SearchRow row) { batch->report.rows.push_back(std::move(row)); };
    callbacks.finished = [this, batch] {
        batch->report.finished = true;
        deliver(batch->report);
    };
    return callbacks;
}

void SearchMailbox::deliver(SearchReport& batch)
{
    bool wasEmpty;
    {
        std::lock_guard lock(mutex_);
        wasEmpty = pending_.empty();
        for (SearchRow& row : batch.rows)
            pending_.rows.push_back(std::move(row));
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
