#include "search/SearchWorker.h"

#include "search/ChordSearch.h"
#include "search/ScaleSearch.h"

void SearchWorker::start(SearchRequest request, SearchCallbacks callbacks)
{
    cancel();
    // The search runs at the thread's ordinary priority: a higher one needs
    // privileges a desktop user does not have, and the whole search takes
    // milliseconds.
    thread_ = std::jthread(
        [request = std::move(request), callbacks = std::move(callbacks)](std::stop_token stop) {
            if (request.kind == SearchKind::Scales)
                runScaleSearch(request, callbacks, stop);
            else
                runChordSearch(request, callbacks, stop);
        });
}

void SearchWorker::cancel()
{
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    thread_.join();
}

void SearchWorker::wait()
{
    if (thread_.joinable())
        thread_.join();
}
