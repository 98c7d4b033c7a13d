#pragma once

#include "fretboard/NoteRegion.h"

#include <vector>

// The hit-test records of the markers of the last screen paint, in drawing
// order: markers are drawn string by string from string 0, on each string
// columns 0 to 11 and then the open string, so where two circles overlap
// the one drawn first is found.
class NoteRegionList {
public:
    // Appends a record and numbers it 1, 2, 3 ... from the last clear().
    const NoteRegion& append(NoteRegion region);
    void clear() { regions_.clear(); }

    // The first record whose circle holds the window point moved by the
    // current scroll position; none when no circle does.
    const NoteRegion* find(BoardPoint windowPoint, BoardPoint scrollPosition) const;
    // The records whose circles meet a rectangle given in scrollable-area
    // coordinates (a rubber-band selection), in drawing order.

    const std::vector<NoteRegion>& regions() const { return regions_; }
    bool empty() const { return regions_.empty(); }
    std::size_t size() const { return regions_.size(); }

private:
    std::vector<NoteRegion> regions_;
};
