#include "music/RecordId.h"

#include <atomic>

RecordId newRecordId()
{
    // The search worker copies records while the window makes new ones.
    static std::atomic<RecordId> last{NoRecord};
    return ++last;
}
