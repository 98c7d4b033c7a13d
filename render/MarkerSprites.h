#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

// The note markers' circles of the window's paint, each drawn once per
// colour, size and pixel density into a transparent image and then only
// copied to where a marker goes: antialiased ellipses are the dearest
// part of a paint. Blended over the board, a circle's edge pixels may
// differ by a step of rounding from one drawn there directly, so the
// pictures that are compared byte for byte (the command line's renders)
// draw their circles directly.
class MarkerSprites {
public:
    // The filled circle with its outline inside the square of side
    // 2 x radius, at the pixel ratio.
    const QImage& circle(const QColor& fill, int radius, int penWidth, double devicePixelRatio);

private:
    struct Sprite {
        QRgb fill;
        int radius;
        int penWidth;
        double devicePixelRatio;
        QImage image;
    };
    // Markers come in a dozen colours and one size per zoom: a short list.
    std::vector<Sprite> sprites_;
};

// How the painters draw a marker's circle in a square: into the sprite or
// straight onto the board.
void drawMarkerCircle(QPainter& painter, const QRect& square, const QColor& fill, int penWidth);
