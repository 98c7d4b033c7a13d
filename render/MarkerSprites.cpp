#include "render/MarkerSprites.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// Zooming through many sizes would otherwise keep every one of them.
constexpr std::size_t MaxSprites = 64;
constexpr std::size_t MaxLabels = 512;

// The device pixels of an image that are not transparent, or an empty
// rectangle.
QRect inkOf(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether every device pixel of the area is the fill, opaque.
bool plainFill(const QImage& circle, const QRect& area, QRgb fill)
{
    const QRgb opaque = fill | 0xff000000u;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(circle.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] != opaque)
                return false;
        }
    }
    return true;
}

} // namespace

void drawMarkerCircle(QPainter& painter, const QRect& square, const QColor& fill, int penWidth)
{
    // The outline lies inside the marker's square, as the circle the hit
    // test uses does.
    const double inset = penWidth / 2.0;
    painter.setPen(QPen(Qt::black, penWidth));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(square).adjusted(inset, inset, -inset, -inset));
}

void drawRootRing(QPainter& painter, const QRect& square, int penWidth)
{
    // A second ring just inside the outline, as heavy and as black, so the
    // root stands out without its colour: in monochrome and on paper too.
    const double inset = penWidth * 5.0;
    painter.save();
    painter.setPen(QPen(Qt::black, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(square).adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

const QImage& MarkerSprites::circle(const QColor& fill, int radius, int penWidth, double devicePixelRatio)
{
    const QRgb rgb = fill.rgb();
    for (const Sprite& s : sprites_) {
        if (s.fill == rgb && s.radius == radius && s.penWidth == penWidth && s.devicePixelRatio == devicePixelRatio)
            return s.image;
    }
    if (sprites_.size() >= MaxSprites)
        sprites_.clear();
    const int side = qCeil(2 * radius * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawMarkerCircle(painter, QRect(0, 0, 2 * radius, 2 * radius), fill, penWidth);
    painter.end();
    sprites_.push_back({rgb, radius, penWidth, devicePixelRatio, image});
    return sprites_.back().image;
}

const MarkerSprites::Label& MarkerSprites::label(const QString& text, const QFont& font, const QColor& textColour,
                                                 const QColor& fill, int radius, int penWidth,
                                                 double devicePixelRatio)
{
    const QString fontKey = font.key();
    for (const LabelSprite& s : labels_) {
        if (s.text == text && s.fill == fill.rgb() && s.textColour == textColour.rgb() && s.radius == radius
            && s.penWidth == penWidth && s.devicePixelRatio == devicePixelRatio && s.font == fontKey)
            return s.label;
    }
    if (labels_.size() >= MaxLabels)
        labels_.clear();
    labels_.push_back({text, fontKey, textColour.rgb(), fill.rgb(), radius, penWidth, devicePixelRatio,
                       makeLabel(text, font, textColour, fill, radius, penWidth, devicePixelRatio)});
    return labels_.back().label;
}

MarkerSprites::Label MarkerSprites::makeLabel(const QString& text, const QFont& font, const QColor& textColour,
                                              const QColor& fill, int radius, int penWidth,
                                              double devicePixelRatio)
{
    const QRect square(0, 0, 2 * radius, 2 * radius);
    const auto drawText = [&](QImage& image, const QPoint& at) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setFont(font);
        painter.setPen(textColour);
        painter.drawText(square.translated(-at), MarkerLabelFlags, text);
    };
    // Where the text's pixels fall, with a pixel's margin for a screen's
    // sub-pixel smoothing, which an image with transparency does not get.
    const int side = qCeil(2 * radius * devicePixelRatio);
    QImage probe(side, side, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(devicePixelRatio);
    probe.fill(Qt::transparent);
    drawText(probe, QPoint());
    const QRect ink = inkOf(probe);
    if (ink.isEmpty())
        return {};
    // In whole logical pixels, so that the piece lands on whole pixels.
    const int left = std::max(0, int(std::floor(ink.left() / devicePixelRatio)) - 1);
    const int top = std::max(0, int(std::floor(ink.top() / devicePixelRatio)) - 1);
    const int right = std::min(2 * radius, int(std::ceil((ink.right() + 1) / devicePixelRatio)) + 1);
    const int bottom = std::min(2 * radius, int(std::ceil((ink.bottom() + 1) / devicePixelRatio)) + 1);
    const QRect piece(QPoint(left, top), QPoint(right - 1, bottom - 1));
    const QRect devicePiece(QPoint(qFloor(left * devicePixelRatio), qFloor(top * devicePixelRatio)),
                            QPoint(qCeil(right * devicePixelRatio) - 1, qCeil(bottom * devicePixelRatio) - 1));
    const QImage& round = circle(fill, radius, penWidth, devicePixelRatio);
    if (!round.rect().contains(devicePiece) || !plainFill(round, devicePiece, fill.rgb()))
        return {};

    QImage image(devicePiece.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(fill);
    drawText(image, piece.topLeft());
    return {piece.topLeft(), image};
}
