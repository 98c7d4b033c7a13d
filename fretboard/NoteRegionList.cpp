/*
 * Numbers marker circles as they are stored and searches them in that order for the one under a
 * point.
 */
#include "fretboard/NoteRegionList.h"

// The reference returned holds only until the next append or clear, since the vector may move its
// records.
const NoteRegion& NoteRegionList::append(NoteRegion region)
{
    region.serial = static_cast<int>(regions_.size()) + 1;
    regions_.push_back(std::move(region));
    return regions_.back();
}

const NoteRegion* NoteRegionList::find(BoardPoint windowPoint, BoardPoint scrollPosition) const
{
    const BoardPoint p{windowPoint.x + scrollPosition.x, windowPoint.y + scrollPosition.y};
    for (const NoteRegion& region : regions_) {
        if (region.contains(p))
            return &region;
    }
    return nullptr;
}

