#include "fretboard/BoardGeometry.h"

#include "fretboard/ElementSize.h"
#include "fretboard/ViewZoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// 1 / (1 - 2^(-1/12)) rounded: the remaining string length over the
// distance to the next fret.
constexpr double FretRule = 17.817;

// The described twelve-fret board steps from fret to fret, each truncated
// step a little short, so that its twelfth fret lands a few pixels before
// the board's end. Over a longer neck those shortfalls would add up to many
// pixels, so there each fret lies where equal temperament puts it, rounded.
std::array<int, Neck::MaxFrets> fretPositions(const BoardGeometry& g, int frets)
{
    std::array<int, Neck::MaxFrets> positions{};
    if (frets == Neck::DescribedFrets) {
        // The scale length is twice the distance from the nut to the twelfth fret.
        double scale = 2.0 * ((g.board.right - g.nut.right) - g.fretWireWidth / 2);
        double step = scale / FretRule + 0.25;
        int x = g.nut.right + static_cast<int>(step);
        for (int f = 0; f < frets; ++f) {
            positions[std::size_t(f)] = x;
            scale -= step;
            step = scale / FretRule + 0.25;
            x += static_cast<int>(step);
        }
        return positions;
    }
    // The scale length that puts the last fret's wire at the board's end.
    const int reach = (g.board.right - g.nut.right) - (g.fretWireWidth - g.fretWireWidth / 2);
    const double scale = reach / (1.0 - std::exp2(-frets / 12.0));
    for (int f = 1; f <= frets; ++f)
        positions[std::size_t(f - 1)] = g.nut.right + static_cast<int>(std::lround(scale * (1.0 - std::exp2(-f / 12.0))));
    return positions;
}

// A capo lies across the strings in the middle third of its fret's cell;
// the open string's markers sit on it.
void placeCapo(const BoardSpec& spec, BoardGeometry& g)
{
    if (spec.neck.capo <= 0 || spec.neck.capo > g.frets)
        return;
    const BoardRect& cell = g.cells[spec.neck.capo - 1];
    const int width = std::max(cell.width() / 3, 2);
    const int left = cell.left + (cell.width() - width) / 2;
    g.capoBar = {left, g.board.top, left + width, g.board.bottom};
    g.layout.noteX[g.frets] = cell.left + (cell.right - cell.left) / 2;
}

void placeFrets(const BoardSpec& spec, BoardGeometry& g)
{
    const BoardRect& board = g.board;
    g.frets = std::clamp(spec.neck.frets, Neck::DescribedFrets, Neck::MaxFrets);
    g.layout.frets = g.frets;
    const std::array<int, Neck::MaxFrets> positions = fretPositions(g, g.frets);
    int previousRight = g.nut.right;
    for (int f = 0; f < g.frets; ++f) {
        const int x = positions[std::size_t(f)];
        g.fretX[f] = x;
        BoardRect wire = spec.graphicalFrets
            ? BoardRect{x - g.fretWireWidth / 2, g.fretAreaTop, x - g.fretWireWidth / 2 + g.fretWireWidth,
                        g.fretAreaBottom}
            : BoardRect{x, board.top, x, board.bottom};
        g.wires[f] = wire;
        g.layout.fretCentreX[f] = wire.left + (wire.right - wire.left) / 2;
        g.cells[f] = {previousRight, g.fretAreaTop, wire.left - 1, g.fretAreaBottom};
        previousRight = wire.right;
    }
    g.lastStrip = {previousRight, g.fretAreaTop, board.right, g.fretAreaBottom};

    for (int c = 0; c < g.frets; ++c) {
        const BoardRect& cell = g.cells[c];
        g.layout.noteX[c] = spec.notesOverFrets ? cell.right + 1 : cell.left + (cell.right - cell.left) / 2;
    }
    g.layout.noteX[g.frets] = g.nut.left - g.margin / 2;
    placeCapo(spec, g);
}

void placeStrings(const BoardSpec& spec, BoardGeometry& g)
{
    const int n = std::clamp(spec.stringCount, 1, 12);
    const int bh = g.board.height();
    const int margin = elementSize(bh, ElementKind::StringMargin);
    const int y0 = g.fretAreaTop + margin;
    const int yLast = g.fretAreaBottom - margin;
    const double spacing = n > 1 ? double(yLast - y0) / (n - 1) : 0.0;
    const int unit = elementSize(bh, ElementKind::StringUnit);
    int y = y0;
    for (int s = 0; s < n; ++s) {
        g.layout.stringY[s] = y;
        const double half = std::max(unit * thicknessFactor(n - s) / 2.0, 1.0);
        const int reach = static_cast<int>(half + 0.5);
        g.strings[s] = {g.nut.left, y - reach, g.board.right, y + reach};
        y += static_cast<int>(spacing + 0.5);
    }
}

} // namespace

BoardGeometry layOutBoard(const BoardSpec& spec)
{
    BoardGeometry g;
    const BoardRect& r = spec.rect;
    g.margin = static_cast<int>(r.width() / 14.0);
    g.topMargin = static_cast<int>(spec.textHeight * 2.5);
    g.board = {r.left + g.margin, r.top + g.topMargin, r.right - zoomed(13, spec.zoom), r.bottom - g.topMargin / 2};
    g.layout.fretNumberBottom = g.board.top - (spec.paper ? 50 : zoomed(7, spec.zoom));
    g.layout.fretNumberTop = g.layout.fretNumberBottom - spec.textHeight;

    const int bw = g.board.width();
    const int bh = g.board.height();
    g.nut = {g.board.left, g.board.top, g.board.left + elementSize(bw, ElementKind::Nut), g.board.bottom};
    g.surround = {g.nut.right, g.board.top, g.board.right, g.board.bottom};

    // Graphical frets leave an edge band above and below them that belongs
    // to the surround.
    const int edge = spec.graphicalFrets ? elementSize(bh, ElementKind::Edge) : 0;
    g.fretAreaTop = g.board.top + edge;
    g.fretAreaBottom = g.board.bottom - edge;
    g.fretWireWidth = elementSize(bw, ElementKind::FretWire);

    placeFrets(spec, g);
    placeStrings(spec, g);
    return g;
}

double thicknessFactor(int k)
{
    static constexpr double Factors[] = {1.1, 1.0, 0.9, 0.8, 0.7, 0.6};
    if (k >= 1 && k <= 6)
        return Factors[k - 1];
    return 0.5;
}

StringPair pairedStrings(const BoardRect& s)
{
    const int h = s.height();
    return {{s.left, s.top + 1 - h / 2, s.right, s.bottom - 1 - h / 2}, {s.left, s.top + 2, s.right, s.bottom}};
}
