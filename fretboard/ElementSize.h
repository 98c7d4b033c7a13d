#pragma once

// The board's elements, sized as a proportion of the board's width (323
// units) or height (52 units).
enum class ElementKind {
    Nut,          // width of the nut, from the board width
    Edge,         // the edge band above and below the frets, from the board height
    FretWire,     // width of a graphical fret wire, from the board width
    StringMargin, // distance from the edge to the outer strings, from the board height
    StringUnit,   // base thickness of a graphical string, from the board height
    SingleInlay,  // diameter of a single inlay (at most 21), from the board height
    DoubleInlay,  // diameter of each inlay of a pair (at most 21), from the board height
};

// The size in pixels of an element of the given kind for a board side of
// this length, rounded to the nearest pixel. The inlays' cap grows with the
// view's zoom.
int elementSize(double length, ElementKind kind, double zoom = 1.0);
