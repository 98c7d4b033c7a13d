/*
 * Decides which frets carry inlay dots and where the dots sit inside a cell. Up to fret 12 inlayAt
 * looks in the table chosen by the setting, above it in one pattern shared by the types;
 * inlaySquares turns the resulting kind into squares sized by elementSize.
 */
#include "fretboard/InlayLayout.h"

#include "fretboard/ElementSize.h"

#include <algorithm>
#include <array>

namespace {

struct InlayType {
    std::array<int, 4> singles; // 0 ends the list
    // 0 fills an unused slot, so lookups need frets from 1 up: fret 0 would match it.
    int doubleA;
    int doubleB;
};

// Types 1 to 3: the usual dot patterns of guitars and of some basses.
constexpr std::array<InlayType, 3> Types = {{
    {{3, 5, 7, 9}, 12, 0},
    {{5, 9, 0, 0}, 7, 12},
    {{3, 5, 7, 10}, 12, 0},
}};

// Above the twelfth fret every type marks the frets guitars mark there.
constexpr std::array<int, 4> UpperSingles = {15, 17, 19, 21};
constexpr int UpperDouble = 24;

} // namespace

InlayKind inlayAt(int inlaysSetting, int fret)
{
    // This also keeps the table index below in range: setting 3 reads Types[1], where fret 7 is a
    // double.
    if (inlaysSetting < 2 || inlaysSetting > 4)
        return InlayKind::None;
    if (fret > 12) {
        if (fret == UpperDouble)
            return InlayKind::Double;
        const bool single = std::find(UpperSingles.begin(), UpperSingles.end(), fret) != UpperSingles.end();
        return single ? InlayKind::Single : InlayKind::None;
    }
    const InlayType& type = Types[inlaysSetting - 2];
    if (fret == type.doubleA || fret == type.doubleB)
        return InlayKind::Double;
    if (std::find(type.singles.begin(), type.singles.end(), fret) != type.singles.end())
        return InlayKind::Single;
    return InlayKind::None;
}

std::vector<BoardRect> inlaySquares(InlayKind kind, const BoardRect& cell, int boardHeight, double zoom)
{
    if (kind == InlayKind::None)
        return {};
    const int d = elementSize(boardHeight, kind == InlayKind::Single ? ElementKind::SingleInlay
                                                                     : ElementKind::DoubleInlay,
                              zoom);
    const int x0 = cell.left + (cell.width() - d) / 2;
    if (kind == InlayKind::Single) {
        const int y0 = cell.top + (cell.height() - d) / 2;
        return {{x0, y0, x0 + d, y0 + d}};
    }
    // A sixth of the cell, rounded: in a cell 40 high with d 10, off is 7 and the squares span 7
    // to 17 and 23 to 33 from its top.
    const int off = static_cast<int>(cell.height() / 6.0 + 0.5);
    const int upper = cell.top + off;
    const int lower = cell.bottom - off - d;
    return {{x0, upper, x0 + d, upper + d}, {x0, lower, x0 + d, lower + d}};
}
