#pragma once

#include "config/ColourTable.h"
#include "render/PaintStyle.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

class MarkerSprites;
class SvgImages;

// Where the board is being drawn and how it looks: the off-screen board
// image, or a printer page (any paint device) in the plain paper style.
struct PaintSurface {
    QPainter& painter;
    PaintStyle style;
    bool paper = false;
    int ptX = 1; // device pixels per point (paper)
    int ptY = 1;
    // The paper form's fixed pixel sizes (caption and line fonts, the
    // marker font's limit, the heavy pen) are meant for a 300-dpi page and
    // scale with the device's resolution.
    double paperScale = 1.0;
    // The view's zoom (screen only): the fixed margins of the board and the
    // band grow with it.
    double zoom = 1.0;
    // A drawing that scales (SVG): every marker is drawn as its shape and
    // text, and an image is cut to the part shown before it is stretched.
    bool drawing = false;
    // A drawing's images go through these, each embedded once.
    SvgImages* svgImages = nullptr;
    // The window's paint copies the markers' circles from these; without
    // them they are drawn where they go.
    MarkerSprites* sprites = nullptr;
    // The window's board has its surround stretched only where the cells
    // leave it showing.
    bool partialSurround = false;
    // The board picture drawn over already holds the fret numbers.
    bool fretNumbersOnBoard = false;

    // One pixel on screen, two on paper.
    int penWidth() const { return paper ? std::max(1, static_cast<int>(2 * paperScale + 0.5)) : 1; }
};

inline QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
