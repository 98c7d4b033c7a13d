/*
 * Runs one search at a time, passing its rows from the worker through the mailbox into the result
 * list.
 */
#include "search/SearchSession.h"

void SearchSession::start(SearchRequest request)
{
    cancel();
    results_.reset(request.kind);
    worker_.start(std::move(request), mailbox_.callbacks());
}

void SearchSession::cancel()
{
    worker_.cancel();
    // Emptied only after the worker has stopped, or a late delivery could reach the next search's
    // list.
    mailbox_.take();
}

void SearchSession::wait()
{
    worker_.wait();
}

SearchUpdate SearchSession::collect()
{
    SearchReport report = mailbox_.take();
    SearchUpdate update{std::move(report.status), report.progress,
                        static_cast<int>(report.rows.size()), report.finished};
    for (SearchRow& row : report.rows)
        results_.add(std::move(row));
    return update;
}
