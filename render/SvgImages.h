#pragma once

#include <QByteArray>
#include <QImage>
#include <QMultiHash>
#include <QRect>

#include <vector>

class QPainter;

// The images of one SVG drawing, each embedded once however often it is
// drawn: Qt's SVG generator writes every image it is given as a PNG of its
// own. A drawn image leaves a one-pixel stand-in whose colour numbers it;
// embed() puts each distinct image into the document's definitions once and
// turns every stand-in into a use of it, stretched where it was drawn.
class SvgImages {
public:
    void draw(QPainter& painter, const QRect& target, const QImage& image);
    QByteArray embed(const QByteArray& svg) const;

private:
    std::vector<QImage> images_;
    QMultiHash<size_t, int> byContent_; // index into images_
};
