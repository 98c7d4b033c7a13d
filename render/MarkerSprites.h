#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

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

    // A marker's label drawn over its circle's fill, as a piece of the
    // square: where it goes (relative to the square's top left, in logical
    // pixels) and its opaque pixels. The piece is only made when the text's
    // pixels all lie where the circle is its plain fill colour, so that
    // copying it gives what drawing the text there gives; otherwise the
    // image is null and the label is to be drawn in place.
    struct Label {
        QPoint offset;
        QImage image;
    };
    const Label& label(const QString& text, const QFont& font, const QColor& textColour, const QColor& fill,
                       int radius, int penWidth, double devicePixelRatio);

private:
    struct Sprite {
        QRgb fill;
        int radius;
        int penWidth;
        double devicePixelRatio;
        QImage image;
    };
    struct LabelSprite {
        QString text;
        QString font;
        QRgb textColour;
        QRgb fill;
        int radius;
        int penWidth;
        double devicePixelRatio;
        Label label;
    };
    Label makeLabel(const QString& text, const QFont& font, const QColor& textColour, const QColor& fill, int radius,
                    int penWidth, double devicePixelRatio);

    // Markers come in a dozen colours and one size per zoom: short lists.
    std::vector<Sprite> sprites_;
    std::vector<LabelSprite> labels_;
};

// The flags a marker's label is drawn with, centred in its square.
constexpr int MarkerLabelFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;

// How the painters draw a marker's circle in a square: into the sprite or
// straight onto the board.
void drawMarkerCircle(QPainter& painter, const QRect& square, const QColor& fill, int penWidth);
// The ring inside a root marker's outline, drawn over its circle and label.
void drawRootRing(QPainter& painter, const QRect& square, int penWidth);
