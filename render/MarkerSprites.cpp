#include "render/MarkerSprites.h"

#include <QPainter>
#include <QtMath>

namespace {

// Zooming through many sizes would otherwise keep every one of them.
constexpr std::size_t MaxSprites = 64;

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
