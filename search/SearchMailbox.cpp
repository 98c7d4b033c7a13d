#include "search/SearchMailbox.h"

template <typename Change>
void SearchMailbox::post(Change&& change)
{
    bool wasEmpty;
    {
        std::lock_guard lock(mutex_);
        wasEmpty = pending_.empty();
        change(pending_);
    }
    // Outside the lock: the owner may take at once.
    if (wasEmpty && wake_)
        wake_();
}

SearchCallbacks SearchMailbox::callbacks()
{
    SearchCallbacks callbacks;
    callbacks.status = [this](const std::string& text) {
        post([&](SearchReport& report) { report.status = text; });
    };
    callbacks.progress = [this](int position, int maximum) {
        post([&](SearchReport& report) { report.progress = SearchProgress{position, maximum}; });
    };
    callbacks.row = [this](SearchRow row) {
        post([&](SearchReport& report) { report.rows.push_back(std::move(row)); });
    };
    callbacks.finished = [this] {
        post([](SearchReport& report) { report.finished = true; });
    };
    return callbacks;
}

SearchReport SearchMailbox::take()
{
    std::lock_guard lock(mutex_);
    SearchReport report = std::move(pending_);
    pending_ = SearchReport{};
    return report;
}
